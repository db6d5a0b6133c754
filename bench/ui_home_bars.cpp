// A home frame with its shared bars: building the home top bar, the compact
// top bar and the bottom menu with its red dots, and a steady frame of the
// home hub drawn by the software renderer at the design size.  The player is
// at level 80 with six developed heroes in line-up 1 that have nothing left
// to do, so the heroes page's dot runs every hero test to the end; the draws
// and quests pages show a dot.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/base/Ref.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/RedDots.h"
#include "src/ui/TopInfoMoreLayer.h"
#include "src/ui/TopInfoSimpleLayer.h"

namespace {

using core::textf;

class HomeBench {
 public:
  HomeBench() {
    host = std::make_unique<eng::headless::HeadlessHost>();
    loadLongLivedTables();
    if (!DataBaseHelper::openDataBase(host->writableDir() + "/gamedata.db", "benchmk12345678")) std::abort();
    DataBaseHelper::operateDataBaseByTransition(GameSchema::createTableStatements());
    DataBaseHelper::operateDataBaseByTransition(
        GameSchema::firstPlayerStatements(1, TimeHelper::getnowtimeToStringEX(), ""));
    std::vector<std::string> s;
    s.push_back("update TAaaA set level=80, menpai=3, expsum=200000, skillpoint=0, skill1level=120, skill2level=110, "
                "skill3level=100, skill4level=90, skill5level=80, jingmailevel=20 where id=1");
    for (int card = 1; card <= 6; ++card) {
      s.push_back(textf("update TBbbB set osts=1, level=80, starlevel=7, pinjie=20, companyno1=%i, star1level=80, "
                        "star2level=80, star3level=80, star4level=80, star5level=80, star6level=80, star7level=80 "
                        "where playerid=1 and cardid=%i",
                        card, card));
      s.push_back(textf("update TFffF set level=80, pinjie=20 where playerid=1 and cardid=%i", card));
    }
    s.push_back("update TEeeE set todaycount=0, totalcount=5 where playerid=1 and type=1");  // a free draw
    s.push_back("update TGggG set finishnumber=5 where playerid=1 and type=12");           // an achievement
    s.push_back("insert into TDddD(playerid,itemid,level,count) values(1,2,0,153000)");
    s.push_back("insert into TDddD(playerid,itemid,level,count) values(1,1,0,2600)");
    DataBaseHelper::operateDataBaseByTransition(s);
    // No server-time request behind a shade while the frames are measured.
    g_lastreqtime = static_cast<int>(TimeHelper::nowSeconds());
  }
  ~HomeBench() {
    host.reset();
    DataBaseHelper::closeDB();
  }
  std::unique_ptr<eng::headless::HeadlessHost> host;
};

HomeBench& bench() {
  static HomeBench b;
  return b;
}

// One build of a bar and its teardown, as a screen's build and replacement pay them.
template <class Build>
void buildAndDrop(benchmark::State& state, Build build) {
  bench();
  for (auto _ : state) {
    benchmark::DoNotOptimize(build());
    eng::AutoreleasePool::getInstance()->clear();
  }
}

void BM_BuildHomeTopBar(benchmark::State& state) {
  buildAndDrop(state, [] { return TopInfoMoreLayer::createTopInfoMoreLayer(); });
}
BENCHMARK(BM_BuildHomeTopBar)->Unit(benchmark::kMillisecond);

void BM_BuildCompactTopBar(benchmark::State& state) {
  buildAndDrop(state, [] { return TopInfoSimpleLayer::createTopInfoSimpleLayer(); });
}
BENCHMARK(BM_BuildCompactTopBar)->Unit(benchmark::kMillisecond);

void BM_BuildBottomMenuWithRedDots(benchmark::State& state) {
  buildAndDrop(state, [] { return BottomMenuLayer::createBottomMenuLayer(BottomPage::Home); });
}
BENCHMARK(BM_BuildBottomMenuWithRedDots)->Unit(benchmark::kMillisecond);

// The heroes page's dot alone: six heroes, every test run to its end.
void BM_LineupRedDot(benchmark::State& state) {
  bench();
  bool lit = true;
  for (auto _ : state) benchmark::DoNotOptimize(lit = GameDataHelper::zhenrongShouldHasHongDian(1));
  state.counters["lit"] = lit;
}
BENCHMARK(BM_LineupRedDot)->Unit(benchmark::kMillisecond);

// The home hub with both bars standing still: one frame's update and its drawing.
void BM_HomeSteadyFrame(benchmark::State& state) {
  HomeBench& b = bench();
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  go::homeScene();
  b.host->step(60);  // the top bar slides in, textures and labels settle
  for (auto _ : state) {
    b.host->step();
    canvas.draw();
    benchmark::ClobberMemory();
  }
  state.counters["draw_calls"] = static_cast<double>(canvas.renderer()->drawCallsThisFrame());
}
BENCHMARK(BM_HomeSteadyFrame)->Unit(benchmark::kMillisecond);

}  // namespace

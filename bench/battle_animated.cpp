// A fully drawn battle run headless: the battle screen with its figures and
// choreography over the shipped tables, skipped, from set-up to the result.
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/battle/BattleLayer.h"
#include "src/battle/BattleSetup.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/rules/GameGlobals.h"

namespace {

void BM_SkippedBattleDrawnHeadless(benchmark::State& state) {
  eng::headless::HeadlessHost host;
  DataBaseHelper::openDataBase(host.writableDir() + "/gamedata.db", "abcdefg12345678");
  FirstRun::createTables();
  const int player = FirstRun::createPlayer([](int, const std::string&) {});
  loadLongLivedTables();
  battle::resetSharedSkillBook();
  // A full line-up of six against a main-line level's six.
  const int cards[6] = {17, 2, 1, 5, 9, 13};
  for (int i = 0; i < 6; ++i) {
    DataBaseHelper::executeStatement("update TBbbB set osts=1, level=40, starlevel=5, companyno1=" +
                                     std::to_string(i + 1) + " where playerid=" + std::to_string(player) +
                                     " and cardid=" + std::to_string(cards[i]));
  }
  DataBaseHelper::executeStatement("update TCccC set stargot=3 where leveltype=2 and level=40");
  g_currentzhenrong = 1;
  int frames = 0;
  for (auto _ : state) {
    eng::Random::seedAll(11);
    g_currentfubentype = 2;
    g_currentlevel = 40;
    g_currentchapter = 3;
    eng::Scene* scene = eng::Scene::create();
    BattleLayer* layer = BattleLayer::createBattleLayer();
    scene->addChild(layer, 5000);
    host.runScene(scene);
    host.tap("tiaoguobutton");
    int n = 0;
    while (!host.find("resulttitle") && n < 100000) {
      host.step();
      ++n;
    }
    frames += n;
  }
  state.counters["frames/battle"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  DataBaseHelper::closeDB();
  resetLongLivedTables();
}
BENCHMARK(BM_SkippedBattleDrawnHeadless)->Unit(benchmark::kMillisecond);

}  // namespace

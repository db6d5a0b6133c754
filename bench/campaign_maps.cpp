// The main-line level map: its build, and one frame of dragging its path, on
// a new player's encrypted database and the shipped tables.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/scene/Scene.h"
#include "src/campaign/JiangHuScene.h"
#include "src/campaign/ZhuXianFuBenListScene.h"
#include "src/core/GameKinds.h"
#include "src/core/DataBaseHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"

namespace {

// Half of chapter 2 won with three stars, past every guide the map starts.
struct Game : BenchGame {
  Game() {
    setPlayer("lastpastlevel", "22");
    DataBaseHelper::executeStatement("update TCccC set stargot=3 where leveltype=2 and level<=22");
    for (int g : {3, 6, 7, 11}) DataBaseHelper::insertData("TKkkK", "guidenumber", std::to_string(g));
    g_currentchapter = 2;
  }
};

void BM_MainLineMapBuild(benchmark::State& state) {
  Game game;
  game.measureBuilds(state, [] { return ZhuXianFuBenListScene::create(); });
}
BENCHMARK(BM_MainLineMapBuild)->Unit(benchmark::kMicrosecond);

void BM_MainLineMapDragFrame(benchmark::State& state) {
  Game game;
  eng::Scene* scene = eng::Scene::create();
  scene->addChild(ZhuXianFuBenListScene::create());
  game.host.runScene(scene);
  game.host.step();
  float y = 600;
  game.host.touchDown({320, y});
  float dir = 4;
  for (auto _ : state) {
    y += dir;
    if (y > 1000 || y < 200) dir = -dir;
    game.host.touchMove({320, y});
    game.host.step();
  }
  game.host.touchUp({320, y});
}
BENCHMARK(BM_MainLineMapDragFrame)->Unit(benchmark::kMicrosecond);

// The campaign hub's main-line tab opened, built and drawn once, with
// `won` main-line levels won: its list has a chapter per fifteen levels up to
// the next one, and builds only the chapters in view.
void BM_CampaignHubOpen(benchmark::State& state) {
  BenchGame game;
  const int won = static_cast<int>(state.range(0));
  game.setPlayer("lastpastlevel", std::to_string(won));
  game.setPlayer("level", "100");
  DataBaseHelper::executeStatement("update TCccC set stargot=3 where leveltype=2 and level<=" + std::to_string(won));
  for (int g = 1; g <= 17; ++g) DataBaseHelper::insertData("TKkkK", "guidenumber", std::to_string(g));
  game.measureOpens(state, [] {
    g_currentfubentype = LevelType::MainLine;
    return JiangHuScene::createScene();
  });
}
BENCHMARK(BM_CampaignHubOpen)->Arg(1)->Arg(750)->Unit(benchmark::kMillisecond);

}  // namespace

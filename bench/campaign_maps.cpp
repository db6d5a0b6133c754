// The main-line level map: its build, and one frame of dragging its path, on
// a new player's encrypted database and the shipped tables.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/campaign/ZhuXianFuBenListScene.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"

namespace {

struct Game {
  eng::headless::HeadlessHost host;
  int player = 0;
  Game() {
    DataBaseHelper::openDataBase(host.writableDir() + "/gamedata.db", "abcdefg12345678");
    FirstRun::createTables();
    player = FirstRun::createPlayer(
        [](int id, const std::string& now) { GameDataHelper::resetDataRecordToNewDay(id, now); });
    loadLongLivedTables();
    // Half of chapter 2 won with three stars, past every guide the map starts.
    DataBaseHelper::executeStatement("update TAaaA set lastpastlevel=22 where id=" + std::to_string(player));
    DataBaseHelper::executeStatement("update TCccC set stargot=3 where leveltype=2 and level<=22");
    for (int g : {3, 6, 7, 11}) DataBaseHelper::insertData("TKkkK", "guidenumber", std::to_string(g));
    g_currentchapter = 2;
  }
  ~Game() {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
};

void BM_MainLineMapBuild(benchmark::State& state) {
  Game game;
  eng::Scene* scene = eng::Scene::create();
  game.host.runScene(scene);
  for (auto _ : state) {
    ZhuXianFuBenListScene* map = ZhuXianFuBenListScene::create();
    benchmark::DoNotOptimize(map);
    state.PauseTiming();
    eng::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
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

}  // namespace

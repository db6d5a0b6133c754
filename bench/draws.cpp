// A ten-fold draw on a new player's encrypted database and the shipped
// tables: the ten rolls alone, and the whole action (pool read, rolls,
// charge, counts and ten grants in one unit); and a build of the draw screen.
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameKinds.h"
#include "src/draws/DrawRules.h"
#include "src/draws/QiYuScene.h"
#include "src/rules/GameDataHelper.h"

namespace {

struct Game {
  eng::headless::HeadlessHost host;
  int player = 0;
  Game() {
    DataBaseHelper::openDataBase(host.writableDir() + "/gamedata.db", "abcdefg12345678");
    FirstRun::createTables();
    loadLongLivedTables();
    player = FirstRun::createPlayer([](int id, const std::string& now) {
      GameDataHelper::resetDataRecordToNewDay(id, now);
    });
    eng::Random::seedAll(20171101);
  }
  ~Game() {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
};

void BM_TenFoldRolls(benchmark::State& state) {
  Game game;
  const std::vector<int> pool = GameDataHelper::getDrawPool(DrawKind::TenFold);
  for (auto _ : state) benchmark::DoNotOptimize(GameDataHelper::rollDrawResults(DrawKind::TenFold, pool));
}
BENCHMARK(BM_TenFoldRolls)->Unit(benchmark::kMicrosecond);

void BM_TenFoldDrawRollAndCommit(benchmark::State& state) {
  Game game;
  for (auto _ : state) {
    state.PauseTiming();
    GameDataHelper::playerGetResource(ResourceKind::Yuanbao, 0, GameDataHelper::kTenFoldPrice, game.player);
    state.ResumeTiming();
    benchmark::DoNotOptimize(GameDataHelper::startDraw(DrawKind::TenFold, game.player));
  }
}
BENCHMARK(BM_TenFoldDrawRollAndCommit)->Unit(benchmark::kMicrosecond);

void BM_DrawScreenBuild(benchmark::State& state) {
  Game game;
  game.host.runScene(eng::Scene::create());
  for (auto _ : state) {
    benchmark::DoNotOptimize(QiYuScene::create());
    state.PauseTiming();
    eng::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_DrawScreenBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

// The protagonist screen's build and a meridian training step, on a new
// player's encrypted database and the shipped tables.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameKinds.h"
#include "src/player/TianShuRules.h"
#include "src/player/ZhuJueScene.h"
#include "src/rules/GameDataHelper.h"

namespace {

struct Game {
  eng::headless::HeadlessHost host;
  int player = 0;
  Game() {
    DataBaseHelper::openDataBase(host.writableDir() + "/gamedata.db", "abcdefg12345678");
    FirstRun::createTables();
    player = FirstRun::createPlayer([](int, const std::string&) {});
    loadLongLivedTables();
    DataBaseHelper::executeStatement("update TAaaA set menpai=2, skillpoint=500 where id=" + std::to_string(player));
  }
  ~Game() {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
};

void BM_ProtagonistScreenBuild(benchmark::State& state) {
  Game game;
  eng::Scene* scene = eng::Scene::create();
  game.host.runScene(scene);
  for (auto _ : state) {
    ZhuJueScene* screen = ZhuJueScene::create();
    benchmark::DoNotOptimize(screen);
    state.PauseTiming();
    eng::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_ProtagonistScreenBuild)->Unit(benchmark::kMicrosecond);

void BM_MeridianTrainingStep(benchmark::State& state) {
  Game game;
  GameDataHelper::playerGetResource(ResourceKind::BookPieces, 0, 90000, game.player);
  GameDataHelper::playerGetResource(ResourceKind::Silver, 0, 2000000000, game.player);
  int steps = 0;
  for (auto _ : state) {
    if (steps == 100) {
      state.PauseTiming();
      DataBaseHelper::updateCellDataByIDAndColName("TAaaA", game.player, "jingmailevel", "0");
      steps = 0;
      state.ResumeTiming();
    }
    benchmark::DoNotOptimize(GameDataHelper::trainMeridian(game.player));
    ++steps;
  }
}
BENCHMARK(BM_MeridianTrainingStep)->Unit(benchmark::kMicrosecond);

}  // namespace

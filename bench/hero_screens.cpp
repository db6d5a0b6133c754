// The hero screen's rebuild after a development step (rule, attribute map,
// labels) and the build of the list of every hero, on a new player's
// encrypted database and the shipped tables.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameKinds.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailScene.h"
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
    DataBaseHelper::executeStatement("update TAaaA set level=100 where id=" + std::to_string(player));
  }
  ~Game() {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
};

void BM_HeroScreenStepAndRebuild(benchmark::State& state) {
  Game game;
  GameDataHelper::playerGetCard(1, 7, game.player);
  DataBaseHelper::executeStatement("update TBbbB set level=100 where cardid=1 and playerid=" +
                                   std::to_string(game.player));
  GameDataHelper::playerGetResource(ResourceKind::Silver, 0, 2000000000, game.player);
  eng::Scene* scene = XiaKeDetailScene::createScene(1);
  game.host.runScene(scene);
  game.host.step();
  XiaKeDetailScene* screen = nullptr;
  scene->walk([&](eng::Node* n) {
    screen = dynamic_cast<XiaKeDetailScene*>(n);
    return screen == nullptr;
  });
  screen->showTab(XiaKeDetailScene::kEquipment);
  for (auto _ : state) {
    state.PauseTiming();
    DataBaseHelper::executeStatement("update TFffF set level=0 where cardid=1 and playerid=" +
                                     std::to_string(game.player));
    state.ResumeTiming();
    screen->yijianshengjiZhuangBei();
  }
}
BENCHMARK(BM_HeroScreenStepAndRebuild)->Unit(benchmark::kMillisecond);

void BM_HeroListOfEveryHeroBuild(benchmark::State& state) {
  Game game;
  eng::Scene* scene = eng::Scene::create();
  game.host.runScene(scene);
  currentpagestatus = 1;
  for (auto _ : state) {
    AllXiaKeScene* screen = AllXiaKeScene::create();
    benchmark::DoNotOptimize(screen);
    state.PauseTiming();
    eng::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HeroListOfEveryHeroBuild)->Unit(benchmark::kMillisecond);

}  // namespace

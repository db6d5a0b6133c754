// The bag's build with 500 items in each tab's table, and a recycling of
// 100 unworn items (the deletes and the grant in one unit), on a new
// player's encrypted save and the shipped tables.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "engine/platform/NotificationCenter.h"
#include "src/collections/BeiBaoScene.h"
#include "src/collections/HuiShouRules.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"

namespace {

using core::textf;

// `n` artifacts, `n` manuals and `n` fortunes over every id and level, and
// growth goods at every level.
void fillBag(BenchGame& game, int n) {
  DataBaseHelper::ScopedTransaction tx;
  for (int i = 0; i < n; ++i) {
    for (int type : {21, 22}) {
      DataBaseHelper::insertData("TShenQiMiJi", "playerid,itemid,type,level,hasexp,sumexp,color",
                                 textf("%i,%i,%i,%i,0,%i,%i", game.player, 1 + i % 25, type, i % 51, 100 + i, 1 + i % 5));
    }
    DataBaseHelper::insertData("TQiYuan", "playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos",
                               textf("%i,%i,%i,0,%i,%i,0,0", game.player, 1 + i % 30, 1 + i % 10, 100 + i, 1 + i % 5));
  }
  for (int kind = 3; kind <= 10; ++kind)
    for (int level = 1; level <= 4; ++level) GameDataHelper::playerGetResource(kind, level, 5, game.player);
  tx.commit();
}

void BM_BagBuildWith500Items(benchmark::State& state) {
  BenchGame game;
  fillBag(game, 500);
  game.measureBuilds(state, [] { return BeiBaoScene::create(); });
}
BENCHMARK(BM_BagBuildWith500Items)->Unit(benchmark::kMillisecond);

// The artifact tab of 500 artifacts, rebuilt as a closing synthesis makes it.
void BM_BagArtifactTabWith500Items(benchmark::State& state) {
  BenchGame game;
  fillBag(game, 500);
  eng::Scene* scene = eng::Scene::create();
  scene->addChild(BeiBaoScene::create());
  game.host.runScene(scene);
  const eng::Value artifacts("5");
  for (auto _ : state) {
    eng::NotificationCenter::getInstance()->postNotification(Notify::kShenQiListClosed, &artifacts);
    state.PauseTiming();
    eng::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_BagArtifactTabWith500Items)->Unit(benchmark::kMillisecond);

void BM_RecycleOf100(benchmark::State& state) {
  BenchGame game;
  for (auto _ : state) {
    state.PauseTiming();
    {
      DataBaseHelper::ScopedTransaction tx;
      for (int i = 0; i < 100; ++i)
        DataBaseHelper::insertData("TShenQiMiJi", "playerid,itemid,type,level,hasexp,sumexp,color",
                                   textf("%i,%i,21,%i,0,%i,%i", game.player, 1 + i % 25, i % 51, 100 + i, 1 + i % 5));
      tx.commit();
    }
    state.ResumeTiming();
    benchmark::DoNotOptimize(GameDataHelper::recycleItems(21, {1, 2, 3, 4, 5}, game.player));
  }
}
BENCHMARK(BM_RecycleOf100)->Unit(benchmark::kMillisecond);

}  // namespace

// The hero screen's rebuild after a development step (rule, attribute map,
// labels) and the build of the list of every hero, on a new player's
// encrypted database and the shipped tables.
#include <benchmark/benchmark.h>

#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "bench/BenchGame.h"
#include "src/core/GameKinds.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameDataHelper.h"

namespace {

void BM_HeroScreenStepAndRebuild(benchmark::State& state) {
  BenchGame game;
  game.setPlayer("level", "100");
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
  BenchGame game;
  game.setPlayer("level", "100");
  currentpagestatus = 1;
  game.measureBuilds(state, [] { return AllXiaKeScene::create(); });
}
BENCHMARK(BM_HeroListOfEveryHeroBuild)->Unit(benchmark::kMillisecond);

// The hero list opened, built and drawn once, with `heroes` owned: the new
// player's card rows cut down to that many, or copied up to it.  The list
// builds only the rows in view, so 500 cost about what 5 do.
void BM_HeroListOpen(benchmark::State& state) {
  BenchGame game;
  game.setPlayer("level", "100");
  const int heroes = static_cast<int>(state.range(0));
  const std::string mine = "playerid=" + std::to_string(game.player);
  DataBaseHelper::executeStatement("update TBbbB set osts=1 where " + mine);
  DataBaseHelper::executeStatement("delete from TBbbB where " + mine + " and id not in (select id from TBbbB where " +
                                   mine + " order by id limit " + std::to_string(heroes) + ")");
  while (DataBaseHelper::getRowCountByConditionString("TBbbB", mine) < heroes) {
    DataBaseHelper::executeStatement(
        "insert into TBbbB(playerid,cardid,level,starlevel,levelexpsum,pinjie,zhanli,suipian,osts) select playerid,"
        "cardid,level,starlevel,levelexpsum,pinjie,zhanli,suipian,osts from TBbbB where " + mine + " limit " +
        std::to_string(heroes - DataBaseHelper::getRowCountByConditionString("TBbbB", mine)));
  }
  game.measureOpens(state, [] { return AllXiaKeScene::createScene(HeroListMode::Browse, 0); });
}
BENCHMARK(BM_HeroListOpen)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

// The sect map's page and the tower's view, on a new player's encrypted
// save with the shipped tables: the rule reads alone and the whole screens.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchGame.h"
#include "src/core/TimeHelper.h"
#include "src/trials/ChessTowerRules.h"
#include "src/trials/SectConquestRules.h"
#include "src/trials/YiTongJiangHuScene.h"
#include "src/trials/ZhenLongQiJuLevelScene.h"

namespace {

// 45 sects taken, waits running; 250 floors of the tower cleared.
struct TrialsGame : BenchGame {
  TrialsGame() {
    const std::string now = TimeHelper::getnowtimeToStringEX();
    for (int n = 1; n <= 45; ++n) GameDataHelper::YiTongJiangHuLevelRecordStatusUpdate(n, 1, now, player);
    for (int f = 1; f <= 250; ++f) GameDataHelper::fubenWinOneBattle(f, 3, 4, player);
    setPlayer("qijubest", "300");
  }
};

void BM_SectPageRead(benchmark::State& state) {
  TrialsGame game;
  for (auto _ : state) benchmark::DoNotOptimize(GameDataHelper::getSectPage(5, game.player));
}
BENCHMARK(BM_SectPageRead)->Unit(benchmark::kMicrosecond);

void BM_SectMapBuild(benchmark::State& state) {
  TrialsGame game;
  game.measureBuilds(state, [] { return YiTongJiangHuScene::create(); });
}
BENCHMARK(BM_SectMapBuild)->Unit(benchmark::kMicrosecond);

void BM_TowerViewRead(benchmark::State& state) {
  TrialsGame game;
  for (auto _ : state) benchmark::DoNotOptimize(GameDataHelper::getTowerView(game.player));
}
BENCHMARK(BM_TowerViewRead)->Unit(benchmark::kMicrosecond);

void BM_TowerScreenBuild(benchmark::State& state) {
  TrialsGame game;
  game.measureBuilds(state, [] { return ZhenLongQiJuLevelScene::create(); });
}
BENCHMARK(BM_TowerScreenBuild)->Unit(benchmark::kMicrosecond);

}  // namespace

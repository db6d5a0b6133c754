// The protagonist screen's build and a meridian training step, on a new
// player's encrypted database and the shipped tables.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/player/TianShuRules.h"
#include "src/player/ZhuJueScene.h"
#include "src/rules/GameDataHelper.h"

namespace {

void BM_ProtagonistScreenBuild(benchmark::State& state) {
  BenchGame game;
  game.setPlayer("menpai", "2");
  game.setPlayer("skillpoint", "500");
  // The columns are written before state is handed over, so the screens are built from a player
  // who already has them.
  game.measureBuilds(state, [] { return ZhuJueScene::create(); });
}
BENCHMARK(BM_ProtagonistScreenBuild)->Unit(benchmark::kMicrosecond);

void BM_MeridianTrainingStep(benchmark::State& state) {
  BenchGame game;
  // Granted once ahead of the timed loop, so neither grant is part of the step's time.
  GameDataHelper::playerGetResource(ResourceKind::BookPieces, 0, 90000, game.player);
  GameDataHelper::playerGetResource(ResourceKind::Silver, 0, 2000000000, game.player);
  int steps = 0;
  for (auto _ : state) {
    // After 100 calls jingmailevel is put back to 0 with the timer paused, so the write is not
    // measured; call 101 is the first to follow a reset.
    if (steps == 100) {
      state.PauseTiming();
      DataBaseHelper::updateCellDataByIDAndColName("TAaaA", game.player, "jingmailevel", "0");
      steps = 0;
      state.ResumeTiming();
    }
    // Keeps the result in use, so the compiler cannot discard it as unread.
    benchmark::DoNotOptimize(GameDataHelper::trainMeridian(game.player));
    ++steps;
  }
}
BENCHMARK(BM_MeridianTrainingStep)->Unit(benchmark::kMicrosecond);

}  // namespace

// The player simulator on a new player's encrypted save and the shipped
// tables: a simulated week, every mode of the day played (three sessions,
// the main line, the elite line, the tower, the dungeon crawl, the sects, the
// city defence, events and shops).  A month of it should take seconds.
#include <memory>

#include "bench/BenchGame.h"
#include "src/sim/PlayerSimulator.h"

namespace {

void BM_SimulatedWeek(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto game = std::make_unique<BenchGame>();
    state.ResumeTiming();
    sim::SimOptions o;
    o.days = 7;
    benchmark::DoNotOptimize(sim::runPlayerSimulator(game->player, o));
    state.PauseTiming();
    game.reset();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_SimulatedWeek)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace

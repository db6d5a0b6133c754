// Model-only battles: two full line-ups with skills, manuals and lasting
// effects fought to the round limit, nothing drawn.
#include <benchmark/benchmark.h>

#include "engine/base/Random.h"
#include "src/battle/BattleModel.h"
#include "tests/battle/LineupFixtures.h"

namespace {

// One battle of the two line-ups from the first round to its end; gives the
// rounds it took.
int fight(const battle::test::LineupBook& lb, const battle::SideSetup& heroes, const battle::SideSetup& foes) {
  battle::BattleModel m(lb.book, {LevelType::MainLine, 7, 1});
  m.setUpSide(true, heroes);
  m.setUpSide(false, foes);
  m.startFirstRoundAfter(1.0);
  m.runUntilIdle();
  benchmark::DoNotOptimize(m.result());
  return m.roundCount();
}

void BM_BattleToTheRoundLimit(benchmark::State& state) {
  battle::test::LineupBook lb;
  lb.hpScale = 1000;  // nobody falls: all 25 rounds are played
  const battle::SideSetup heroes = lb.heroes();
  const battle::SideSetup foes = lb.foes();
  eng::Random::seedAll(1);
  int64_t rounds = 0;
  for (auto _ : state) rounds += fight(lb, heroes, foes);
  state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
  state.counters["rounds/battle"] = static_cast<double>(rounds) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleToTheRoundLimit);

void BM_BattleToAnEnd(benchmark::State& state) {
  battle::test::LineupBook lb;
  const battle::SideSetup heroes = lb.heroes();
  const battle::SideSetup foes = lb.foes();
  eng::Random::seedAll(1);
  for (auto _ : state) fight(lb, heroes, foes);
  state.counters["battles/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_BattleToAnEnd);

}  // namespace

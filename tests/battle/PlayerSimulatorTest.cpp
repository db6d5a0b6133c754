#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "src/battle/PlayerSimulator.h"
#include "tests/battle/GameFixture.h"

namespace battle {
namespace {

using SimulatedPlayer = test::GameFixture;

int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

// The report for a look at the tables: WUXIA_SIM_DAYS and WUXIA_SIM_SEED
// choose the run, WUXIA_SIM_PLOT names a file for the plotting script.
TEST_F(SimulatedPlayer, PrintsTheDayByDayCurve) {
  SimOptions o;
  o.days = envInt("WUXIA_SIM_DAYS", 30);
  o.seed = static_cast<uint32_t>(envInt("WUXIA_SIM_SEED", 1));
  const SimReport r = runPlayerSimulator(playerId, o);
  std::printf("seed %u\n%s", o.seed, r.text().c_str());
  if (const char* plot = std::getenv("WUXIA_SIM_PLOT")) std::ofstream(plot) << r.plotData();
  ASSERT_EQ(r.days.size(), static_cast<size_t>(o.days));
}

}  // namespace
}  // namespace battle

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "src/app/PlayerSimulator.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/GameTest.h"

namespace sim {
namespace {

using SimulatedPlayer = support::GameTest;

using support::envInt;

// The report for a look at the tables: WUXIA_SIM_DAYS and WUXIA_SIM_SEED
// choose the run (WUXIA_SIM_MODES=0 leaves the other modes out),
// WUXIA_SIM_PLOT names a file for the plotting script.
TEST_F(SimulatedPlayer, PrintsTheDayByDayCurve) {
  SimOptions o;
  o.days = envInt("WUXIA_SIM_DAYS", 30);
  o.seed = static_cast<uint32_t>(envInt("WUXIA_SIM_SEED", 1));
  o.otherModes = envInt("WUXIA_SIM_MODES", 1) != 0;
  const SimReport r = runPlayerSimulator(playerId, o);
  std::printf("seed %u\n%s\nthe other modes\n%s", o.seed, r.text().c_str(), r.modesText().c_str());
  if (const char* plot = std::getenv("WUXIA_SIM_PLOT")) std::ofstream(plot) << r.plotData();
  ASSERT_EQ(r.days.size(), static_cast<size_t>(o.days));
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The verdict on the shipped tables over the first two weeks, for several
// seeds: what the curve does today.
class SimulatedSeeds : public support::GameTest, public ::testing::WithParamInterface<uint32_t> {};

TEST_P(SimulatedSeeds, AFreePlayerClearsTheFirstChapterOnDayOneAndKeepsClimbing) {
  SimOptions o;
  o.days = 14;
  o.seed = GetParam();
  const SimReport r = runPlayerSimulator(playerId, o);
  ASSERT_EQ(r.days.size(), 14u);
  EXPECT_EQ(r.firstDayReaching(15), 1) << r.text();
  // The line-up is full within the first two weeks.
  EXPECT_EQ(r.days.back().heroes, 6) << r.text();
  for (size_t i = 0; i < r.days.size(); ++i) {
    const SimDay& d = r.days[i];
    // Every day spends stamina and earns quest points, and the protagonist
    // rises with them.
    EXPECT_GT(d.fights + d.sweeps, 0) << "day " << d.day;
    EXPECT_GT(d.questPoints, 0) << "day " << d.day;
    if (i > 0) {
      EXPECT_GT(d.playerLevel, r.days[i - 1].playerLevel) << "day " << d.day;
    }
    EXPECT_GT(d.power, 0);
    EXPECT_GT(d.enemyPower, 0);
  }
  EXPECT_GE(r.days.back().mainLevel, 130) << r.text();
  // Today's walls hold the player up to four days on one level.
  EXPECT_LE(r.longestStall(), 4) << r.text();
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, SimulatedSeeds, ::testing::Values(1u, 2u, 3u));

}  // namespace
}  // namespace sim

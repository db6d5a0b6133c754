#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "src/sim/PlayerSimulator.h"
#include "src/core/TextFormat.h"
#include "tests/support/EnvNumber.h"
#include "tests/support/GameTest.h"

namespace sim {
namespace {

using SimulatedPlayer = support::GameTest;

using support::envInt;

constexpr int kLastLevel = 750;
constexpr int kLastChapterFirst = 736;
constexpr int kTopPlayerLevel = 200;  // before a rebirth

// "75:2 150:13 ..." the first day on which each tenth of the main line is won.
std::string tenths(const SimReport& r) {
  std::string out;
  for (int level = kLastLevel / 10; level <= kLastLevel; level += kLastLevel / 10) {
    out += core::textf("%s%d:%d", out.empty() ? "" : " ", level, r.firstDayReaching(level));
  }
  return out;
}

// The report for a look at the tables: WUXIA_SIM_DAYS and WUXIA_SIM_SEED
// choose the run (WUXIA_SIM_MODES=0 leaves the other modes out),
// WUXIA_SIM_SHARE the share of the days played (percent),
// WUXIA_SIM_PLOT names a file for the plotting script.
TEST_F(SimulatedPlayer, PrintsTheDayByDayCurve) {
  SimOptions o;
  o.days = envInt("WUXIA_SIM_DAYS", 30);
  o.seed = static_cast<uint32_t>(envInt("WUXIA_SIM_SEED", 1));
  o.playShare = envInt("WUXIA_SIM_SHARE", 100) / 100.0;
  o.otherModes = envInt("WUXIA_SIM_MODES", 1) != 0;
  const SimReport r = runPlayerSimulator(playerId, o);
  std::printf("seed %u\n%s\nthe other modes\n%s", o.seed, r.text().c_str(), r.modesText().c_str());
  std::printf("days to each tenth of the main line: %s\n", tenths(r).c_str());
  if (const char* plot = std::getenv("WUXIA_SIM_PLOT")) std::ofstream(plot) << r.plotData();
  ASSERT_EQ(r.days.size(), static_cast<size_t>(o.days));
}

}  // namespace
}  // namespace sim

namespace sim {
namespace {

// The verdict on the shipped tables, for several seeds: a free player who
// plays every day, and one who plays seven days in ten.
class SimulatedSeeds : public support::GameTest, public ::testing::WithParamInterface<uint32_t> {
 protected:
  SimReport play(double playShare, int days) {
    SimOptions o;
    o.days = days;
    o.seed = GetParam();
    o.playShare = playShare;
    SimReport r = runPlayerSimulator(playerId, o);
    EXPECT_EQ(r.days.size(), static_cast<size_t>(days));
    return r;
  }
};

// What the generator's model of a developing player gives its line-up when
// it first fights a main-line level (the earned development with the other
// modes' share, "earned model" in gen_tables.py's report), and its
// protagonist's level then (fight_player_level): the simulated player's
// power and protagonist on the day it reaches the level stay within a band
// of them.
struct ModelPower {
  int mainLevel;
  double power;
  int protagonist;
};
// clang-format off
constexpr ModelPower kModelPower[] = {
    // level  power    protagonist
    {150,     408862,   87},
    {300,     848136,  129},
    {450,    1580371,  165},
    {600,    2117510,  188},
    {735,    2652777,  195},
};
// clang-format on
constexpr double kBandLow = 0.55, kBandHigh = 1.4;
constexpr double kLevelBand = 0.15;

TEST_P(SimulatedSeeds, AFreePlayerClimbsWithoutWallsAndFinishesTheFinale) {
  const SimReport r = play(1.0, 60);
  const std::string table = r.text();
  EXPECT_EQ(r.firstDayReaching(15), 1) << table;
  // The line-up is full within the first two weeks.
  EXPECT_EQ(r.days[13].heroes, 6) << table;
  for (size_t i = 0; i < r.days.size(); ++i) {
    const SimDay& d = r.days[i];
    // Every day spends stamina and earns quest points, and the protagonist
    // rises with them.
    EXPECT_GT(d.fights + d.sweeps + d.modes.eliteSweeps, 0) << "day " << d.day;
    EXPECT_GT(d.questPoints, 0) << "day " << d.day;
    if (i > 0 && r.days[i - 1].playerLevel < kTopPlayerLevel) {
      EXPECT_GT(d.playerLevel, r.days[i - 1].playerLevel) << "day " << d.day;
    }
    EXPECT_GT(d.power, 0);
    EXPECT_GT(d.enemyPower, 0);
  }
  // Never stuck more than two days on one level before the finale (the day
  // a level is reached is a day of progress, so three days on it at most),
  // the finale reached in four to eight weeks and finished, slower, within
  // the run.
  EXPECT_LE(r.longestStall(kLastChapterFirst), 3) << table;
  EXPECT_GE(r.days[13].mainLevel, 130) << table;
  // The finale's levels climb; none holds the player more than a week.
  EXPECT_LE(r.longestStall(kLastLevel + 1), 7) << table;
  const int finale = r.firstDayReaching(kLastChapterFirst - 1);
  EXPECT_GE(finale, 28) << table;
  EXPECT_LE(finale, 56) << table;
  const int done = r.firstDayReaching(kLastLevel);
  EXPECT_GT(done, 0) << table;
  if (done > 0) {
    // 15 levels at the pace of the rest of the line would take a day.
    EXPECT_GE(done - finale, 2) << table;
  }
  // The elite line, played as far as it is won, stands about two chapters
  // behind the main line: never more than one ahead, and half the days from
  // the second week to the finale within four behind (a day that wins many
  // main-line chapters at once leaves it further back for a while: its pace
  // is the stamina's, twelve a fight).  It ends the run near the top.
  std::vector<int> lags;
  for (const SimDay& d : r.days) {
    if (d.day < 7 || d.mainLevel >= kLastChapterFirst - 1) continue;
    const int lag = d.mainLevel / 15 - d.eliteLevel / 5;
    EXPECT_GE(lag, -1) << "day " << d.day << "\n" << table;
    lags.push_back(lag);
  }
  ASSERT_FALSE(lags.empty()) << table;
  std::sort(lags.begin(), lags.end());
  EXPECT_LE(lags[lags.size() / 2], 4) << table;
  EXPECT_GE(r.days.back().eliteLevel, 240) << table;
  // The protagonist reaches the level cap no earlier than the last chapter.
  for (const SimDay& d : r.days) {
    if (d.playerLevel < kTopPlayerLevel) continue;
    EXPECT_GE(d.mainLevel, kLastChapterFirst - 1) << "day " << d.day << "\n" << table;
    break;
  }
  // The generator's model of the player agrees with the player.
  for (const ModelPower& m : kModelPower) {
    for (const SimDay& d : r.days) {
      if (d.mainLevel < m.mainLevel) continue;
      EXPECT_GE(static_cast<double>(d.power), kBandLow * m.power) << "main-line level " << m.mainLevel;
      EXPECT_LE(static_cast<double>(d.power), kBandHigh * m.power) << "main-line level " << m.mainLevel;
      EXPECT_NEAR(d.playerLevel, m.protagonist, kLevelBand * m.protagonist) << "main-line level " << m.mainLevel;
      break;
    }
  }
}

TEST_P(SimulatedSeeds, APlayerAtSeventyPercentStillClimbsSlower) {
  const int days = 56;
  const SimReport full = play(1.0, days);
  freshState();
  const SimReport slow = play(0.7, days);
  const std::string table = slow.text();
  // Slower: each tenth it reaches comes no earlier than the free player's.
  for (int level = kLastLevel / 10; level <= kLastLevel; level += kLastLevel / 10) {
    const int day = slow.firstDayReaching(level);
    if (day > 0) {
      EXPECT_GE(day, full.firstDayReaching(level)) << "level " << level << "\n" << table;
    }
  }
  const int fullFinale = full.firstDayReaching(kLastChapterFirst - 1);
  ASSERT_GT(fullFinale, 0) << full.text();
  EXPECT_LT(slow.days[fullFinale - 1].mainLevel, kLastChapterFirst - 1) << table;
  // Still climbing: every week before the finale wins new levels, and no
  // level holds it a week.
  for (size_t i = 7; i < slow.days.size() && slow.days[i - 7].mainLevel < kLastChapterFirst - 1; i += 7) {
    EXPECT_GT(slow.days[i].mainLevel, slow.days[i - 7].mainLevel) << "day " << slow.days[i].day << "\n" << table;
  }
  EXPECT_LT(slow.longestStall(kLastChapterFirst), 7) << table;
  EXPECT_GE(slow.days.back().mainLevel, kLastLevel / 2) << table;
  // It plays seven days in ten.
  int off = 0;
  for (const SimDay& d : slow.days) off += d.fights + d.sweeps + d.modes.eliteSweeps == 0;
  EXPECT_EQ(off, days - (days * 7 + 9) / 10) << table;
}

INSTANTIATE_TEST_SUITE_P(ShippedTables, SimulatedSeeds, ::testing::Values(1u, 2u, 3u, 4u, 5u, 6u));

}  // namespace
}  // namespace sim

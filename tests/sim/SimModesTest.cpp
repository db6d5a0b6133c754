#include <gtest/gtest.h>

#include "src/sim/PlayerSimulator.h"
#include "src/sim/SimModes.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/events/DailyQuestRules.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/TiLiRegeneration.h"
#include "tests/support/GameTest.h"

namespace sim {
namespace {

using SimModes = support::GameTest;

// A day is three sessions: what the bar regrows in the four and the six hours
// between them is credited, and there is no fourth.
TEST_F(SimModes, TheSessionsOfADayCreditTheStaminaThatRegrewBetweenThem) {
  ModeTally tally;
  DaySessions sessions(playerId, "2027-01-01 09:00:00", tally);
  const auto spend = [&] { player().set("tili", "0"); };
  const auto stamina = [&] {
    return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili");
  };
  spend();
  ASSERT_TRUE(sessions.next());
  EXPECT_EQ(stamina(), 4 * 3600 / GameDataHelper::kTiLiSecondsPerPoint);
  spend();
  ASSERT_TRUE(sessions.next());
  EXPECT_EQ(stamina(), 6 * 3600 / GameDataHelper::kTiLiSecondsPerPoint);
  EXPECT_FALSE(sessions.next());
  EXPECT_EQ(tally.sessions, 3);
  EXPECT_EQ(tally.staminaRegrown, 200);
}

// Two weeks of the free player: every mode it can open gives something on
// the days it is open, and once every quest is open (and the line-up full,
// which the tower needs) the day's points reach the last chest without a
// paid draw.
TEST_F(SimModes, EachOpenModeGivesSomethingAndTheLastChestIsReachedWithoutPaying) {
  SimOptions o;
  o.days = 14;
  const SimReport r = runPlayerSimulator(playerId, o);
  ASSERT_EQ(r.days.size(), 14u);
  const std::string report = r.text() + r.modesText();
  const auto silver = [](const ModeTally& t, Mode m) { return t.silver[static_cast<size_t>(m)]; };
  bool chestDay = false;
  for (size_t i = 1; i < r.days.size(); ++i) {
    const SimDay& d = r.days[i];
    const SimDay& before = r.days[i - 1];
    const ModeTally& t = d.modes;
    SCOPED_TRACE("day " + std::to_string(d.day));
    EXPECT_EQ(t.sessions, 3);
    EXPECT_GT(t.staminaRegrown, 0);
    EXPECT_GT(t.staminaBought, 0) << "the day's first stamina is bought";
    EXPECT_GT(t.eventClaims, 0);
    EXPECT_GT(silver(t, Mode::Events), 0);
    // A mode counts from the day after the one its gate opened on; the tower
    // takes a full line-up.
    const bool full = before.heroes >= 6;
    if (before.playerLevel >= 15) {
      EXPECT_GT(t.eliteFights, 0);
    }
    if (before.playerLevel >= 18) {
      EXPECT_GT(t.dungeonWins, 0);
      EXPECT_GT(silver(t, Mode::Dungeon), 0);
    }
    if (before.playerLevel >= 30 && full) {
      EXPECT_GT(t.towerBest, 0);
      EXPECT_GT(silver(t, Mode::Tower), 0);
    }
    if (before.playerLevel >= 40) {
      EXPECT_GT(t.defenceBest, 0);
      EXPECT_GT(silver(t, Mode::Defence), 0);
    }
    if (before.playerLevel >= 40 && full) {
      EXPECT_GE(d.questPoints, GameDataHelper::kActivityBarFull) << report;
      chestDay = true;
    }
  }
  EXPECT_TRUE(chestDay) << "no day with every quest open\n" << report;
  EXPECT_GT(r.days.back().modes.sectsHeld, 0) << report;
  EXPECT_GE(r.days.back().modes.towerBest, r.days[r.days.size() - 2].modes.towerBest);
}

}  // namespace
}  // namespace sim

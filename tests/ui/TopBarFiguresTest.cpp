// The figures both top bars read: the experience bar and the combat-power
// achievement the home bar keeps.
#include <gtest/gtest.h>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/ui/TopBarFigures.h"
#include "tests/support/GameTest.h"

namespace {

using GameDataHelper::experienceBarOf;

// Each rebirth case scales both table figures by 1.25 before the subtraction. At level 3 with 151
// points, 105 below becomes 131.25, which leaves 19.75 and shows as 19, against a need of 60 *
// 1.25 = 75. The need of 50 becomes 62.5 and shows as 62.
TEST(ExperienceBar, FractionOfTheLevelScaledByRebirths) {
  struct Case {
    const char* what;
    int level, rebirths;
    int64_t expsum;
    int nextExp, sumExpBelow;
    // These are the figures as shown, and only the fill is clamped at the top: 450 of 55 stays 450
    // while the bar stops at 1.
    int64_t current, next;
    float fill;
    // Kept apart from the fill, since a bar can be full below the cap and empty at it. The cap is
    // 200 plus the rebirths.
    bool atCap;
  };
  const Case cases[] = {
      {"level 1 counts the whole sum", 1, 0, 30, 50, 0, 30, 50, 0.6f, false},
      {"above it the levels below are taken off", 3, 0, 125, 60, 105, 20, 60, 1.f / 3, false},
      {"one rebirth scales both by 1.25, truncated", 3, 1, 151, 60, 105, 19, 75, 19.f / 75, false},
      {"a need of 0 at the top row is a full bar", 200, 0, 100, 0, 90, 10, 0, 1.f, true},
      {"a negative need is a full bar too", 5, 0, 10, -40, 0, 10, -40, 1.f, false},
      {"more than the need is clamped full", 2, 0, 500, 55, 50, 450, 55, 1.f, false},
      {"less than the levels below (a damaged row) shows an empty bar", 4, 0, 10, 60, 165, 0, 60, 0.f, false},
      {"the cap moves with the rebirths", 200, 1, 0, 50, 0, 0, 62, 0.f, false},
      {"and is reached at 200 plus the rebirths", 201, 1, 0, 50, 0, 0, 62, 0.f, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const auto bar = experienceBarOf(c.level, c.rebirths, c.expsum, c.nextExp, c.sumExpBelow);
    EXPECT_EQ(bar.current, c.current);
    EXPECT_EQ(bar.next, c.next);
    EXPECT_FLOAT_EQ(bar.fill, c.fill);
    EXPECT_EQ(bar.atCap, c.atCap);
  }
}

class TopBarFiguresTest : public support::GameTest {};

TEST_F(TopBarFiguresTest, TheBarReadsTheShippedLevelTable) {
  // Level 1 has no levels below it, so all 30 points count as current. The need is read from the
  // table, so the test holds when that figure is changed.
  const auto bar = GameDataHelper::getPlayerExperienceBar(1, 0, 30);
  EXPECT_EQ(bar.next, g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(1, "NextExp"));
  EXPECT_EQ(GameDataHelper::experienceBarText(bar), "30/" + std::to_string(bar.next));
  // A level past the table's last row reads a need of 0: full, not a division by zero.
  EXPECT_FLOAT_EQ(GameDataHelper::getPlayerExperienceBar(400, 0, 5).fill, 1.f);
}

// The power is divided by 10000 with the remainder dropped, and the row changes only when the
// result is higher. So 123456789 stores 12345 over a 1, while 10000 gives 1 and leaves a stored 5
// alone.
TEST_F(TopBarFiguresTest, ThePowerAchievementKeepsTheBestPowerShownInTenThousands) {
  struct Case {
    int stored;
    int64_t power;
    int after;
  };
  const Case cases[] = {{2, 25000, 2}, {2, 20000, 2}, {2, 30000, 3}, {0, 9999, 0}, {5, 10000, 5}, {1, 123456789, 12345}};
  const std::string row = "playerid=" + std::to_string(playerId) + " and type=14";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.power);
    // Every case writes its own starting value, so none depends on what the case before it left in
    // the row.
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TGggG", "finishnumber", std::to_string(c.stored), row));
    GameDataHelper::updateZhanLiChengJiu(c.power, playerId);
    EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TGggG", "finishnumber", row), c.after);
  }
}

}  // namespace

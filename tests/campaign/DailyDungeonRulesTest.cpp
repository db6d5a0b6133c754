// The daily beasts' locks, defaults and attempts over a new player's database.
#include <gtest/gtest.h>

#include "src/campaign/DailyDungeonRules.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using core::textf;
using Refusal = DailyPanel::Refusal;

// Writes the daily beasts' rows in TCccC, those with leveltype 3, and checks the panel computed
// from them. dailyLevel() turns a beast and a difficulty into the row's level number.
class DailyDungeonRulesTest : public support::GameTest {
 protected:
  void setDaily(int beast, int d, const char* column, int value) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString(
        "TCccC", column, textf("%i", value),
        textf("playerid=%i and level=%i and leveltype=3", playerId, dailyLevel(beast, d))));
  }
  // The allowance is written to all of the beast's difficulties, so a panel shows it whichever one
  // is selected.
  void setAllowance(int beast, int value) {
    for (int d = 1; d <= kDailyDifficulties; ++d) setDaily(beast, d, "totalcount", value);
  }
};

// The beasts open at levels 25, 35, 50 and 70. One rebirth opens all four, even at level 1.
TEST_F(DailyDungeonRulesTest, BeastsOpenAtTheirLevelsOrAfterARebirth) {
  struct Case { int level, rebirth; bool open[4]; } cases[] = {
      {24, 0, {false, false, false, false}}, {25, 0, {true, false, false, false}}, {35, 0, {true, true, false, false}},
      {50, 0, {true, true, true, false}},    {70, 0, {true, true, true, true}},    {1, 1, {true, true, true, true}},
  };
  for (const Case& c : cases) {
    player().set("level", textf("%i", c.level)).set("zhuansheng", textf("%i", c.rebirth));
    for (int b = 1; b <= 4; ++b) {
      EXPECT_EQ(getDailyPanel(b, 1, 0, playerId).levelLocked, !c.open[b - 1]) << c.level << " beast " << b;
    }
  }
}

TEST_F(DailyDungeonRulesTest, ClearedDifficultiesCountPerBeastAndGateTheNext) {
  // The rebirth lifts the level locks, so the refusals below come from the difficulty alone.
  player().set("zhuansheng", "1");
  for (int d = 1; d <= 3; ++d) setDaily(2, d, "stargot", kDailyCleared);
  // Anything below kDailyCleared is no clear: neither this 60 nor the 99 on beast 1 is counted.
  setDaily(2, 4, "stargot", 60);
  setDaily(1, 1, "stargot", 99);
  EXPECT_EQ(dailyClearedCount(1, playerId), 0);
  EXPECT_EQ(dailyClearedCount(2, playerId), 3);
  EXPECT_EQ(dailyClearedCount(3, playerId), 0);
  // Three cleared difficulties open the fourth, and those from the fifth on stay locked.
  struct Case { int selected; bool locked; } cases[] = {{1, false}, {4, false}, {5, true}, {7, true}};
  for (const Case& c : cases) {
    const DailyPanel p = getDailyPanel(2, c.selected, 3, playerId);
    EXPECT_EQ(p.difficultyLocked, c.locked) << c.selected;
    EXPECT_EQ(p.refusal, c.locked ? Refusal::DifficultyLocked : Refusal::None) << c.selected;
  }
}

TEST_F(DailyDungeonRulesTest, AttemptsAreSharedByTheBeastsDifficultiesAndWinOverLocks) {
  setAllowance(1, 3);
  setDaily(1, 1, "todaycount", 2);
  setDaily(1, 5, "todaycount", 1);
  // Beast 1 has used 2 + 1 = 3 over two difficulties. These 3 belong to beast 2 and must not be
  // added.
  setDaily(2, 1, "todaycount", 3);
  const DailyPanel locked = getDailyPanel(1, 1, 0, playerId);
  EXPECT_EQ(locked.used, 3);
  EXPECT_EQ(locked.allowance, 3);
  EXPECT_EQ(locked.refusal, Refusal::NoAttempts) << "the attempts are tested last, over the level lock";
  // An allowance of -1 means no limit, so the 3 used attempts stop mattering and the level lock
  // shows through.
  setAllowance(1, -1);
  const DailyPanel unlimited = getDailyPanel(1, 1, 0, playerId);
  EXPECT_TRUE(unlimited.unlimited);
  EXPECT_EQ(unlimited.refusal, Refusal::LevelLocked);
}

// The rewards differ by both beast and difficulty.
TEST_F(DailyDungeonRulesTest, TheRewardIsTheSelectedDifficultysRowOfTheBeastsColumn) {
  EXPECT_EQ(getDailyPanel(1, 1, 0, playerId).reward, 10000);
  EXPECT_EQ(getDailyPanel(4, 2, 0, playerId).reward, 60);
  EXPECT_EQ(getDailyPanel(0, 1, 0, playerId).beast, 1) << "no beast is the first";
}

TEST_F(DailyDungeonRulesTest, AFightCountsTheBeastQuest) {
  const auto done = [&] {
    return DataBaseHelper::getCellIntDataByConditionString("TGggG", "finishnumber",
                                                           textf("playerid=%i and type=4", playerId));
  };
  // The quest count is compared with its starting value, so each fight must add exactly one.
  const int before = done();
  startDailyFight(playerId);
  startDailyFight(playerId);
  EXPECT_EQ(done(), before + 2);
}

}  // namespace

// The home hub's rules: the stored line-up, the turntable's read, the sect
// choice's writes, the fun facts, the free yuanbao and the clearing of the
// game data.
#include <gtest/gtest.h>

#include "engine/platform/UserDefault.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/home/HomeRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using core::textf;

// Runs the rules directly on the test database, with no scene. The heroes' rows and the player's
// columns are set first, then read back after each call.
class HomeRulesTest : public support::GameTest {
 protected:
  // An empty line-up 1, then the heroes given at their positions.
  void lineupOne(std::initializer_list<std::pair<int, int>> placed) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TBbbB", "companyno1", "0",
                                                                 textf("playerid=%i", playerId)));
    for (const auto& [card, position] : placed) player().card(card).field(card, position);
  }
};

// The stored value reaches the column as SQL text, so "''" stores an empty string and "'x'" a
// word. Both read as 1, like the numbers out of range.
TEST_F(HomeRulesTest, AStoredLineUpOutsideOneToFourReadsAsLineUpOne) {
  struct Case {
    const char* stored;
    int read;
  } cases[] = {{"1", 1}, {"3", 3}, {"4", 4}, {"0", 1}, {"5", 1}, {"-2", 1}, {"''", 1}, {"'x'", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stored);
    player().set("zhenrong", c.stored);
    EXPECT_EQ(getStoredZhenRong(playerId), c.read);
  }
  // An id with no row behind it must give the same default.
  EXPECT_EQ(getStoredZhenRong(playerId + 40), 1) << "no player row";
}

TEST_F(HomeRulesTest, ChoosingALineUpStoresItsNumberOnly) {
  EXPECT_TRUE(chooseZhenRong(4, playerId));
  EXPECT_EQ(held().column("zhenrong"), 4);
  // 0 and 5 lie just outside the range. The 4 stored above must survive both refusals.
  EXPECT_FALSE(chooseZhenRong(0, playerId));
  EXPECT_FALSE(chooseZhenRong(5, playerId));
  EXPECT_EQ(held().column("zhenrong"), 4);
}

// The heroes are given out of order, 17 at 9, 2 at 2 and 1 at 5, and must come back as 2, 1, 17.
TEST_F(HomeRulesTest, TheTurntableShowsTheLineUpsHeroesInPositionOrder) {
  lineupOne({{17, 9}, {2, 2}, {1, 5}});
  const HomeLineup l = getHomeLineup(1, playerId);
  ASSERT_EQ(l.heroes.size(), 3u);
  EXPECT_EQ(l.heroes[0].cardId, 2);
  EXPECT_EQ(l.heroes[0].position, 2);
  EXPECT_EQ(l.heroes[1].cardId, 1);
  EXPECT_EQ(l.heroes[2].cardId, 17);
  EXPECT_EQ(l.heroes[2].position, 9);
  EXPECT_EQ(l.heroes[0].name, "阿紫");
  // The number of open places does not cut the list: three heroes are returned although only two
  // are allowed.
  EXPECT_EQ(l.allowed, 2) << "level 1";
  EXPECT_EQ(getFirstLineupCard(1, playerId), 2);
  EXPECT_TRUE(getHomeLineup(0, playerId).heroes.empty()) << "no line-up 0: nothing, and nothing read past it";

  lineupOne({});
  // 0 is the answer for an empty line-up, so a caller must test for it before using it as a card
  // id.
  EXPECT_EQ(getFirstLineupCard(1, playerId), 0);
}

// A stored choice sets skillpoint to skillpointsum (2 becomes 45) and puts the five skill levels
// at 0. A refused sect must leave every one of these columns as it was.
TEST_F(HomeRulesTest, TheSectChoiceStoresTheSectGivesBackThePointsAndClearsTheSkills) {
  struct Case {
    int sect;
    bool stored;
  } cases[] = {{1, true}, {2, true}, {4, true}, {0, false}, {5, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.sect);
    // Set again for each case, so one case's result cannot pass for the next one's. Sect 3 is the
    // starting value and none of the cases chooses it, so a stored choice always shows.
    player().set("menpai", "3").set("menpaiselected", "0").set("skillpoint", "2").set("skillpointsum", "45");
    for (int k = 1; k <= 5; ++k) player().set(textf("skill%ilevel", k), "7");
    player().set("level", "30");
    EXPECT_EQ(choosePlayerSect(c.sect, playerId), c.stored);
    EXPECT_EQ(held().column("menpai"), c.stored ? c.sect : 3);
    EXPECT_EQ(held().column("menpaiselected"), c.stored ? 1 : 0);
    EXPECT_EQ(held().column("skillpoint"), c.stored ? 45 : 2);
    for (int k = 1; k <= 5; ++k) EXPECT_EQ(held().column(textf("skill%ilevel", k).c_str()), c.stored ? 0 : 7);
    EXPECT_EQ(held().column("level"), 30) << "the level is not touched";
  }
}

TEST_F(HomeRulesTest, AChangeOfSectTakesItsChargeWithTheSectOrNothing) {
  // Reads the player's stored count afresh at each call, so it shows what a failed choice left
  // behind.
  auto yuanbao = [this] {
    return DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                          textf("playerid=%i and itemid=1", playerId));
  };
  // One short of the price of 200, so the refusal is tested right at its limit.
  player().set("menpai", "1").grant(ResourceKind::Yuanbao, 199);
  EXPECT_EQ(choosePlayerSect(2, 200, playerId), SectChoice::NotEnoughYuanbao);
  EXPECT_EQ(held().column("menpai"), 1);
  EXPECT_EQ(yuanbao(), 199);
  player().grant(ResourceKind::Yuanbao, 1);
  // The sect cannot be stored: the charge goes back with it.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger nosect before update of menpai on TAaaA begin select raise(abort, 'full'); end"));
  // The trigger aborts the update of menpai although the player can pay. Charge and sect must
  // therefore succeed or be undone together, and the 200 are still there.
  EXPECT_EQ(choosePlayerSect(2, 200, playerId), SectChoice::NotSaved);
  EXPECT_EQ(yuanbao(), 200);
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger nosect"));
  EXPECT_EQ(choosePlayerSect(0, 200, playerId), SectChoice::NotSaved) << "no sect 0";
  EXPECT_EQ(yuanbao(), 200);
  // The balance equals the price exactly, which is enough, and the charge leaves 0.
  EXPECT_EQ(choosePlayerSect(2, 200, playerId), SectChoice::Chosen);
  EXPECT_EQ(held().column("menpai"), 2);
  EXPECT_EQ(yuanbao(), 0);
}

// Two views pay 55 + 65 = 120 points. The reward rises by 10 with each view used, so the remaining
// eighteen bring the day to 3000.
TEST_F(HomeRulesTest, FunFactsCountTheirViewsAndPayMoreForEachOne) {
  QuWenFigures f = getQuWenFigures(playerId);
  EXPECT_EQ(f.used, 0);
  EXPECT_EQ(f.allowance, 20);
  EXPECT_EQ(f.nextReward, 55);
  EXPECT_EQ(rewardQuWenView(playerId), 55);
  EXPECT_EQ(rewardQuWenView(playerId), 65);
  f = getQuWenFigures(playerId);
  EXPECT_EQ(f.used, 2);
  EXPECT_EQ(f.points, 120);
  EXPECT_EQ(held().stock(ResourceKind::Points), 120);
  int total = 120;
  // Begins at 2 because two views are already counted.
  for (int view = 2; view < 20; ++view) total += rewardQuWenView(playerId);
  EXPECT_EQ(total, 3000) << "a full day's twenty views";
  // The next reward is still worked out when no view is left: 55 + 20 * 10 = 255. It is a figure
  // only and does not mean that another view is allowed.
  EXPECT_EQ(getQuWenFigures(playerId).nextReward, 255);
}

// The count is kept in the user settings, under the key read below. Ten takes add 1000 in all, and
// the eleventh is refused without a grant.
TEST_F(HomeRulesTest, FreeYuanbaoTenTimesInTheLifeOfTheInstallation) {
  const int before = held().stock(ResourceKind::Yuanbao);
  for (int i = 0; i < 10; ++i) EXPECT_TRUE(takeFreeYuanbao(playerId));
  EXPECT_FALSE(takeFreeYuanbao(playerId));
  EXPECT_EQ(held().stock(ResourceKind::Yuanbao), before + 1000);
  EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey("FREEYUANBAONUMBER", 0), 10);
}

TEST_F(HomeRulesTest, ClearingTheDataDropsEveryTableAndMarksTheSettingsForANewStart) {
  auto* settings = eng::UserDefault::getInstance();
  settings->setBoolForKey("NEWDATABASEINITKEY", true);
  ASSERT_TRUE(dropTablesAndResetSettings());
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("sqlite_master", "type='table' and name like 'T%'"), 0);
  // The default passed is the opposite of the value expected, so a key that was never written
  // would fail the check. The next line does the same.
  EXPECT_FALSE(settings->getBoolForKey("NEWDATABASEINITKEY", true));
  EXPECT_TRUE(settings->getBoolForKey("DATACLEAREDKEY", false));
  EXPECT_EQ(settings->getIntegerForKey("XINSHOUSTEPKEY", 0), 1);
}

TEST_F(HomeRulesTest, AClearingThatKeepsFailingStopsAfterThreeTriesAndChangesNothing) {
  auto* settings = eng::UserDefault::getInstance();
  settings->setBoolForKey("NEWDATABASEINITKEY", true);
  // Closed after the setup is done, so the clearing cannot drop a single table.
  DataBaseHelper::closeDB();  // every statement now fails
  EXPECT_FALSE(dropTablesAndResetSettings());
  EXPECT_TRUE(settings->getBoolForKey("NEWDATABASEINITKEY", false)) << "the settings stay as they were";
  EXPECT_FALSE(settings->getBoolForKey("DATACLEAREDKEY", false));
  int logged = 0;
  // Adds 1 for each log line with the give-up message. It must appear once for the whole call, not
  // once per try.
  for (const auto& line : host->logLines()) logged += line.text.find("已尝试3次") != std::string::npos;
  EXPECT_EQ(logged, 1);
}

// The trigger lets the points be granted but aborts the count. The view must then return 0 and
// leave both figures as they were, or a player could collect points without using up a view.
TEST_F(HomeRulesTest, AFunFactViewTheSaveRefusesGrantsAndCountsNothing) {
  const QuWenFigures before = getQuWenFigures(playerId);
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger refuse before update of todaycount on TEeeE begin select raise(abort, 'full'); end"));
  EXPECT_EQ(rewardQuWenView(playerId), 0);
  const QuWenFigures after = getQuWenFigures(playerId);
  EXPECT_EQ(after.used, before.used);
  EXPECT_EQ(after.points, before.points);
}

}  // namespace

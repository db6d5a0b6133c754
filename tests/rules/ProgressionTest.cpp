/*
 * Drives experience gains for the player and for heroes, then the line-up and feature rules that
 * depend on the player's level and rebirths. The experience fixtures watch one level-up notice
 * each, and a test adds rows, grants experience and reads the stored level and total back from the
 * table. The thresholds come from the fixture tables unless a test swaps in its own before the
 * grant. Later steps build on the rows left by earlier ones, so the order of the calls within a
 * test matters.
 */
#include "RulesTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/rules/GameDataHelper.h"

namespace {

using rulestest::RulesTest;

// Fixture thresholds: a player of level L reaches L+1 at 100 x L experience;
// a hero of level L at 10 x L.
class PlayerExpTest : public RulesTest {
 protected:
  // The base set-up has to run first; the notice is observed before any grant so that none goes
  // uncounted.
  void SetUp() override {
    RulesTest::SetUp();
    observe("MSGNOTPLAYERLEVELUP");
  }
  long long player(const char* column) { return cell("TAaaA", column, "id=1"); }
};

TEST_F(PlayerExpTest, ThresholdsSkillPointsAndNotice) {
  addPlayer(1, {{"skillpoint", "5"}, {"skillpointsum", "50"}});
  EXPECT_FALSE(GameDataHelper::playerGetExpIsLevelUp(99, 1));
  EXPECT_EQ(player("level"), 1);
  EXPECT_EQ(player("expsum"), 99);
  EXPECT_TRUE(posted("MSGNOTPLAYERLEVELUP").empty());

  // To 350: passes 100, 200, 300 (levels 1, 2, 3) and stops below 400.
  EXPECT_TRUE(GameDataHelper::playerGetExpIsLevelUp(251, 1));
  EXPECT_EQ(player("level"), 4);
  EXPECT_EQ(player("expsum"), 350);
  // Three levels add 10 points each to both columns: 5 + 30 = 35 to spend and 50 + 30 = 80 in the
  // running sum.
  EXPECT_EQ(player("skillpoint"), 35);
  EXPECT_EQ(player("skillpointsum"), 80);
  EXPECT_EQ(posted("MSGNOTPLAYERLEVELUP"), (std::vector<std::string>{"1"}));  // one notice, the old level
}

// The first threshold becomes 100 x 1.5 = 150. A total of 149 falls short and 150 is enough, so a
// threshold counts as passed when it is reached exactly.
TEST_F(PlayerExpTest, RebirthsRaiseThresholds) {
  addPlayer(1, {{"zhuansheng", "2"}});  // thresholds x 1.5
  EXPECT_FALSE(GameDataHelper::playerGetExpIsLevelUp(149, 1));
  EXPECT_TRUE(GameDataHelper::playerGetExpIsLevelUp(1, 1));
  EXPECT_EQ(player("level"), 2);
}

TEST_F(PlayerExpTest, TheCapTrimsTheTotalAndStopsGains) {
  // This table replaces the fixture's with rows up to level 200, since the test starts one level
  // below the cap. The lambda is called on the spot and its text is passed as the table.
  setTable(g_playerlevelupexpcsvhelper, [] {
    std::string t = "ID,SumExp\n";
    for (int l = 1; l <= 200; ++l) t += std::to_string(l) + "," + std::to_string(100 * l) + "\n";
    return t;
  }());
  // 19850 lies below the 19900 that level 199 asks for, so the row is consistent before the large
  // grant.
  addPlayer(1, {{"level", "199"}, {"expsum", "19850"}});
  EXPECT_TRUE(GameDataHelper::playerGetExpIsLevelUp(1000000, 1));
  EXPECT_EQ(player("level"), 200);
  EXPECT_EQ(player("expsum"), 20000);  // the cap's threshold
  EXPECT_FALSE(GameDataHelper::playerGetExpIsLevelUp(500, 1));
  EXPECT_EQ(player("expsum"), 20000);
}

TEST_F(PlayerExpTest, NoPlayerRowIsNoLevelUp) {
  EXPECT_FALSE(GameDataHelper::playerGetExpIsLevelUp(100000, 3));
  EXPECT_TRUE(posted("MSGNOTPLAYERLEVELUP").empty());
}

TEST_F(PlayerExpTest, TotalsPast32BitsAreKept) {
  // Two rebirths put the threshold of level 5 at 1.5 x 2147483647, so a
  // total past the 32-bit range can stand below it.
  setTable(g_playerlevelupexpcsvhelper, "ID,SumExp\n1,1\n2,2\n3,3\n4,4\n5,2147483647\n");
  // The total becomes 2999999000 + 1000 = 3000000000, below 1.5 x 2147483647, about 3221225470, so
  // the level must stay at 5. Narrowing the total or the scaled threshold to 32 bits would break
  // one of the checks.
  addPlayer(1, {{"level", "5"}, {"zhuansheng", "2"}, {"expsum", "2999999000"}});
  EXPECT_FALSE(GameDataHelper::playerGetExpIsLevelUp(1000, 1));
  EXPECT_EQ(player("level"), 5);
  EXPECT_EQ(player("expsum"), 3000000000LL);
}

class HeroExpTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    observe("MSGNOTCARDLEVELUP");
  }
  long long hero(const char* column) { return cell("TBbbB", column, "playerid=1 and cardid=1"); }
};

TEST_F(HeroExpTest, CapIsTheProtagonistsLevel) {
  addPlayer(1, {{"level", "10"}});
  addCard(1, 1, {{"level", "10"}});
  // Hero and player are both level 10, so the hero is already at the cap.
  EXPECT_FALSE(GameDataHelper::cardGetExpIsLevelUp(500, 1, 1));
  EXPECT_EQ(hero("levelexpsum"), 0);  // dropped, nothing written

  exec("update TAaaA set level=30 where id=1");
  exec("update TBbbB set level=5 where cardid=1");
  // The climb ends at the player's level 30 although 100000 would pay for far more; unlike the
  // player's total, a hero's is not trimmed at the cap.
  EXPECT_TRUE(GameDataHelper::cardGetExpIsLevelUp(100000, 1, 1));
  EXPECT_EQ(hero("level"), 30);
  EXPECT_EQ(hero("levelexpsum"), 100000);  // the whole total is kept
  // The notice carries the hero's id and the level before the gain, joined by a dash.
  EXPECT_EQ(posted("MSGNOTCARDLEVELUP"), (std::vector<std::string>{"1-5"}));
}

TEST_F(HeroExpTest, StoredTotalTakesLevelsLaterAndRebirthLiftsTheCap) {
  addPlayer(1, {{"level", "3"}});
  addCard(1, 1, {{"level", "3"}, {"levelexpsum", "45"}});
  // A grant of 0 only asks for the levels to be worked out again. The 45 stored already passes the
  // 30 of level 3, but the player's level 3 holds the hero back.
  EXPECT_FALSE(GameDataHelper::cardGetExpIsLevelUp(0, 1, 1));
  exec("update TAaaA set level=20 where id=1");
  EXPECT_TRUE(GameDataHelper::cardGetExpIsLevelUp(0, 1, 1));  // 30 and 40 passed, 50 not
  EXPECT_EQ(hero("level"), 5);
  EXPECT_EQ(posted("MSGNOTCARDLEVELUP"), (std::vector<std::string>{"1-3"}));

  // The cap counts 200 levels for the rebirth plus the player's present level 1, so the fall from
  // level 20 to 1 does not lower it.
  exec("update TAaaA set level=1, zhuansheng=1 where id=1");  // reborn: cap 201
  EXPECT_TRUE(GameDataHelper::cardGetExpIsLevelUp(1000000, 1, 1));
  EXPECT_EQ(hero("level"), 201);
}

TEST_F(HeroExpTest, NoHeroRowIsNoLevelUp) {
  addPlayer(1, {{"level", "30"}});
  EXPECT_FALSE(GameDataHelper::cardGetExpIsLevelUp(100000, 1, 1));
  EXPECT_TRUE(posted("MSGNOTCARDLEVELUP").empty());
  EXPECT_EQ(rowCount("TBbbB", "1=1"), 0);
}

TEST_F(RulesTest, LineupQueries) {
  addPlayer(1, {{"level", "13"}});
  addCard(1, 1, {{"companyno1", "1"}, {"companyqiju", "7"}});
  addCard(1, 2, {{"companyno1", "2"}});
  addCard(1, 3, {{"companyno1", "4"}});
  addCard(1, 4, {{"companyno1", "4"}});  // a second claim on position 4: the first row holds it
  addCard(2, 1, {{"companyno1", "3"}});  // another player's hero

  // Index 0 of the result is position 1, and 0 marks an empty place. Hero 4's rival claim is
  // dropped here but still counts towards the number placed.
  EXPECT_EQ(GameDataHelper::getZhenRongCardIds(1, 1), (std::vector<int>{1, 2, 0, 3, 0, 0, 0, 0, 0}));
  EXPECT_EQ(GameDataHelper::getZhenRongCardIds(2, 1), std::vector<int>(9, 0));
  EXPECT_TRUE(GameDataHelper::getZhenRongCardIds(0, 1).empty());
  EXPECT_TRUE(GameDataHelper::getZhenRongCardIds(5, 1).empty());
  EXPECT_EQ(GameDataHelper::getZhenWeiCardId(4, 1, 1), 3);
  // Line-up 4 is read from companyqiju, not from a numbered column as line-up 1 is.
  EXPECT_EQ(GameDataHelper::getZhenWeiCardId(7, 4, 1), 1);
  EXPECT_EQ(GameDataHelper::getZhenWeiCardId(7, 1, 1), 0);
  EXPECT_EQ(GameDataHelper::getZhenWeiCardId(1, 5, 1), 0);

  // Level 13 allows 4; four rows stand in line-up 1, so it is full.
  EXPECT_EQ(GameDataHelper::getCanShangZhenShu(1), 4);
  EXPECT_EQ(GameDataHelper::getCanShangZhenZhenWei(1, 1), 0);
  exec("update TBbbB set companyno1=0 where playerid=1 and cardid=4");
  // Three of four heroes remain, on positions 1, 2 and 4, so the lowest gap is 3. The other
  // player's hero on position 3 does not block it.
  EXPECT_EQ(GameDataHelper::getCanShangZhenZhenWei(1, 1), 3);
  EXPECT_EQ(GameDataHelper::getCanShangZhenZhenWei(2, 1), 1);
  EXPECT_EQ(GameDataHelper::getCanShangZhenZhenWei(5, 1), 0);
}

TEST_F(RulesTest, LineupFullByCountBeforePositions) {
  addPlayer(1, {{"level", "1"}});
  addCard(1, 1, {{"companyno2", "1"}});
  addCard(1, 2, {{"companyno2", "5"}});
  EXPECT_EQ(GameDataHelper::getCanShangZhenZhenWei(2, 1), 0);  // two allowed, two placed
  exec("update TAaaA set zhuansheng=1 where id=1");
  EXPECT_EQ(GameDataHelper::getCanShangZhenShu(1), 6);
  // Rebirth raises the allowance from 2 to 6, and positions 1 and 5 are taken, so 2 is the first
  // free one.
  EXPECT_EQ(GameDataHelper::getCanShangZhenZhenWei(2, 1), 2);
  EXPECT_EQ(GameDataHelper::getCanShangZhenShu(9), 2);  // no player row: level 0
}

TEST_F(RulesTest, FeatureGates) {
  addPlayer(1, {{"level", "17"}});
  addPlayer(2, {{"level", "1"}, {"zhuansheng", "1"}});
  EXPECT_FALSE(GameDataHelper::getStatusAccordingToPlayerLevel(18, 1));
  exec("update TAaaA set level=18 where id=1");
  EXPECT_TRUE(GameDataHelper::getStatusAccordingToPlayerLevel(18, 1));
  EXPECT_TRUE(GameDataHelper::getStatusAccordingToPlayerLevel(0, 1));
  EXPECT_TRUE(GameDataHelper::getStatusAccordingToPlayerLevel(120, 2));  // reborn: every gate
  EXPECT_FALSE(GameDataHelper::getStatusAccordingToPlayerLevel(1, 9));   // no player row
  // A missing player counts as level 0, which passes a gate of 0 and fails a gate of 1.
  EXPECT_TRUE(GameDataHelper::getStatusAccordingToPlayerLevel(0, 9));
}

}  // namespace

// The reads behind the VIP panel and the level-up pop-up, on the shipped
// VIP table and a new player's database.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/player/ProgressionRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// Checks the VIP standing, privilege lines, feature codes and level-up values by writing a
// player's figures through player() and calling the read helpers with playerId. The helpers look
// at what is stored at the time of the call, so a standing has to be fetched again after each
// grant.
class ProgressionRulesTest : public support::GameTest {};

TEST_F(ProgressionRulesTest, TheVipStandingNamesTheNextLevelsNeedAndItsFill) {
  VipStanding v = getVipStanding(playerId);
  EXPECT_EQ(v.level, 0);
  EXPECT_EQ(v.nextLevelExp, 100) << "level 1's total need, row 2 of the table";
  EXPECT_FLOAT_EQ(v.fill(), 0.f);
  player().grant(ResourceKind::VipExp, 50);
  EXPECT_FLOAT_EQ(getVipStanding(playerId).fill(), 0.5f);
  // The total is now 1000050, far past the 200000 that level 10 needs, so the level stops at 10.
  player().grant(ResourceKind::VipExp, 1000000);
  v = getVipStanding(playerId);
  EXPECT_EQ(v.level, 10);
  EXPECT_TRUE(v.atTop());
  EXPECT_FLOAT_EQ(v.fill(), 1.f);
}

TEST_F(ProgressionRulesTest, ABarOverANeedOfZeroOrLessIsFullAndNeverPastItsEnds) {
  // The standings are filled in by hand, without the database. 500 of 100 is held to 1 and -10 of
  // 100 to 0; the last case is full at 0 of 100 because level 10 is the top.
  struct Case { int level; int64_t exp, need; float fill; } cases[] = {
      {3, 10, 0, 1.f}, {3, 10, -5, 1.f}, {3, -10, 100, 0.f}, {3, 500, 100, 1.f}, {3, 25, 100, 0.25f}, {10, 0, 100, 1.f},
  };
  for (const Case& c : cases) {
    VipStanding v;
    v.level = c.level;
    v.exp = c.exp;
    v.nextLevelExp = c.need;
    EXPECT_FLOAT_EQ(v.fill(), c.fill) << c.exp << "/" << c.need;
  }
}

TEST_F(ProgressionRulesTest, PrivilegeLinesShowCountsYesNoAndUnlimited) {
  const auto top = getVipPrivilegeLines(10);
  ASSERT_EQ(top.size(), 18u);
  EXPECT_EQ(top[0].text, "升级累计需VIP经验:200000");
  EXPECT_EQ(top[0].colour, VipPrivilegeLine::Orange);
  EXPECT_EQ(top[10].text, "每日购买门派技能点次数:无限次");
  EXPECT_EQ(top[3].text, "主线副本关卡跳过战斗:是");
  EXPECT_EQ(top[3].colour, VipPrivilegeLine::Green);
  const auto first = getVipPrivilegeLines(0);
  EXPECT_EQ(first[1].text, "每日购买体力次数:1");
  EXPECT_EQ(first[3].text, "主线副本关卡跳过战斗:否");
  EXPECT_EQ(first[3].colour, VipPrivilegeLine::Yellow);
  EXPECT_EQ(getVipPrivilegeLines(-3)[0].text, first[0].text) << "a page outside 0..10 shows its nearest level";
}

TEST_F(ProgressionRulesTest, FeatureCodesFollowThePassedLevelsForAPlayerNeverReborn) {
  // The starting level is left out and the reached one included: 4 to 6 yields 6 but not 4, and 2
  // to 3 yields nothing although 2 has a code. 501 and 502 come between the codes of 4 and 6.
  struct Case { int from, to; std::vector<int> codes; } cases[] = {
      {4, 6, {501, 502, 6}},
      {1, 40, {2, 4, 501, 502, 6, 8, 12, 13, 15, 18, 20, 25, 30, 35, 40}},
      {41, 42, {}},
      {2, 3, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(getLevelUpFeatureCodes(c.from, c.to, playerId), c.codes) << c.from << "->" << c.to;
  player().set("zhuansheng", "1");
  EXPECT_TRUE(getLevelUpFeatureCodes(4, 6, playerId).empty());
}

TEST_F(ProgressionRulesTest, ValuesBeforeARiseAreDerivedFromWhatIsStoredAfterIt) {
  player().set("tili", "200").set("skillpoint", "50");
  // Three levels take off 3 * 40 = 120 stamina and 3 * 10 = 30 points.
  const LevelUpValues v = getLevelUpValues(3, 6, playerId);
  EXPECT_EQ(v.staminaBefore, 80);
  EXPECT_EQ(v.staminaAfter, 200);
  EXPECT_EQ(v.pointsBefore, 20);
  EXPECT_EQ(v.pointsAfter, 50);
}

}  // namespace

// Sect skills, skill-point purchases, rebirth and the sect change, on a new
// player's database.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/player/ZhuJueRules.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// Runs the sect skill, point purchase, rebirth and sect change rules on a stored player and checks
// both the returned outcome and what the database holds afterwards. The cases share one player, so
// each loop writes the level, points, yuanbao or purchase counts it depends on before calling the
// rule.
class ZhuJueRulesTest : public support::GameTest {
 protected:
  int yuanbao() {
    return DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                           "playerid=" + std::to_string(playerId) + " and itemid=1");
  }
  // Writes today's purchases and how many are allowed; an allowance of -1 means no limit.
  void setPurchases(int made, int allowance) {
    const std::string cond = "playerid=" + std::to_string(playerId) + " and type=6";
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TEeeE", "todaycount", std::to_string(made), cond));
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TEeeE", "totalcount", std::to_string(allowance), cond));
  }
  // Grants the difference, which may be negative, so the player ends up with exactly count.
  void setYuanbao(int count) { player().grant(ResourceKind::Yuanbao, count - yuanbao()); }
};

TEST_F(ZhuJueRulesTest, LevelCostsRiseEveryThreeLevels) {
  // One level costs 2 + level / 3, rounded down. Ten from 0 cost 2+2+2+3+3+3+4+4+4+5 = 32. A ten
  // of 0 marks a level from which ten steps would pass 500, and is not checked.
  struct Case { int level; int one; int64_t ten; } cases[] = {{0, 2, 32}, {3, 3, 42}, {490, 165, 1665}, {499, 168, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(sectSkillCost(c.level), c.one) << c.level;
    if (c.ten) {
      EXPECT_EQ(sectSkillTenCost(c.level), c.ten) << c.level;
    }
  }
}

TEST_F(ZhuJueRulesTest, RaisesAreRefusedAtTheTopPastItAndWithoutPoints) {
  // A raise by ten is all or nothing. From 491 it would end at 501 and is refused whole, and 31
  // points buy none of the ten levels although nine would cost only 27.
  struct Case { int level, points, levels; SkillRaise want; int levelAfter, pointsAfter; } cases[] = {
      {0, 100, 1, SkillRaise::Raised, 1, 98},
      {0, 100, 10, SkillRaise::Raised, 10, 68},
      {499, 200, 1, SkillRaise::Raised, 500, 32},
      {500, 999, 1, SkillRaise::AtTop, 500, 999},
      {491, 9999, 10, SkillRaise::WouldPassTop, 491, 9999},
      {490, 9999, 10, SkillRaise::Raised, 500, 9999 - 1665},
      {0, 1, 1, SkillRaise::NotEnoughPoints, 0, 1},
      {0, 31, 10, SkillRaise::NotEnoughPoints, 0, 31},
  };
  for (const Case& c : cases) {
    player().set("skill3level", std::to_string(c.level)).set("skillpoint", std::to_string(c.points));
    EXPECT_EQ(raiseSectSkill(3, c.levels, playerId), c.want) << c.level << " +" << c.levels;
    EXPECT_EQ(held().column("skill3level"), c.levelAfter) << c.level << " +" << c.levels;
    EXPECT_EQ(held().column("skillpoint"), c.pointsAfter) << c.level << " +" << c.levels;
  }
}

TEST_F(ZhuJueRulesTest, TheFiguresNameTheSectsSkillsAndAnUnknownSectShowsNone) {
  player().set("menpai", "4").set("skill5level", "10");
  ZhuJueFigures f = getZhuJueFigures(playerId);
  ASSERT_EQ(f.skills.size(), 5u);
  EXPECT_EQ(f.skills[4].name, "凌波微步");
  EXPECT_EQ(f.skills[4].art, "tianlongskill5.png");
  // The figure shown is already multiplied by the level: 10 * 2% = 20%.
  EXPECT_EQ(f.skills[4].description, "增加20%的银两掉落,每升一级增加2%");
  // A sect without an entry falls back to the wudang pictures but keeps its names and descriptions
  // empty.
  player().set("menpai", "9");
  f = getZhuJueFigures(playerId);
  EXPECT_EQ(f.skills[0].art, "wudangskill1.png");
  EXPECT_EQ(f.skills[0].name, "");
  EXPECT_EQ(f.skills[0].description, "");
}

TEST_F(ZhuJueRulesTest, PurchasesCostMoreEachTimeAndOneClickBuysWhatIsAffordable) {
  // The nth purchase of a day costs 150 * n. With 1000 yuanbao one click buys at 150, 300 and 450,
  // and the 100 left do not reach 600. In the fourth case it is the allowance that stops it after
  // 300 + 450, with 4250 still held.
  struct Case { int made, allowance, yuanbao; bool all; PointPurchase want; int bought, yuanbaoAfter, madeAfter; } cases[] = {
      {0, 5, 1000, false, PointPurchase::Bought, 1, 850, 1},
      {1, 5, 1000, false, PointPurchase::Bought, 1, 700, 2},
      {0, 5, 1000, true, PointPurchase::Bought, 3, 100, 3},
      {1, 3, 5000, true, PointPurchase::Bought, 2, 4250, 3},
      {5, 5, 5000, false, PointPurchase::AllowanceUsed, 0, 5000, 5},
      {5, 5, 5000, true, PointPurchase::AllowanceUsed, 0, 5000, 5},
      {0, 5, 149, false, PointPurchase::NotEnoughYuanbao, 0, 149, 0},
      {0, 5, 149, true, PointPurchase::NotEnoughYuanbao, 0, 149, 0},
      // No limit: single purchases are never refused for the count, and one
      // click buys as far as the yuanbao go (150 + ... + 1500 = 8250).
      {40, -1, 8000, false, PointPurchase::Bought, 1, 8000 - 6150, 41},
      {0, -1, 8250, true, PointPurchase::Bought, 10, 0, 10},
  };
  for (const Case& c : cases) {
    setPurchases(c.made, c.allowance);
    setYuanbao(c.yuanbao);
    player().set("skillpoint", "0").set("skillpointsum", "100");
    const PointPurchaseResult r = buySkillPoints(c.all, playerId);
    const std::string what = std::to_string(c.made) + "/" + std::to_string(c.allowance) + " with " +
                             std::to_string(c.yuanbao) + (c.all ? " one-click" : "");
    EXPECT_EQ(r.outcome, c.want) << what;
    EXPECT_EQ(r.bought, c.bought) << what;
    EXPECT_EQ(yuanbao(), c.yuanbaoAfter) << what;
    // Each purchase adds 30 points, both to those that can be spent and to the running sum.
    EXPECT_EQ(held().column("skillpoint"), 30 * c.bought) << what;
    EXPECT_EQ(held().column("skillpointsum"), 100 + 30 * c.bought) << what;
    EXPECT_EQ(getPointOffer(playerId).madeToday, c.madeAfter) << what;
  }
}

TEST_F(ZhuJueRulesTest, TheOfferTextNamesThePriceAndWhatIsLeft) {
  // The sixth purchase would cost 900, and the text still names that price with nothing left. Its
  // 0/5 counts what remains, not what was made.
  setPurchases(5, 5);
  EXPECT_EQ(pointOfferText(getPointOffer(playerId)),
            "少侠，花费900元宝，即可立即获得30技能点（今日剩余次数0/5，提升VIP等级可增加）");
  // Without a limit the part in brackets is dropped.
  setPurchases(2, -1);
  EXPECT_EQ(pointOfferText(getPointOffer(playerId)), "少侠，花费450元宝，即可立即获得30技能点");
}

TEST_F(ZhuJueRulesTest, ARebirthNeedsTheCapAndAtMostAHundredHappen) {
  player().set("level", "199");
  EXPECT_EQ(rebirth(playerId), Rebirth::BelowCap);
  player().set("level", "200").set("expsum", "12345").set("skillpoint", "77");
  EXPECT_EQ(rebirth(playerId), Rebirth::Done);
  EXPECT_EQ(held().column("zhuansheng"), 1);
  EXPECT_EQ(held().column("level"), 1);
  EXPECT_EQ(held().column("expsum"), 0);
  EXPECT_EQ(held().column("skillpoint"), 77) << "points stay";
  // The required level rises with the rebirths made: 200 was enough for the first but is one short
  // for the second.
  player().set("level", "200");
  EXPECT_EQ(rebirth(playerId), Rebirth::BelowCap) << "the next needs level 201";
  // Level 300 is well above the first caps, so that the refusal comes from the hundred rebirths
  // and not from the level.
  player().set("level", "300").set("zhuansheng", "100");
  EXPECT_EQ(rebirth(playerId), Rebirth::NoMoreRebirths);
}

TEST_F(ZhuJueRulesTest, TheSectChangeNeedsTwoHundredYuanbaoAndLeavesTheChargeToTheSectChoice) {
  setYuanbao(199);
  EXPECT_EQ(payForSectChange(playerId), SectChange::NotEnoughYuanbao);
  EXPECT_EQ(yuanbao(), 199);
  setYuanbao(200);
  // The rule only answers whether the player can pay; all 200 yuanbao must still be there
  // afterwards.
  EXPECT_EQ(payForSectChange(playerId), SectChange::Affordable);
  EXPECT_EQ(yuanbao(), 200);
}

TEST_F(ZhuJueRulesTest, APointPurchaseTheSaveRefusesChargesAndCountsNothing) {
  // The stocks are set before the trigger exists, so the preparation itself is not refused.
  setYuanbao(1000);
  setPurchases(0, 5);
  // The trigger aborts only updates of skillpoint. Writes of the yuanbao or the purchase count
  // could still succeed by themselves, so unchanged values below show that the purchase is saved
  // as a whole or not at all.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger refuse before update of skillpoint on TAaaA begin select raise(abort, 'full'); end"));
  const int madeBefore = getPointOffer(playerId).madeToday;
  const PointPurchaseResult r = buySkillPoints(false, playerId);
  EXPECT_EQ(r.outcome, PointPurchase::NotSaved);
  EXPECT_EQ(r.bought, 0);
  EXPECT_EQ(yuanbao(), 1000);
  EXPECT_EQ(held().column("skillpoint"), 0);
  EXPECT_EQ(getPointOffer(playerId).madeToday, madeBefore);
}

}  // namespace

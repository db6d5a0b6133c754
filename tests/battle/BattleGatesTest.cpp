/*
 * Checks the three gates a player meets in a battle: raising the speed, skipping the fight and
 * paying for a revive. The speed and skip rules are called directly with a made-up level check and
 * a small table, so these tests touch no saved player. The fixture tests then go through the
 * database, where the star records decide a skip and the yuanbao row pays for a revive. A refusal
 * text is compared in full, and an empty one goes with a granted tap.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "src/battle/BattleGates.h"
#include "src/battle/BattleModel.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "tests/battle/BattleFixtures.h"
#include "tests/battle/GameFixture.h"

namespace battle {
namespace {

TEST(SpeedGate, EachStepUpWaitsForItsLevelAndTheTopGoesBackToOne) {
  struct Case {
    int current;
    int reachedLevel;  // the protagonist's; 999 stands for a rebirth
    int speed;
    const char* refusal;
  };
  const Case cases[] = {
      {1, 4, 1, "少侠莫急，主角5级就可以开启2倍加速！"},
      {1, 5, 2, ""},
      {2, 11, 2, "少侠莫急，主角12级就可以开启3倍加速！"},  // stays 2, does not fall back
      {2, 12, 3, ""},
      {1, 999, 2, ""},
      {2, 999, 3, ""},
  };
  for (const auto& c : cases) {
    // The rule asks through this predicate for the level it needs. At speed 2 with level 11 it
    // asks for 12, 11 >= 12 is false, so the speed stays 2 and the refusal names 12. 999 passes
    // both thresholds.
    const SpeedTap tap = speedAfterTap(c.current, [&](int level) { return c.reachedLevel >= level; });
    EXPECT_EQ(tap.speed, c.speed) << c.current << " at level " << c.reachedLevel;
    EXPECT_EQ(tap.refusal, c.refusal) << c.current << " at level " << c.reachedLevel;
  }
  // From the top (or a stored speed out of range) no gate is asked.
  for (int current : {3, 0, 4}) {
    // ADD_FAILURE records the failure but does not leave the lambda, so a value must still be
    // returned.
    const SpeedTap tap = speedAfterTap(current, [](int) {
      ADD_FAILURE() << "no gate on the way down";
      return false;
    });
    EXPECT_EQ(tap.speed, 1) << current;
    EXPECT_TRUE(tap.refusal.empty());
  }
}

TEST(SkipGate, VipCellOfExactlyOneOrThreeStarsAndTheRefusalNamesTheLowestLevel) {
  // Index runs one ahead of the VIP level: row 1 is VIP 0 and row 3 is VIP 2. JumpJingying first
  // holds a 1 in row 3, so the elite refusal names VIP2.
  CSVHelper vip;
  ASSERT_TRUE(vip.resolveText(
      "Index,JumpPutong,JumpJingying,JumpRichang,JumpQiju\n"
      "1,0,0,0,0\n"
      "2,1,0,2,0\n"
      "3,1,1,1,0\n"));
  struct Case {
    int vipLevel, levelType, stars;
    bool allowed;
    const char* refusal;
  };
  const Case cases[] = {
      {0, LevelType::MainLine, 0, false, "三星过关或VIP1及以上才可跳过主线副本战斗"},
      {0, LevelType::MainLine, 2, false, "三星过关或VIP1及以上才可跳过主线副本战斗"},
      {0, LevelType::MainLine, 3, true, ""},
      {1, LevelType::MainLine, 0, true, ""},
      {1, LevelType::Elite, 0, false, "三星过关或VIP2及以上才可跳过精英副本战斗"},
      {2, LevelType::Elite, 0, true, ""},
      // A cell of 2 does not open the gate, though the refusal counts it.
      {1, LevelType::Daily, 0, false, "三星过关或VIP1及以上才可跳过四神兽副本战斗"},
      {2, LevelType::Daily, 0, true, ""},
      // A column no level opens names the table's top level.
      {2, LevelType::ChessFloor, 0, false, "三星过关或VIP2及以上才可跳过珍珑棋局副本战斗"},
      {2, LevelType::ChessFloor, 3, true, ""},
      // Modes without a column of their own go by the main line's.
      {0, LevelType::Dungeon, 0, false, "三星过关或VIP1及以上才可跳过主线副本战斗"},
      {0, LevelType::CityDefence, 0, false, "三星过关或VIP1及以上才可跳过主线副本战斗"},
      {1, LevelType::SectConquest, 0, true, ""},
  };
  for (const auto& c : cases) {
    const SkipGate gate = skipGate(vip, c.vipLevel, c.levelType, c.stars);
    EXPECT_EQ(gate.allowed, c.allowed) << c.levelType << " vip " << c.vipLevel << " stars " << c.stars;
    EXPECT_EQ(gate.refusal, c.refusal) << c.levelType << " vip " << c.vipLevel << " stars " << c.stars;
  }
}

class PlayerGates : public test::GameFixture {
 protected:
  // Reads the balance afresh on each call, so a payment shows up as the difference between two
  // calls.
  int yuanbao() {
    return DataBaseHelper::getCellIntDataByConditionString(
        "TDddD", "count", "playerid=" + std::to_string(playerId) + " and itemid=1");
  }
};

TEST_F(PlayerGates, TheSkipReadsTheStarsOfThePlayersRecordOfThatLevelAndKind) {
  // An update adds no row, so the record for level 4 must already exist; reading back 3 proves
  // that it did. The main-line record of the same level still reads 0, which shows that the kind
  // is part of the key.
  exec("update TCccC set stargot=3 where playerid=" + std::to_string(playerId) + " and leveltype=1 and level=4");
  EXPECT_EQ(levelStars(playerId, 4, LevelType::Elite), 3);
  EXPECT_EQ(levelStars(playerId, 4, LevelType::MainLine), 0);
  EXPECT_EQ(levelStars(playerId, 9999, LevelType::Elite), 0) << "no record reads as no stars";
  EXPECT_TRUE(skipGateFor(playerId, 0, 4, LevelType::Elite).allowed);
  EXPECT_FALSE(skipGateFor(playerId, 0, 5, LevelType::Elite).allowed);
}

TEST_F(PlayerGates, AReviveSpendsATokenFirstThenRisingPricesInYuanbao) {
  // A run that has won one revive token.
  test::ObservedBattle run({LevelType::CityDefence, 3, 1});
  run.services.enemy = test::side({{5, test::UnitSpec{}}});
  eng::Random::seedAll(1);
  // The token is won by chance, so the same enemy is set up and struck down until one drops. The
  // fixed seed makes the run repeatable, and the cap of 5000 keeps it from looping forever.
  for (int i = 0; i < 5000 && run.model.freeRevives() == 0; ++i) {
    run.model.setUpEnemyData();
    run.model.changeHpForTarget(5, -999999, false);
  }
  ASSERT_EQ(run.model.freeRevives(), 1);
  GameDataHelper::playerGetResource(ResourceKind::Yuanbao, 0, 1, playerId);
  // 149 is picked to hit both edges: the first paid revive costs 50 and leaves 99, one short of
  // the next price of 100. The update needs an existing yuanbao row, which the check on 149
  // confirms.
  exec("update TDddD set count=149 where itemid=1 and playerid=" + std::to_string(playerId));
  const int start = yuanbao();
  ASSERT_EQ(start, 149);

  struct Step {
    RevivePayment paid;
    int yuanbaoSpent;  // in all, so far
    int nextPrice;
  };
  const Step steps[] = {
      {RevivePayment::Token, 0, 50},              // a token and yuanbao: the token goes
      {RevivePayment::Yuanbao, 50, 100},          // exactly the price is enough
      {RevivePayment::NotEnoughYuanbao, 50, 100}, // 99 of 100: nothing changes
  };
  // The steps share one model and one balance, so their order matters. The balance goes 149, 149,
  // 99, 99, while the price moves only when yuanbao is really paid.
  for (const auto& s : steps) {
    EXPECT_EQ(payForRevive(run.model, playerId), s.paid);
    EXPECT_EQ(start - yuanbao(), s.yuanbaoSpent);
    EXPECT_EQ(run.model.nextRevivePrice(), s.nextPrice);
  }
  EXPECT_EQ(run.model.freeRevives(), 0);
  // The revive paid with the token and the refused one are not counted as bought.
  EXPECT_EQ(run.model.revivesBought(), 1);
}

}  // namespace
}  // namespace battle

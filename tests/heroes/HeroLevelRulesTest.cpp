// Levelling heroes with experience pills, buying pills, and bars.
#include "src/core/CSVHelper.h"
#include "src/heroes/HeroRules.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using namespace GameDataHelper;
using heroes_test::HeroFixture;

// Covers the way from pills to levels: what a pill costs, what it adds, where a hero must stop and
// what its bar shows. Experience is stored as a running total, so tests place a hero at a chosen
// distance from a level by writing levelexpsum relative to the table's sums.
class HeroLevelRulesTest : public HeroFixture {
 protected:
  // The total at which a level is completed: sumExp(29) is what a hero needs to stand at level 30,
  // and sumExp(1) is where level 2 begins.
  int sumExp(int level) { return g_cardlevelupexpcsvhelper->getIntDataByIDandTitle(level, "SumExp"); }
};

// 1 of 3 must give a third, where whole-number division would give 0. A divisor of 0 or less reads
// as full, and results outside 0 to 1 are cut, so 7 of 2 gives 1 and -3 of 10 gives 0.
TEST_F(HeroLevelRulesTest, BarsDivideInFloatingPointAndStayInRange) {
  struct Case { double value, divisor; float fill; } cases[] = {
      {1, 3, 1.f / 3}, {0, 0, 1}, {5, -1, 1}, {7, 2, 1}, {-3, 10, 0}, {299, 304, 299.f / 304},
  };
  for (const Case& c : cases) EXPECT_FLOAT_EQ(barFill(c.value, c.divisor), c.fill) << c.value << "/" << c.divisor;
}

// Without rebirths a hero may rise only while below the player's level: 9 under 10 is open, 10 is
// not. One rebirth opens the gate even for a level 1 player with a hero at 150, and then only the
// cap stops it, as at 201.
TEST_F(HeroLevelRulesTest, TheGateTestsTheFeatureThePlayersLevelAndTheCap) {
  player().card(kHero);
  struct Case { int playerLevel, rebirths, heroLevel; LevelGate want; } cases[] = {
      {3, 0, 1, LevelGate::FeatureClosed}, {10, 0, 10, LevelGate::AtPlayerLevel}, {10, 0, 9, LevelGate::Open},
      {1, 1, 150, LevelGate::Open},        {1, 1, 201, LevelGate::AtCap},
  };
  for (const Case& c : cases) {
    setPlayerLevel(c.playerLevel, c.rebirths);
    player().cardLevel(kHero, c.heroLevel);
    EXPECT_EQ(heroLevelGate(getHeroRecord(kHero, playerId), playerId), c.want) << c.playerLevel << "/" << c.heroLevel;
  }
}

TEST_F(HeroLevelRulesTest, MaxSpendsTheCheapestPillsFirstAndStopsAtTheNeed) {
  player().card(kHero);
  struct Case { long long need; int l1, l2, l3; int l1After, l2After, l3After; PillUse want; bool capped; } cases[] = {
      {4000, 2, 1, 0, 0, 1, 0, PillUse::Levelled, true},   // the second level-1 pill carries it past
      {6000, 2, 1, 0, 0, 1, 0, PillUse::Levelled, true},   // two level-1 pills meet it exactly
      {9000, 2, 1, 5, 0, 0, 5, PillUse::Levelled, true},   // 6000 + 5000 from a level-2 pill
      {20000, 0, 0, 1, 0, 0, 0, PillUse::Levelled, false},  // one 10000 pill is all there is
      {4000, 0, 0, 0, 0, 0, 0, PillUse::NoPills, false},
  };
  for (const Case& c : cases) {
    setPlayerLevel(30);
    // The level goes back to 1 for each row, since the row before may have left the hero at 30.
    player().cardLevel(kHero, 1);
    // Puts the hero exactly c.need short of level 30. With 9000 missing, two level-1 pills give
    // 6000 and one level-2 pill 5000 more, so the level-3 pills stay untouched.
    setCard("levelexpsum", sumExp(29) - c.need);
    setStock(3, c.l1, 1);
    setStock(3, c.l2, 2);
    setStock(3, c.l3, 3);
    EXPECT_EQ(useExperiencePillsToCap(kHero, playerId), c.want) << c.need;
    EXPECT_EQ(stock(3, 1), c.l1After) << c.need;
    EXPECT_EQ(stock(3, 2), c.l2After) << c.need;
    EXPECT_EQ(stock(3, 3), c.l3After) << c.need;
    // Levelled alone does not prove the cap was reached: the single 10000 pill against a need of
    // 20000 also answers Levelled, with the hero still below 30.
    EXPECT_EQ(cardCol("level") == 30, c.capped) << c.need;
  }
}

TEST_F(HeroLevelRulesTest, MaxWithStoredExperienceSpendsNoPill) {
  player().card(kHero);
  setPlayerLevel(20);
  // The stored total already passes what level 20 takes by 5, so the level rises from experience
  // in hand and the three pills must remain.
  setCard("levelexpsum", sumExp(19) + 5);
  setStock(3, 3, 1);
  EXPECT_EQ(useExperiencePillsToCap(kHero, playerId), PillUse::Levelled);
  EXPECT_EQ(cardCol("level"), 20);
  EXPECT_EQ(stock(3, 1), 3);
}

TEST_F(HeroLevelRulesTest, OnePillAddsItsExperienceAndIsTaken) {
  player().card(kHero);
  setPlayerLevel(3);  // below the feature's level: the guide's step uses the pill all the same
  setStock(3, 1, 1);
  EXPECT_EQ(useExperiencePill(1, kHero, playerId), PillUse::Levelled);
  EXPECT_EQ(cardCol("levelexpsum"), 3000);
  EXPECT_EQ(stock(3, 1), 0);
}

// Buying nothing has two answers. At 59 yuanbao not even one level-4 pill can be paid for, so
// quantity 0 reports the lack of yuanbao; at 500 a level-1 pill is affordable and the same 0
// reports that nothing was asked for.
TEST_F(HeroLevelRulesTest, PurchasesNeedTheYuanbaoAndAQuantity) {
  struct Case { int pillLevel, quantity; long long yuanbao; PillPurchase want; long long yuanbaoAfter, pillsAfter; } cases[] = {
      {2, 5, 50, PillPurchase::Bought, 0, 5},
      {2, 5, 49, PillPurchase::NotEnoughYuanbao, 49, 0},
      {4, 0, 59, PillPurchase::NotEnoughYuanbao, 59, 0},  // nothing affordable
      {1, 0, 500, PillPurchase::NothingToBuy, 500, 0},
  };
  for (const Case& c : cases) {
    setStock(1, c.yuanbao);
    // Emptied first, so that the count afterwards is the number bought.
    setStock(3, 0, c.pillLevel);
    EXPECT_EQ(buyExperiencePills(c.pillLevel, c.quantity, playerId), c.want) << c.quantity << "@" << c.yuanbao;
    EXPECT_EQ(stock(1), c.yuanbaoAfter);
    EXPECT_EQ(stock(3, c.pillLevel), c.pillsAfter);
  }
}

// The count is rounded down, so 59 yuanbao buys no level-4 pill and 60 buys one. The hundred holds
// even where 10000 yuanbao might pay for more.
TEST_F(HeroLevelRulesTest, TheMostAffordableIsBoundedByTheYuanbaoAndAHundred) {
  struct Case { int pillLevel; long long yuanbao; int want; } cases[] = {{4, 59, 0}, {4, 60, 1}, {1, 10000, 100}, {3, 99, 4}};
  for (const Case& c : cases) {
    setStock(1, c.yuanbao);
    EXPECT_EQ(affordablePills(c.pillLevel, playerId), c.want) << c.yuanbao;
  }
}

TEST_F(HeroLevelRulesTest, TheExperienceBarShowsTheLevelsShareOrTheTop) {
  player().card(kHero);
  setPlayerLevel(50);
  player().cardLevel(kHero, 2);
  // The bar counts from the start of the current level, not from zero: 208 above sumExp(1) is half
  // of the 416 that level 2 takes.
  setCard("levelexpsum", sumExp(1) + 208);
  HeroExperienceBar bar = getExperienceBar(getHeroRecord(kHero, playerId), playerId);
  EXPECT_EQ(bar.text, "208/416");
  EXPECT_FLOAT_EQ(bar.fill, 0.5f);
  player().cardLevel(kHero, 200);
  bar = getExperienceBar(getHeroRecord(kHero, playerId), playerId);
  EXPECT_EQ(bar.text, "已升至最高等级");
  EXPECT_FLOAT_EQ(bar.fill, 1);
}

// A hero held at the protagonist's level keeps its surplus experience, but
// its bar reads full, never more than the level needs ("1744/664").
TEST_F(HeroLevelRulesTest, AHeroHeldAtTheProtagonistsLevelReadsAFullBar) {
  struct Case { int surplus; const char* text; float fill; } cases[] = {
      {0, "0/664", 0}, {332, "332/664", 0.5f}, {664, "664/664", 1}, {1744, "664/664", 1}, {-50, "0/664", 0}};
  player().card(kHero);
  setPlayerLevel(4);
  player().cardLevel(kHero, 4);
  for (const Case& c : cases) {
    // The surplus is measured from the start of level 4. 1744 is cut to the level's 664 and -50 to
    // 0, in the text as well as in the fill.
    setCard("levelexpsum", sumExp(3) + c.surplus);
    const HeroExperienceBar bar = getExperienceBar(getHeroRecord(kHero, playerId), playerId);
    EXPECT_EQ(bar.text, c.text) << c.surplus;
    EXPECT_FLOAT_EQ(bar.fill, c.fill) << c.surplus;
  }
  // Compares with the last row's -50, so this expectation changes with the table.
  EXPECT_EQ(cardCol("levelexpsum"), sumExp(3) - 50) << "the stored experience is not touched";
}

TEST_F(HeroLevelRulesTest, APillPurchaseTheSaveRefusesChargesNothing) {
  setStock(ResourceKind::Yuanbao, 1000);
  // The trigger aborts any update of the yuanbao count, which makes the charge itself fail. It
  // must come after setStock, whose own write to that row it would refuse as well. Pill rows stay
  // writable, so an unchanged pill count shows that none are handed out when the charge is not
  // saved.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger refuse before update of count on TDddD when old.itemid=1 begin select raise(abort, 'full'); end"));
  const long long pills = stock(ResourceKind::ExpPill, 1);
  EXPECT_EQ(buyExperiencePills(1, 2, playerId), PillPurchase::NotSaved);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), 1000);
  EXPECT_EQ(stock(ResourceKind::ExpPill, 1), pills);
}

}  // namespace

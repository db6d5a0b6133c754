// Grade-up and star-up of a hero.
#include "src/heroes/HeroRules.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using namespace GameDataHelper;
using heroes_test::HeroFixture;

// Checks that a grade or star step charges exactly its price, and that a refused one leaves the
// hero and the stock as they were. The player starts at level 30, where both features are open;
// tests of the opening levels set their own.
class HeroGradeStarRulesTest : public HeroFixture {
 protected:
  void SetUp() override {
    HeroFixture::SetUp();
    player().card(kHero, 1);
    setPlayerLevel(30);
  }
  // Exactly the materials of the step from `grade`, and `silver`.
  void stockFor(int grade, int pills, int gems, long long silver) {
    setCard("pinjie", grade);
    setStock(4, pills);
    // Gems are stocked at the grade the step leads to, so a step from 19 needs gems of level 20.
    for (int kind = 5; kind <= 7; ++kind) setStock(kind, gems, grade + 1);
    setStock(2, silver);
  }
};

TEST_F(HeroGradeStarRulesTest, AGradeStepChargesItsRowAtTheGradeReached) {
  struct Case { int grade, pills, gems; long long silver; } cases[] = {
      {0, 10, 3, 10000}, {1, 19, 3, 20000}, {19, 523, 12, 200000},
  };
  // Each row stocks the exact price, so every stock checked must end at 0; a step that charged too
  // little would leave a remainder. The step is read before the raise because the raise moves the
  // hero on to the next row.
  for (const Case& c : cases) {
    stockFor(c.grade, c.pills, c.gems, c.silver);
    const GradeStep step = getGradeStep(getHeroRecord(kHero, playerId), playerId);
    EXPECT_TRUE(step.materialsReady) << c.grade;
    EXPECT_EQ(step.silver, c.silver) << c.grade;
    EXPECT_EQ(raiseHeroGrade(kHero, playerId), GradeUp::Raised) << c.grade;
    EXPECT_EQ(cardCol("pinjie"), c.grade + 1);
    EXPECT_EQ(stock(2), 0) << c.grade;
    EXPECT_EQ(stock(4), 0) << c.grade;
    for (int kind = 5; kind <= 7; ++kind) EXPECT_EQ(stock(kind, c.grade + 1), 0) << c.grade << " kind " << kind;
  }
  // The last row raised the hero from 19 to 20, which is why the top is tested here without
  // further set-up.
  EXPECT_EQ(raiseHeroGrade(kHero, playerId), GradeUp::AtTop);
  EXPECT_EQ(getGradeStep(getHeroRecord(kHero, playerId), playerId).row, 20) << "the table is never read past row 20";
}

// Each row misses one condition only: the player's level, one gem of three, one pill of ten, or
// one silver of 10000. The other amounts are sufficient, so the answer names the condition that
// failed.
TEST_F(HeroGradeStarRulesTest, AGradeStepIsRefusedWithoutChangingAnything) {
  struct Case { int playerLevel, pills, gems; long long silver; GradeUp want; } cases[] = {
      {4, 10, 3, 10000, GradeUp::FeatureClosed},
      {30, 10, 2, 10000, GradeUp::MaterialsShort},
      {30, 9, 3, 10000, GradeUp::MaterialsShort},
      {30, 10, 3, 9999, GradeUp::NotEnoughSilver},
  };
  for (const Case& c : cases) {
    setPlayerLevel(c.playerLevel);
    stockFor(0, c.pills, c.gems, c.silver);
    EXPECT_EQ(raiseHeroGrade(kHero, playerId), c.want) << c.pills << "/" << c.gems << "/" << c.silver;
    EXPECT_EQ(cardCol("pinjie"), 0);
    EXPECT_EQ(stock(2), c.silver);
    EXPECT_EQ(stock(4), c.pills);
  }
}

// With 30 own and 25 universal fragments against 50, the hero's 30 go first and 20 universal ones
// follow, leaving 0 and 5. When both together fall short, as 20 and 10 do, both end at 0 and the
// rest of the need is dropped.
TEST_F(HeroGradeStarRulesTest, FragmentsComeFromTheHeroFirstAndNeverGoBelowNothing) {
  struct Case { int own, universal, need, ownAfter, universalAfter; } cases[] = {
      {30, 25, 50, 0, 5}, {60, 25, 50, 10, 25}, {50, 7, 50, 0, 7}, {0, 10, 50, 0, 0}, {20, 10, 50, 0, 0}, {5, 5, 0, 5, 5},
  };
  for (const Case& c : cases) {
    const FragmentSplit s = payFragments(c.own, c.universal, c.need);
    EXPECT_EQ(s.own, c.ownAfter) << c.own << "+" << c.universal << "/" << c.need;
    EXPECT_EQ(s.universal, c.universalAfter) << c.own << "+" << c.universal << "/" << c.need;
  }
}

// A star's need is the next cumulative total less its own: at aptitude 95, star 2 needs 55 - 40 =
// 15. From star 7 on there is no next step and the need is 0, also for a star beyond the table
// such as 9.
TEST_F(HeroGradeStarRulesTest, TheStarTableGivesTheDifferenceOfCumulativeRows) {
  struct Case { int star, colour, need; } cases[] = {{1, 80, 5}, {2, 95, 15}, {6, 100, 130}, {7, 100, 0}, {9, 80, 0}};
  for (const Case& c : cases) EXPECT_EQ(starFragmentsNeeded(c.star, c.colour), c.need) << c.star << "@" << c.colour;
}

TEST_F(HeroGradeStarRulesTest, AStarStepChargesSilverAndFragmentsAndCountsTheAchievement) {
  // Level 11 is enough for star steps; the refusal test below shows 10 still closed.
  player().set("level", "11");
  setCard("starlevel", 2);  // aptitude 95: 40 to 55, need 15
  setCard("suipian", 10);
  // Of the 15 needed, 10 are the hero's own and 5 come from these 8, which leaves 3.
  setStock(13, 8);
  setStock(2, 30000);
  // Read before the raise, because the check is on the increase of one and not on a fixed count.
  const long long before = DataBaseHelper::getCellIntDataByConditionString(
      "TGggG", "finishnumber", core::textf("playerid=%i and type=15", playerId));
  EXPECT_EQ(raiseHeroStar(kHero, playerId), StarUp::Raised);
  EXPECT_EQ(cardCol("starlevel"), 3);
  EXPECT_EQ(cardCol("suipian"), 0);
  EXPECT_EQ(stock(13), 3);
  EXPECT_EQ(stock(2), 0);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TGggG", "finishnumber",
                                                            core::textf("playerid=%i and type=15", playerId)),
            before + 1);
}

// The third row holds 10 + 4 = 14 of the 15 fragments needed, and the fourth has the fragments but
// 29999 of the 30000 silver.
TEST_F(HeroGradeStarRulesTest, StarStepsAreRefusedAtTheTopShortOrClosed) {
  struct Case { int playerLevel, star, own, universal; long long silver; StarUp want; } cases[] = {
      {10, 2, 50, 0, 100000, StarUp::FeatureClosed}, {11, 7, 500, 0, 1000000, StarUp::AtTop},
      {11, 2, 10, 4, 100000, StarUp::FragmentsShort}, {11, 2, 15, 0, 29999, StarUp::NotEnoughSilver},
  };
  for (const Case& c : cases) {
    player().set("level", std::to_string(c.playerLevel));
    setCard("starlevel", c.star);
    setCard("suipian", c.own);
    setStock(13, c.universal);
    setStock(2, c.silver);
    EXPECT_EQ(raiseHeroStar(kHero, playerId), c.want) << c.star << " " << c.own;
    EXPECT_EQ(cardCol("starlevel"), c.star);
    EXPECT_EQ(cardCol("suipian"), c.own);
    EXPECT_EQ(stock(2), c.silver);
  }
}

TEST_F(HeroGradeStarRulesTest, TheGuidesStarIsGivenWithTooFewFragmentsAndLeavesNoDebt) {
  player().set("level", "1");
  setCard("starlevel", 4);  // aptitude 95: 90 to 145, need 55
  setCard("suipian", 0);
  setStock(13, 10);
  // The last argument lets the step through although level 1 is below the opening level and only
  // 10 of 55 fragments are held. The 10 are taken and the stock stops at 0, not at -45.
  EXPECT_EQ(raiseHeroStar(kHero, playerId, true), StarUp::Raised);
  EXPECT_EQ(cardCol("starlevel"), 5);
  EXPECT_EQ(cardCol("suipian"), 0);
  EXPECT_EQ(stock(13), 0);
  EXPECT_EQ(stock(2), 0);
}

// Own and universal fragments count together: (6 + 3) / 15 fills 0.6 of the bar. At the top the
// need is 0, and the bar reads full instead of dividing by it.
TEST_F(HeroGradeStarRulesTest, TheStarBarFillsByTheShareHeld) {
  setCard("starlevel", 2);
  setCard("suipian", 6);
  setStock(13, 3);
  StarStep s = getStarStep(getHeroRecord(kHero, playerId));
  EXPECT_EQ(s.need, 15);
  EXPECT_FALSE(s.enough);
  EXPECT_FLOAT_EQ(s.fill, 0.6f);
  setCard("starlevel", 7);
  s = getStarStep(getHeroRecord(kHero, playerId));
  EXPECT_TRUE(s.atTop);
  EXPECT_EQ(s.silver, 0);
  EXPECT_FLOAT_EQ(s.fill, 1);
}

}  // namespace

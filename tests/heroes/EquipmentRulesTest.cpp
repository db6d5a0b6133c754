// Enhancing and grading a hero's equipment.
#include "src/heroes/EquipmentRules.h"
#include "tests/heroes/HeroFixture.h"

namespace {

using namespace GameDataHelper;
using heroes_test::HeroFixture;

// Runs the enhancing and grading rules against the piece rows and stock in the database. Each test
// writes the levels, grades and stocks it needs, calls one rule, then reads back both the result
// and what was charged. The case tables run inside one test, so a row inherits whatever the row
// before it left unless the loop writes it again.
class EquipmentRulesTest : public HeroFixture {
 protected:
  // The base set-up comes first, since the lines after it already write to the player it prepares.
  void SetUp() override {
    HeroFixture::SetUp();
    player().card(kHero, 1);
    setPlayerLevel(40);
  }
};

// The target is the smaller of the hero's level and ten times the next grade. For a hero at 35,
// grade 2 gives 10 x 3 = 30 and holds the piece back, while grade 3 gives 40 and the hero's 35
// decides.
TEST_F(EquipmentRulesTest, TheTargetIsTheHerosLevelOrTenTimesTheNextGrade) {
  struct Case { int heroLevel, grade, target; } cases[] = {
      {35, 2, 30}, {35, 3, 35}, {35, 20, 35}, {10, 0, 10}, {200, 19, 200}, {200, 18, 190}, {0, 0, 0},
      // Grade 19 still caps at 200 above it; only the top grade follows the hero.
      {250, 19, 200}, {201, 19, 200}, {250, 20, 250},
  };
  for (const Case& c : cases) EXPECT_EQ(equipmentTarget(c.heroLevel, c.grade), c.target) << c.heroLevel << "/" << c.grade;
}

TEST_F(EquipmentRulesTest, OnePieceRisesAsFarAsTheSilverPaysOrSaysWhyNot) {
  // Weapon steps cost 20, 25, 30, ... (ZhuangBeiQiangHuaCost "Wu").
  struct Case { int heroLevel, level, grade; long long silver; Enhance want; int levelAfter; long long silverAfter; } cases[] = {
      {2, 0, 0, 45, Enhance::Raised, 2, 0},            // exactly the cost of both steps
      {2, 0, 0, 44, Enhance::Raised, 1, 24},           // one step of two
      {2, 0, 0, 19, Enhance::NotEnoughSilver, 0, 19},
      {2, 2, 0, 1000, Enhance::AtHeroLevel, 2, 1000},
      {35, 30, 2, 100000, Enhance::AtGradeLimit, 30, 100000},
      {10, 10, 0, 1000, Enhance::AtHeroLevel, 10, 1000},  // both limits equal: the hero's level names it
  };
  // Raised means at least one step was paid, not that the target was reached: 44 silver pays 20,
  // and the 24 left cannot pay the next 25, so the piece stops at level 1. NotEnoughSilver is kept
  // for the case where not even the first step is paid.
  for (const Case& c : cases) {
    player().cardLevel(kHero, c.heroLevel);
    setPiece(1, "level", c.level);
    setPiece(1, "pinjie", c.grade);
    setStock(2, c.silver);
    EXPECT_EQ(enhanceEquipment(kHero, 1, playerId), c.want) << c.level << " with " << c.silver;
    EXPECT_EQ(piece(1, "level"), c.levelAfter) << c.level << " with " << c.silver;
    EXPECT_EQ(stock(2), c.silverAfter) << c.level << " with " << c.silver;
  }
}

// Slots are served in order, weapon first. With 63 silver the weapon takes 45 and the hat's first
// step the last 18. With 44 the weapon stops at level 1 with 24 left, and the hat stays at 0
// although its first step costs only 18: the first shortfall ends the whole run.
TEST_F(EquipmentRulesTest, FourPiecesStopAtTheFirstShortfall) {
  player().cardLevel(kHero, 2);
  // Weapon 0 to 2 costs 20 + 25; the hat's first step 18.
  struct Case { long long silver; int weapon, hat, clothes, shoes; Enhance want; long long left; } cases[] = {
      {63, 2, 1, 0, 0, Enhance::Raised, 0},
      {44, 1, 0, 0, 0, Enhance::Raised, 24},
      {19, 0, 0, 0, 0, Enhance::NotEnoughSilver, 19},
      {100000, 2, 2, 2, 2, Enhance::Raised, 100000 - 45 - 41 - 43 - 38},
  };
  for (const Case& c : cases) {
    // Without this reset a row would start from the levels the row before it bought and pay for
    // fewer steps.
    for (int s = 1; s <= 4; ++s) setPiece(s, "level", 0);
    setStock(2, c.silver);
    EXPECT_EQ(enhanceAllEquipment(kHero, playerId), c.want) << c.silver;
    EXPECT_EQ(piece(1, "level"), c.weapon) << c.silver;
    EXPECT_EQ(piece(2, "level"), c.hat) << c.silver;
    EXPECT_EQ(piece(3, "level"), c.clothes) << c.silver;
    EXPECT_EQ(piece(4, "level"), c.shoes) << c.silver;
    EXPECT_EQ(stock(2), c.left) << c.silver;
  }
  // Relies on the last row having brought all four pieces to the hero's level 2, so that row must
  // stay last.
  EXPECT_EQ(enhanceAllEquipment(kHero, playerId), Enhance::AllAtTarget);
}

TEST_F(EquipmentRulesTest, AGradeStepTakesSilverScrollsAndGemsOfTheNextGrade) {
  setStock(2, 10000);
  setStock(8, 2, 1);  // weapon: attack scrolls and gems
  setStock(5, 2, 1);
  EXPECT_EQ(gradeEquipment(kHero, 1, playerId), EquipmentGradeUp::Raised);
  EXPECT_EQ(piece(1, "pinjie"), 1);
  EXPECT_EQ(stock(2), 0);
  EXPECT_EQ(stock(8, 1), 0);
  EXPECT_EQ(stock(5, 1), 0);
  // The first step used up silver and materials alike, so this answer also shows that missing
  // materials are reported ahead of missing silver.
  EXPECT_EQ(gradeEquipment(kHero, 1, playerId), EquipmentGradeUp::MaterialsShort);
  // Materials are stocked by the grade they lead to: level 1 served the step from 0 to 1, and the
  // step from 1 to 2 needs level 2.
  setStock(8, 2, 2);
  setStock(5, 2, 2);
  setStock(2, 19999);
  EXPECT_EQ(gradeEquipment(kHero, 1, playerId), EquipmentGradeUp::NotEnoughSilver);
  setPiece(1, "pinjie", 20);
  EXPECT_EQ(gradeEquipment(kHero, 1, playerId), EquipmentGradeUp::AtTop);
}

// Each slot grades with its own kind of scroll and gem: the hat and the
// shoes with life, the robe with defence, the weapon with attack.
TEST_F(EquipmentRulesTest, EachSlotGradesWithItsOwnScrollsAndGems) {
  struct Case { int slot, scroll, gem, wrongScroll, wrongGem; } cases[] = {
      {1, ResourceKind::AttackScroll, ResourceKind::AttackGem, ResourceKind::LifeScroll, ResourceKind::LifeGem},
      {2, ResourceKind::LifeScroll, ResourceKind::LifeGem, ResourceKind::DefenceScroll, ResourceKind::DefenceGem},
      {3, ResourceKind::DefenceScroll, ResourceKind::DefenceGem, ResourceKind::LifeScroll, ResourceKind::LifeGem},
      {4, ResourceKind::LifeScroll, ResourceKind::LifeGem, ResourceKind::AttackScroll, ResourceKind::AttackGem},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(scrollKindOf(c.slot), c.scroll);
    EXPECT_EQ(gemKindOf(c.slot), c.gem);
    // Silver is filled up first so that the refusal below can only come from the kinds of
    // material. It is set again for each slot because a raised grade spends it.
    setStock(2, 10000);
    setStock(c.wrongScroll, 2, 1);
    setStock(c.wrongGem, 2, 1);
    EXPECT_EQ(gradeEquipment(kHero, c.slot, playerId), EquipmentGradeUp::MaterialsShort) << "another slot's kinds";
    // Slot 1's wrong kinds are the right ones for slot 2. Left in stock, they would let slot 2
    // grade at the call that must be refused.
    setStock(c.wrongScroll, 0, 1);
    setStock(c.wrongGem, 0, 1);
    setStock(c.scroll, 2, 1);
    setStock(c.gem, 2, 1);
    EXPECT_EQ(gradeEquipment(kHero, c.slot, playerId), EquipmentGradeUp::Raised);
    EXPECT_EQ(stock(c.scroll, 1), 0);
    EXPECT_EQ(stock(c.gem, 1), 0);
  }
}

}  // namespace

/*
 * Holds the battle arithmetic to worked numbers: base and critical damage, effect amounts and the
 * screen points of the grid. The functions are called directly, with no model or services behind
 * them. The order of calls matters in one place: effectAmount can write back to the damage figure
 * it is given, so a later call may start from a smaller one.
 */
#include <gtest/gtest.h>

#include "src/battle/BattleFormulas.h"

namespace battle {
namespace {

struct DamageCase {
  int64_t act, def, actlv, deflv, expected;
};

TEST(BaseDamage, FollowsTheFormulaAndItsFloor) {
  // The figures fit (act - 0.6 * def), changed by 1 percent per level of difference: (1000 - 300)
  // * 1.05 = 735. The floor is 15 percent of act, so 1000 against 1500 gives 150 and not 100. A
  // negative act counts by its size, and fractions are dropped: 624.33 becomes 624.
  const DamageCase cases[] = {
      {1000, 500, 10, 5, 735},    {1000, 500, 5, 5, 700},    {2000, 1000, 25, 5, 1680},
      {1000, 0, 0, 0, 1000},      {1000, 1000, 0, 0, 400},   {1000, 1500, 0, 0, 150},
      {600, 1000, 0, 0, 90},      {1000, 500, 0, 150, 150},  {1000, 5000, 0, 300, 150},
      {0, 100, 5, 5, 0},          {-1000, 500, 10, 5, 735},  {987, 654, 12, 7, 624},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(calculateShangHai(c.act, c.def, c.actlv, c.deflv), c.expected)
        << c.act << " " << c.def << " " << c.actlv << " " << c.deflv;
  }
}

TEST(CriticalDamage, MultipliesByPercentTruncated) {
  EXPECT_EQ(criticalDamage(1000, 150), 1500);
  // 333 * 1.5 is 499.5, and the half is cut off, not rounded up.
  EXPECT_EQ(criticalDamage(333, 150), 499);
  EXPECT_EQ(criticalDamage(1000, 0), 0);
}

// The level bonus l is a flat addition, not more percent: 500 + 7.5 gives 507. Hero second effects
// leave it out, and so do some kinds even as a first effect, such as RageGain and AttackDown. An
// unknown kind yields 0.
TEST(EffectAmount, ColumnsDifferByEffectAndSource) {
  BattleUnitRecord t;
  t[UnitKey::act] = 1000;
  t[UnitKey::def] = 400;
  t[UnitKey::hpmax] = 8000;
  t[UnitKey::hitdouble] = 150;
  struct Case {
    int type, value;
    float l;
    EffectSource src;
    int64_t expected;
  };
  const Case cases[] = {
      {Effect::Heal, 50, 7.5f, EffectSource::HeroFirst, 507},
      {Effect::Heal, 50, 7.5f, EffectSource::HeroSecond, 500},
      {Effect::ExtraDamage, 30, 2.f, EffectSource::HeroFirst, 1302},   // D itself plus the share
      {Effect::ExtraDamage, 30, 0.f, EffectSource::ManualFirst, 1300},
      {Effect::ExtraDamage, 30, 2.f, EffectSource::HeroSecond, 300},   // the share only
      {Effect::RageGain, 40, 9.f, EffectSource::HeroFirst, 40},
      {Effect::AttackUp, 10, 0.f, EffectSource::ManualSecond, 100},
      {Effect::DefenceDown, 25, 1.f, EffectSource::HeroFirst, 101},
      {Effect::CritMultiplierUp, 20, 9.f, EffectSource::HeroFirst, 30},  // never takes the bonus
      {Effect::ReductionUp, 30, 2.6f, EffectSource::HeroFirst, 32},
      {Effect::ReductionUp, 30, 2.6f, EffectSource::HeroSecond, 30},
      {Effect::HealShare, 10, 0.f, EffectSource::HeroFirst, 800},
      {Effect::AttackDown, 10, 5.f, EffectSource::HeroFirst, 100},
      {Effect::Poison, 5, 0.f, EffectSource::ManualSecond, 400},
      {99, 50, 0.f, EffectSource::HeroFirst, 0},
  };
  for (const auto& c : cases) {
    // Renewed for each case so that no case can affect the next.
    int64_t d = 1000;
    EXPECT_EQ(effectAmount(c.type, c.value, d, c.l, t, c.src), c.expected) << "kind " << c.type;
    EXPECT_EQ(d, 1000) << "kind " << c.type << " must leave the damage figure alone";
  }
}

TEST(EffectAmount, PercentDamageOfAFirstEffectShrinksTheFigureTargetByTarget) {
  BattleUnitRecord t;
  int64_t d = 1000;
  // The same variable goes into each call, and each halves what the one before left.
  EXPECT_EQ(effectAmount(Effect::PercentDamage, 50, d, 0.f, t, EffectSource::HeroFirst), 500);
  EXPECT_EQ(effectAmount(Effect::PercentDamage, 50, d, 0.f, t, EffectSource::HeroFirst), 250);
  EXPECT_EQ(effectAmount(Effect::PercentDamage, 50, d, 0.f, t, EffectSource::HeroFirst), 125);
  EXPECT_EQ(d, 125);
  // A second effect works from what the first left and changes it no more.
  EXPECT_EQ(effectAmount(Effect::ExtraDamage, 100, d, 0.f, t, EffectSource::HeroSecond), 125);
  // Half of 125 is 62.5, cut to 62.
  EXPECT_EQ(effectAmount(Effect::PercentDamage, 50, d, 0.f, t, EffectSource::HeroSecond), 62);
  EXPECT_EQ(d, 125);
}

TEST(Grid, CellsLieOnThePerspectiveGrid) {
  // Both sides share the middle column at x = 320. Columns lie 180 apart in the player's front row
  // and 220 in the back, but narrow from 180 to 140 on the enemy's side, which gives the
  // perspective. Positions 1 to 3 are the row nearest the other side.
  const int px[] = {140, 320, 500, 120, 320, 520, 100, 320, 540};
  const int py[] = {316, 316, 316, 176, 176, 176, 36, 36, 36};
  const int ex[] = {140, 320, 500, 160, 320, 480, 180, 320, 460};
  const int ey[] = {616, 616, 616, 736, 736, 736, 856, 856, 856};
  for (int p = 1; p <= 9; ++p) {
    const auto m = getTargetPosPointPos(p, true);
    const auto e = getTargetPosPointPos(p, false);
    EXPECT_FLOAT_EQ(m.x, px[p - 1]) << p;
    EXPECT_FLOAT_EQ(m.y, py[p - 1]) << p;
    EXPECT_FLOAT_EQ(e.x, ex[p - 1]) << p;
    EXPECT_FLOAT_EQ(e.y, ey[p - 1]) << p;
  }
}

}  // namespace
}  // namespace battle

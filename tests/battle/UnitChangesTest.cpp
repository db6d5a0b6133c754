/*
 * Checks the calls that change one unit: hit points, rage, attributes, status and the effects
 * built on them. The tests write start values straight into the model, make the change, then read
 * the record for the result and the recorder's lines for what an observer was told. The bool
 * returned by the hit point and effect calls means that this very change felled the unit. A fresh
 * Duel for each table row keeps a fallen unit or an old line from reaching the next one.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "tests/battle/BattleFixtures.h"

namespace battle {
namespace {
using test::side;
using test::UnitSpec;

struct Duel : test::ObservedBattle {
  explicit Duel(BattleConfig cfg = {}) : ObservedBattle(cfg) {
    model.setUpSide(true, side({{1, UnitSpec{}}, {2, UnitSpec{}}}));
    model.setUpSide(false, side({{1, UnitSpec{}}, {5, UnitSpec{}}}));
  }
};

TEST(HitPoints, DamageReductionCutsTheBlowButNeverHeals) {
  struct Case {
    int64_t mianshang, delta, expectedHp, shownReduction;
  };
  const Case cases[] = {
      {0, -1000, 4000, -1},  // no badge without a reduction
      {50, -1000, 4500, 500},
      {100, -1000, 5000, 1000},
      {150, -1000, 5000, 1500},  // more than all of it still leaves no damage
  };
  for (const auto& c : cases) {
    Duel d;
    // At 50 the blow of 1000 loses 500 and leaves 4500; at 150 the badge shows 1500, but the
    // damage stops at 0 instead of turning into healing.
    d.model.set(1, false, UnitKey::mianshang, c.mianshang);
    d.model.set(1, false, UnitKey::hp, 5000);
    EXPECT_FALSE(d.model.changeHpForTarget(1, c.delta, false));
    EXPECT_EQ(d.model.get(1, false, UnitKey::hp), c.expectedHp) << c.mianshang;
    EXPECT_EQ(d.rec.has("reduce e1 " + std::to_string(c.shownReduction)), c.shownReduction >= 0) << c.mianshang;
  }
}

TEST(HitPoints, AUnitFallsExactlyOnceAndHealingStopsAtTheMaximum) {
  Duel d;
  EXPECT_TRUE(d.model.changeHpForTarget(1, -999999, false));
  EXPECT_EQ(d.model.get(1, false, UnitKey::hp), 0);
  // A unit at 0 is already down: the second blow returns false and adds neither a kill nor a line,
  // as the two counts of 1 show.
  EXPECT_FALSE(d.model.changeHpForTarget(1, -10, false));
  EXPECT_EQ(d.services.kills, 1);
  EXPECT_EQ(std::count(d.rec.lines.begin(), d.rec.lines.end(), "fell e1"), 1);

  d.model.set(1, true, UnitKey::hp, 4900);
  EXPECT_FALSE(d.model.changeHpForTarget(1, 500, true));
  // 4900 + 500 is held to the maximum of 5000.
  EXPECT_EQ(d.model.get(1, true, UnitKey::hp), 5000);

  // The player's fallen count drives the stars; chess floors also report
  // the fallen hero.
  Duel chess({LevelType::ChessFloor, 3, 1});
  chess.model.set(2, true, UnitKey::cardid, 44);
  EXPECT_TRUE(chess.model.changeHpForTarget(2, -6000, true));
  EXPECT_EQ(chess.model.myDeadCount(), 1);
  EXPECT_EQ(chess.services.chessFallen, std::vector<int>{44});
}

TEST(HitPoints, TheFallenFigureIsGoneAfterItsShrinkAndThenTakesNoHits) {
  Duel d;
  d.model.changeHpForTarget(5, -999999, false);
  EXPECT_TRUE(d.model.hasFigure(5, false));
  // Falling and leaving are apart: hit points are 0 at once, but the figure goes after 0.6 x 0.75
  // = 0.45 s. The extra 1e-6 steps past that moment.
  d.model.advance(0.6 * 0.75 + 1e-6);
  EXPECT_FALSE(d.model.hasFigure(5, false));
  EXPECT_TRUE(d.rec.has("gone e5"));
  // A blow on a figure that is gone with a reduction set changes nothing.
  d.model.set(5, false, UnitKey::mianshang, 10);
  d.model.set(5, false, UnitKey::hp, 0);
  EXPECT_FALSE(d.model.changeHpForTarget(5, -100, false));
}

TEST(Rage, StaysWithinZeroAndHundredAndShowsTheRequestedChange) {
  struct Case {
    int start, change, expected;
  };
  const Case cases[] = {{90, 20, 100}, {10, -30, 0}, {50, 0, 50}, {99, 1, 100}};
  for (const auto& c : cases) {
    Duel d;
    d.model.set(1, true, UnitKey::nuqi, c.start);
    d.model.changeNuqiForPosTarget(1, c.change, true, true);
    EXPECT_EQ(d.model.get(1, true, UnitKey::nuqi), c.expected);
    // The line carries the change asked for, not the one made: from 90, a gain of 20 gives "rage
    // m1 20 =100 board". The last argument of the call adds the word board.
    EXPECT_TRUE(d.rec.has("rage m1 " + std::to_string(c.change) + " =" + std::to_string(c.expected) + " board"));
  }
}

TEST(Attributes, DecreasesStopAtZeroAndChangesHideWhileSkipping) {
  Duel d;
  d.model.set(1, false, UnitKey::def, 30);
  d.model.changeShuXingForPosTarget(1, -50, false, UnitKey::def);
  EXPECT_EQ(d.model.get(1, false, UnitKey::def), 0);
  d.model.set(1, false, UnitKey::act, 0);
  d.model.changeShuXingForPosTarget(1, 0, false, UnitKey::act);
  EXPECT_EQ(d.model.get(1, false, UnitKey::act), 0);
  // A change of 0 is still reported.
  EXPECT_TRUE(d.rec.has("attr e1 act 0"));

  d.model.skip();
  // Drops the earlier lines, so the comparison at the end sees only what is sent while skipping.
  d.rec.lines.clear();
  d.model.changeShuXingForPosTarget(1, 70, false, UnitKey::hit);
  d.model.changeZhuangTaiForPosTarget(1, StatusStunned, false);
  d.model.changeNuqiForPosTarget(1, 20, false, false);
  EXPECT_EQ(d.model.get(1, false, UnitKey::hit), 70);
  EXPECT_EQ(d.model.get(1, false, UnitKey::zhuangtai), StatusStunned);
  // Only the rage bar still moves while skipping.
  EXPECT_EQ(d.rec.lines, std::vector<std::string>{"rage e1 20 =20"});
}

TEST(Effects, EachKindChangesItsOwnKeyAndDeadTargetsTakeNothing) {
  struct Case {
    int kind;
    bool onEnemy;
    UnitKey key;
    int64_t expected;
  };
  // Start: act 1000, def 0, hp 5000 (of 5000, except 4000 for heals), rage 50.
  const Case cases[] = {
      {Effect::Heal, true, UnitKey::hp, 4100},        {Effect::HealShare, true, UnitKey::hp, 4100},
      {Effect::ExtraDamage, false, UnitKey::hp, 4900}, {Effect::PercentDamage, false, UnitKey::hp, 4900},
      {Effect::Poison, false, UnitKey::hp, 4900},      {Effect::RageGain, true, UnitKey::nuqi, 100},
      {Effect::RageLoss, false, UnitKey::nuqi, 0},     {Effect::AttackUp, true, UnitKey::act, 1100},
      {Effect::AttackDown, false, UnitKey::act, 900},  {Effect::DefenceUp, true, UnitKey::def, 100},
      {Effect::DefenceDown, false, UnitKey::def, 0},   {Effect::CritChanceUp, true, UnitKey::hit, 100},
      {Effect::CritMultiplierUp, true, UnitKey::hitdouble, 250},
      {Effect::ReductionUp, true, UnitKey::mianshang, 100},
      {Effect::Stun, false, UnitKey::zhuangtai, StatusStunned}, {Effect::None, true, UnitKey::hp, 4000},
  };
  for (const auto& c : cases) {
    Duel d;
    // Damage starts from full hit points and the other kinds from 4000, so that healing has room
    // below the maximum: 4000 + 100 = 4100.
    d.model.set(1, !c.onEnemy, UnitKey::hp, c.kind == Effect::ExtraDamage || c.kind == Effect::PercentDamage ||
                                                       c.kind == Effect::Poison ? 5000 : 4000);
    d.model.set(1, !c.onEnemy, UnitKey::nuqi, 50);
    const StrJiNengBuff b{c.kind, 1, 1, !c.onEnemy, 100, 0};
    EXPECT_FALSE(d.model.runBuff(b)) << c.kind;
    EXPECT_EQ(d.model.get(1, !c.onEnemy, c.key), c.expected) << "kind " << c.kind;

    d.model.set(1, !c.onEnemy, UnitKey::hp, 0);
    // A copy taken after the hit points are set to 0; comparing whole records shows that a fallen
    // unit changes on no key and that a heal does not bring it back.
    const BattleUnitRecord before = d.model.unit(1, !c.onEnemy);
    EXPECT_FALSE(d.model.runBuff(b));
    EXPECT_EQ(d.model.unit(1, !c.onEnemy), before) << "kind " << c.kind << " on a fallen unit";
  }
  Duel d;
  // 99999 against 5000 hit points fells the unit, so here runBuff returns true.
  EXPECT_TRUE(d.model.runBuff({Effect::ExtraDamage, 1, 1, false, 99999, 0}));
}

}  // namespace
}  // namespace battle

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/Random.h"
#include "tests/battle/BattleFixtures.h"

namespace battle {
namespace {
using test::side;
using test::skillRow;
using test::UnitSpec;

constexpr int kRageSkill = 10;   // damage reduction 55 on the caster, so a cast is plain to see
constexpr int kStarSkill = 20;   // the star skill under test, same mark on attack
constexpr int kCounter = 30;
constexpr int kManual = 3;

// One player unit at 1 against one enemy at 1; each test shapes the skills.
struct Action : test::ObservedBattle {
  explicit Action(UnitSpec me, UnitSpec foe = UnitSpec{}) {
    book.setSkill(kRageSkill, skillRow(1, 0, {5, Effect::ReductionUp, 55, 0}));
    model.setUpSide(true, side({{1, me}}));
    model.setUpSide(false, side({{1, foe}}));
    model.setRoundCount(1);
  }
  void starSkill(int trigger, int param, int effectType = Effect::CritChanceUp) {
    book.setSkill(kStarSkill, skillRow(trigger, param, {5, effectType, 77, 0}));
  }
  // Plays one action of the player's unit to its last step.
  void act() {
    model.runOneBattleTurn(1, 1, true);
    model.runUntilNext(StepKind::RunTurn);
  }
  bool starCast() const { return model.get(1, true, UnitKey::hit) == 77 || model.get(1, true, UnitKey::act) != 1000; }
  bool attacked() const { return rec.has("attack m1>e1"); }
  // The manual of every unit that carries one: its chance and first effect.
  void manual(float chance, EffectColumns effect) {
    MiJiRow m;
    m.triggerParam = chance;
    m.effect[0] = effect;
    book.setManual(kManual, m);
  }
  // The counter skill of the enemy that carries it lowers the attacker's attack by 10.
  void counter(int trigger, int chance = 101) {
    book.setSkill(kCounter, skillRow(trigger, chance, {1, Effect::AttackDown, 10, 0}));
  }
};

UnitSpec star(int starlevel = 5) {
  UnitSpec s;
  s.jineng1 = kRageSkill;
  s.jineng2 = kStarSkill;
  s.starlevel = starlevel;
  return s;
}

UnitSpec withManual(UnitSpec s, int level = 1) {
  s.miji = kManual;
  s.mijilevel = level;
  return s;
}

UnitSpec withCounter(UnitSpec s = UnitSpec{}) {
  s.starlevel = 5;
  s.jineng2 = kCounter;
  return s;
}

TEST(RageSkill, FullRageCastsItInPlaceOfEverythingElse) {
  for (int rage : {99, 100}) {
    UnitSpec s = star();
    s.nuqi = rage;
    Action a(s);
    a.starSkill(2, 101);
    a.act();
    EXPECT_EQ(a.model.get(1, true, UnitKey::mianshang) == 55, rage == 100) << rage;
    EXPECT_FALSE(a.attacked()) << "neither the rage skill nor a star skill of chance is followed by an attack";
    EXPECT_EQ(a.starCast(), rage == 99) << "the star skill takes the normal attack's place at rage " << rage;
  }
  // A rage skill of another trigger is never cast.
  UnitSpec s = star();
  s.nuqi = 100;
  Action a(s);
  a.book.setSkill(kRageSkill, skillRow(2, 101, {5, Effect::ReductionUp, 55, 0}));
  a.act();
  EXPECT_EQ(a.model.get(1, true, UnitKey::mianshang), 0);
  EXPECT_TRUE(a.attacked());
}

TEST(RageSkill, KindElevenFollowsItWithoutAStarLevel) {
  UnitSpec s = star(1);
  s.nuqi = 100;
  Action a(s);
  a.starSkill(11, 101);
  a.act();
  EXPECT_TRUE(a.starCast());
  EXPECT_EQ(a.model.get(1, true, UnitKey::nuqi), 0);
}

TEST(StarSkill, TriggersAtTheUnitsTurn) {
  struct Case {
    const char* what;
    int trigger, param, starlevel, round;
    int64_t foeHp;      // of 5000
    bool foeStunned;
    bool cast, attack;
  };
  const Case cases[] = {
      {"chance 0 never", 2, 0, 5, 1, 5000, false, false, true},
      {"chance 101 always, no attack after", 2, 101, 5, 1, 5000, false, true, false},
      {"below star five never", 2, 101, 4, 1, 5000, false, false, true},
      {"target below the share", 4, 50, 5, 1, 2499, false, true, false},
      {"target at exactly the share", 4, 50, 5, 1, 2500, false, false, true},
      {"stunned target", 7, 0, 5, 1, 5000, true, true, false},
      {"round one for the player", 9, 0, 5, 1, 5000, false, true, false},
      {"not in round two", 9, 0, 5, 2, 5000, false, false, true},
      {"from round three", 13, 3, 5, 3, 5000, false, true, false},
      {"not before round three", 13, 3, 5, 2, 5000, false, false, true},
      {"never: the stunned do not act", 12, 0, 5, 1, 5000, false, false, true},
      {"with an attack after it", 14, 101, 5, 1, 5000, false, true, true},
      {"on a kill, not at the turn", 3, 101, 5, 1, 5000, false, false, true},
      {"a crit needed, none yet", 8, 101, 5, 1, 5000, false, false, true},
  };
  for (const auto& c : cases) {
    Action a(star(c.starlevel));
    a.starSkill(c.trigger, c.param);
    a.model.setRoundCount(c.round);
    a.model.set(1, false, UnitKey::hp, c.foeHp);
    if (c.foeStunned) a.model.set(1, false, UnitKey::zhuangtai, StatusStunned);
    a.act();
    EXPECT_EQ(a.starCast(), c.cast) << c.what;
    EXPECT_EQ(a.attacked(), c.attack) << c.what;
  }
}

TEST(StarSkill, RollsOnceForAKindOfChanceWhateverItsOtherCondition) {
  // Every roll reads 50; the crit rolls of the normal attack and of a cast
  // skill are draws too.
  struct Case {
    const char* what;
    int trigger, param;
    bool criticalManual;
    int draws;
    bool cast;
  };
  const Case cases[] = {
      {"chance kind, missed", 2, 0, false, 2, false},
      {"hit-point threshold: no roll", 4, 0, false, 1, false},
      {"round kind: no roll", 13, 99, false, 1, false},
      {"a counter's kind is not rolled at the own turn", 6, 101, false, 1, false},
      {"crit kind rolls though no crit has come", 8, 101, false, 2, false},
      // The manual's chance and crit, the kind's roll, the skill's crit.
      {"crit kind after a critical manual", 8, 101, true, 4, true},
      {"follow-up kind: the roll, the skill's crit, the attack's", 14, 101, false, 3, true},
  };
  for (const auto& c : cases) {
    UnitSpec s = star();
    if (c.criticalManual) {
      s = withManual(s);
      s.hit = 100;
    }
    Action a(s);
    a.starSkill(c.trigger, c.param);
    a.manual(101, {1, Effect::None, 0, 0});
    int draws = 0;
    eng::Random::scriptRange([&](int, int) {
      ++draws;
      return 50;
    });
    a.act();
    eng::Random::clearScripts();
    EXPECT_EQ(draws, c.draws) << c.what;
    EXPECT_EQ(a.rec.has("skill 20 m1>m1"), c.cast) << c.what;
  }
}

TEST(StarSkill, OwnLifeShareAndTheLevelBonusMoveTheThreshold) {
  Action a(star());
  a.starSkill(5, 40);
  a.model.set(1, true, UnitKey::hp, 2100);  // 42 percent
  a.act();
  EXPECT_FALSE(a.starCast());

  Action b(star());
  b.starSkill(5, 40);
  b.book.setSkill(kStarSkill, [] {
    SkillRow r = skillRow(5, 40, {5, Effect::CritChanceUp, 77, 0});
    r.levelUpId = 7;
    return r;
  }());
  b.services.triggerBonus = 5;  // 45 percent now
  b.model.set(1, true, UnitKey::hp, 2100);
  b.act();
  EXPECT_TRUE(b.starCast());
}

TEST(StarSkill, AttackUpFirstEffectBringsAnAttackUnlessItFiredByChance) {
  for (int trigger : {2, 9}) {
    Action a(star());
    a.starSkill(trigger, 101, Effect::AttackUp);
    a.act();
    EXPECT_TRUE(a.starCast()) << trigger;
    EXPECT_EQ(a.attacked(), trigger == 9) << trigger;
  }
}

TEST(Rolls, EachChanceAndCritAtItsBoundary) {
  // Every draw of the action reads the scripted roll.  A trigger fires when
  // the roll is below its chance; a blow is critical when its hit chance is
  // at least the roll.  The level bonus of a trigger (0.5 here) counts only
  // for a skill whose level raises its chance.
  enum Shape { Crit, StarChance, RaisedStarChance, Manual, ManualFraction, Counter, OnKill, AfterRage };
  struct Case {
    Shape shape;
    int roll;
    bool happens;
  };
  const Case cases[] = {
      {Crit, 30, true},          {Crit, 31, false},         // hit 30
      {StarChance, 29, true},    {StarChance, 30, false},   // chance 30
      {RaisedStarChance, 30, true}, {RaisedStarChance, 31, false},  // 30.5
      {Manual, 11, true},        {Manual, 12, false},       // 10 at level 3: 12
      {ManualFraction, 10, true}, {ManualFraction, 11, false},  // 10.5 at level 1
      {Counter, 29, true},       {Counter, 30, false},      // chance 30
      {OnKill, 29, true},        {OnKill, 30, false},       // chance 30
      {AfterRage, 29, true},     {AfterRage, 30, false},    // chance 30
  };
  for (const auto& c : cases) {
    UnitSpec me = star();
    UnitSpec foe;
    int starTrigger = 12;  // never fires at the turn
    switch (c.shape) {
      case Crit: me.hit = 30; break;
      case StarChance: case RaisedStarChance: starTrigger = 2; break;
      case Manual: case ManualFraction:
        me = withManual(me, c.shape == Manual ? 3 : 1);
        break;
      case Counter:
        foe = withCounter();
        break;
      case OnKill:
        starTrigger = 3;
        foe.hp = 100;
        break;
      case AfterRage:
        starTrigger = 11;
        me.nuqi = 100;
        break;
    }
    Action a(me, foe);
    SkillRow starRow = skillRow(starTrigger, 30, {5, Effect::CritChanceUp, 77, 0});
    if (c.shape == RaisedStarChance) starRow.levelUpId = 7;
    a.book.setSkill(kStarSkill, starRow);
    a.services.triggerBonus = 0.5f;
    a.counter(6, 30);
    a.manual(c.shape == Manual ? 10.f : 10.5f, {5, Effect::ReductionUp, 9, 0});
    eng::Random::scriptRange([roll = c.roll](int, int) { return roll; });
    a.act();
    eng::Random::clearScripts();
    bool happened = a.rec.has("skill 20 m1>m1");
    if (c.shape == Crit) happened = a.rec.has("hp e1 -1500 =3500 crit");
    if (c.shape == Manual || c.shape == ManualFraction) happened = a.model.get(1, true, UnitKey::mianshang) == 9;
    if (c.shape == Counter) happened = a.rec.has("skill 30 e1>m1");
    EXPECT_EQ(happened, c.happens) << "shape " << c.shape << ", roll " << c.roll;
  }
}

TEST(Manual, ActsInsideThePlanningAndItsCritCarriesOver) {
  UnitSpec s = withManual(UnitSpec{});
  s.hit = 100;  // the manual's roll is critical
  Action a(s);
  a.manual(101, {1, Effect::ExtraDamage, 0, 0});  // damage D on the aimed unit
  a.model.setUpSide(false, side({{1, UnitSpec{}}}));
  a.model.runOneBattleTurn(1, 1, true);
  // Done before the planning returns: 1000 critical = 1500, and the hit list
  // holds the manual's target and the normal attack's.
  EXPECT_EQ(a.model.get(1, false, UnitKey::hp), 3500);
  EXPECT_EQ(a.model.hitList(), (std::vector<int>{1, 1}));
  a.model.runUntilNext(StepKind::RunTurn);
  EXPECT_EQ(a.model.get(1, false, UnitKey::hp), 2000);
  EXPECT_TRUE(a.rec.has("hp e1 -1500 =2000 crit"));
}

TEST(Manual, TheNormalAttackStillStrikesAUnitTheManualFelled) {
  Action a(withManual(UnitSpec{}));
  a.manual(101, {1, Effect::ExtraDamage, 500, 0});  // 1000 + 5000
  a.act();
  EXPECT_EQ(a.model.get(1, false, UnitKey::hp), 0);
  EXPECT_EQ(a.services.kills, 1);
  EXPECT_TRUE(a.attacked());
  // The killer got 60 for the kill and 40 for the blow; the fallen unit 20.
  EXPECT_EQ(a.model.get(1, true, UnitKey::nuqi), 100);
  EXPECT_EQ(a.model.get(1, false, UnitKey::nuqi), 20);
}

TEST(Counters, HitUnitsStrikeBackByTheirStarSkill) {
  const UnitSpec foe = withCounter();
  Action a(withManual(UnitSpec{}), foe);
  a.manual(101, {1, Effect::ExtraDamage, 0, 0});
  a.counter(6);
  a.act();
  // Hit twice (manual and attack): two counters, 1.8 f apart.
  EXPECT_EQ(std::count(a.rec.lines.begin(), a.rec.lines.end(), "skill 30 e1>m1"), 2);
  EXPECT_EQ(a.model.get(1, true, UnitKey::act), 810);

  // Kind 10 needs a crit in the action.
  Action b(UnitSpec{}, foe);
  b.counter(10);
  b.act();
  EXPECT_EQ(b.model.get(1, true, UnitKey::act), 1000);
  UnitSpec critter;
  critter.hit = 100;
  Action c(critter, foe);
  c.counter(10);
  c.act();
  EXPECT_EQ(c.model.get(1, true, UnitKey::act), 900);

  // A unit the blow fells is tested like the others and strikes back all
  // the same.
  UnitSpec frail = foe;
  frail.hp = 100;
  Action d(UnitSpec{}, frail);
  d.counter(6);
  d.model.skip();
  d.act();
  EXPECT_EQ(d.model.get(1, false, UnitKey::hp), 0);
  EXPECT_EQ(d.model.get(1, true, UnitKey::act), 900);
}

TEST(Counters, NothingIsCounteredAfterARageSkill) {
  UnitSpec me = star();
  me.nuqi = 100;
  Action a(me, withCounter());
  a.book.setSkill(kRageSkill, skillRow(1, 0, {1, Effect::ExtraDamage, 0, 0}));
  a.counter(6);
  a.act();
  EXPECT_EQ(a.model.get(1, false, UnitKey::hp), 4000);
  EXPECT_EQ(a.model.get(1, true, UnitKey::act), 1000);
}

TEST(ActionPacing, TheNextActorFollowsTheActionsOwnSteps) {
  // Times from the planning of an action to the next actor, in multiples of
  // the factor: 1.2 per attack or cast, 1.8 per counter, then 0.2.  While
  // skipping only the last 0.2 is left, at the factor 0.01.
  enum Shape { Attack, RageSkill, StarInstead, StarThenAttack, OneCounter, ManualAndTwoCounters };
  const std::pair<Shape, double> cases[] = {
      {Attack, 1.4}, {RageSkill, 1.4}, {StarInstead, 1.4}, {StarThenAttack, 2.6},
      {OneCounter, 3.2}, {ManualAndTwoCounters, 5.0},
  };
  for (bool skipping : {false, true}) {
    for (const auto& [shape, multiple] : cases) {
      UnitSpec me = star();
      UnitSpec foe;
      int trigger = 12;
      if (shape == RageSkill) me.nuqi = 100;
      if (shape == StarInstead) trigger = 2;
      if (shape == StarThenAttack) trigger = 14;
      if (shape == OneCounter || shape == ManualAndTwoCounters) foe = withCounter();
      if (shape == ManualAndTwoCounters) me = withManual(me);
      Action a(me, foe);
      a.starSkill(trigger, 101);
      a.counter(6);
      a.manual(101, {1, Effect::ExtraDamage, 0, 0});
      if (skipping) a.model.skip();
      const double t0 = a.model.now();
      a.model.runOneBattleTurn(1, 1, true);
      a.model.runUntilNext(StepKind::RunTurn);
      a.model.runUntilIdle(1);
      const double expected = skipping ? 0.2 * 0.01 : multiple * 0.75;
      EXPECT_NEAR(a.model.now() - t0, expected, 1e-5) << "shape " << shape << (skipping ? " skipping" : "");
    }
  }
}

TEST(Critical, HitChanceBoundsAndTheStickyFlag) {
  for (int hit : {0, 100}) {
    UnitSpec s;
    s.hit = hit;
    Action a(s);
    for (int i = 0; i < 20; ++i) {
      a.model.setCritFlag(false);
      a.model.runPuGong(1, 1, true);
      EXPECT_EQ(a.model.critFlag(), hit == 100);
    }
  }
  Action a(UnitSpec{});
  a.model.setCritFlag(true);
  a.model.runPuGong(1, 1, true);
  a.model.runUntilIdle();
  EXPECT_TRUE(a.rec.has("hp e1 -1500 =3500 crit")) << "a crit earlier in the action makes every later roll one";
}

TEST(HeroSkill, RaisesTheRageOfAimedOpponentsBeforeItsRecordsLand) {
  UnitSpec s = star();
  s.nuqi = 100;
  Action a(s);
  a.model.setUpSide(false, side({{1, UnitSpec{}}, {2, UnitSpec{}}, {3, UnitSpec{}}}));
  a.book.setSkill(kRageSkill, skillRow(1, 0, {2, Effect::ExtraDamage, 400, 2}));  // 1000 + 4000, lasting
  a.model.runOneBattleTurn(1, 1, true);
  a.model.runUntilNext(StepKind::SkillAttack);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(a.model.get(p, false, UnitKey::nuqi), 20) << p;
  EXPECT_EQ(a.model.buffList().size(), 3u);
  a.model.runUntilNext(StepKind::RunTurn);
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(a.model.get(p, false, UnitKey::hp), 0) << p;
  EXPECT_EQ(a.model.get(1, true, UnitKey::nuqi), 100) << "three kills of 60 each, capped";
}

TEST(HeroSkill, AKillIsReportedAtTheAimedUnitWhomTheOnKillSkillThenStrikes) {
  // The rage skill is aimed at the enemy at 1 and fells the one at 2; the
  // fall is reported at 1, so the on-kill skill aimed at its one target
  // strikes the living unit at 1 again.
  UnitSpec s = star();
  s.nuqi = 100;
  Action a(s);
  UnitSpec frail;
  frail.hp = 10;
  a.model.setUpSide(false, side({{1, UnitSpec{}}, {2, frail}}));
  a.book.setSkill(kRageSkill, skillRow(1, 0, {2, Effect::ExtraDamage, 0, 0}));  // 1000 on each
  a.book.setSkill(kStarSkill, skillRow(3, 101, {1, Effect::ExtraDamage, 0, 0}));
  a.model.skip();
  a.act();
  EXPECT_EQ(a.model.get(2, false, UnitKey::hp), 0);
  EXPECT_EQ(a.model.get(1, false, UnitKey::hp), 3000);
}

TEST(HeroSkill, WhileSkippingAKillFiresTheOnKillSkillBeforeTheNextTarget) {
  UnitSpec s = star();
  s.nuqi = 100;
  s.act = 3000;
  Action a(s);
  a.model.setUpSide(false, side({{1, UnitSpec{}}, {2, UnitSpec{}}}));
  a.book.setSkill(kRageSkill, skillRow(1, 0, {2, Effect::ExtraDamage, 100, 0}));  // 6000 each
  a.book.setSkill(kStarSkill, skillRow(3, 101, {5, Effect::AttackUp, 100, 0}));    // doubles own attack
  a.model.skip();
  a.act();
  // The first kill doubled the attack before the second target's record,
  // already computed, landed; both fell, the second kill doubled it again.
  EXPECT_EQ(a.model.get(1, false, UnitKey::hp), 0);
  EXPECT_EQ(a.model.get(2, false, UnitKey::hp), 0);
  EXPECT_EQ(a.model.get(1, true, UnitKey::act), 12000);
}

}  // namespace
}  // namespace battle

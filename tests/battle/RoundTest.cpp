/*
 * Checks what a round does, from its start to the round limit of the battle. A round start puts
 * attributes and status back to their set-up values, then applies the lasting effects, and after
 * that the units take their turns. The tests either call one of these parts directly or let the
 * queued steps run, by time with advance or by step with the run calls. A status meant to hold
 * during the turns has to be set after the round start, which would wipe it.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "tests/battle/BattleFixtures.h"

namespace battle {
namespace {
using test::Recorder;
using test::side;
using test::skillRow;
using test::UnitSpec;

struct Rounds : test::ObservedBattle {
  Rounds() {
    model.setUpSide(true, side({{1, UnitSpec{}}, {4, UnitSpec{}}}));
    model.setUpSide(false, side({{1, UnitSpec{}}, {2, UnitSpec{}}}));
  }
  // Starts the next round: reset, lasting effects; no action is run.
  void startRound() { model.runTheBattleNewTurn(); }
};

TEST(RoundStart, RestoresSetUpAttributesButKeepsHitPointsAndRage) {
  Rounds r;
  r.model.set(1, true, UnitKey::act, 1);
  r.model.set(1, true, UnitKey::def, 77);
  r.model.set(1, true, UnitKey::mianshang, 40);
  r.model.set(1, true, UnitKey::zhuangtai, StatusStunned);
  r.model.set(1, true, UnitKey::hp, 123);
  r.model.set(1, true, UnitKey::nuqi, 60);
  r.model.set(7, true, UnitKey::zhuangtai, StatusActed);  // an empty position
  r.startRound();
  EXPECT_EQ(r.model.get(1, true, UnitKey::act), 1000);
  EXPECT_EQ(r.model.get(1, true, UnitKey::def), 0);
  EXPECT_EQ(r.model.get(1, true, UnitKey::mianshang), 0);
  EXPECT_EQ(r.model.get(1, true, UnitKey::zhuangtai), StatusReady);
  EXPECT_EQ(r.model.get(1, true, UnitKey::hp), 123);
  EXPECT_EQ(r.model.get(1, true, UnitKey::nuqi), 60);
  EXPECT_EQ(r.model.get(7, true, UnitKey::zhuangtai), StatusReady);
  EXPECT_EQ(r.model.roundCount(), 1);
}

TEST(LastingEffects, ActAtEachRoundStartForTheirRoundsThenGo) {
  Rounds r;
  r.model.setRoundCount(4);
  // The fields are the kind, the caster's position, the target's position, whether the target is
  // the player's, the amount and the rounds left.
  r.model.addLastingEffect({Effect::Poison, 1, 2, false, 100, 2});
  r.model.addLastingEffect({Effect::AttackUp, 1, 1, true, 100, 1});
  r.model.addLastingEffect({Effect::DefenceUp, 1, 1, true, 50, 3});
  r.model.addLastingEffect({Effect::DefenceUp, 4, 1, true, 30, 3});
  r.model.addLastingEffect({Effect::None, 1, 1, true, 0, 2});
  r.startRound();  // round 5
  EXPECT_EQ(r.model.get(2, false, UnitKey::hp), 4900);
  EXPECT_EQ(r.model.get(1, true, UnitKey::act), 1100);
  EXPECT_EQ(r.model.get(1, true, UnitKey::def), 80) << "entries on one key add up";
  EXPECT_TRUE(r.rec.has("poison e2"));
  r.startRound();  // round 6
  EXPECT_EQ(r.model.get(2, false, UnitKey::hp), 4800);
  EXPECT_EQ(r.model.get(1, true, UnitKey::act), 1000) << "one round only";
  // The reset to 0 comes before the effects in each round, so 50 + 30 gives 80 again and not 160.
  EXPECT_EQ(r.model.get(1, true, UnitKey::def), 80) << "never grows by repetition";
  r.startRound();  // round 7: the defence entries' last
  EXPECT_EQ(r.model.get(2, false, UnitKey::hp), 4800) << "the poison is gone";
  EXPECT_EQ(r.model.get(1, true, UnitKey::def), 80);
  r.startRound();  // round 8
  EXPECT_EQ(r.model.get(1, true, UnitKey::def), 0);
  EXPECT_TRUE(r.model.buffList().empty());
}

TEST(LastingEffects, AStunOfOneRoundCostsTheRestOfThisRoundAndTheNext) {
  SkillBook book;
  // The chance of 101 makes the stun certain; the 0 set further down turns it off.
  book.setSkill(8, skillRow(2, 101, {1, Effect::Stun, 0, 1}));
  Recorder rec;
  UnitSpec stunner;
  stunner.starlevel = 5;
  stunner.jineng2 = 8;
  stunner.act = 1;  // harmless
  UnitSpec victim;
  victim.act = 1;
  BattleModel m(book, {}, nullptr, &rec);
  m.setUpSide(true, side({{1, stunner}}));
  m.setUpSide(false, side({{1, victim}}));
  int victimActed[5] = {};
  // Count the victim's actions by the player's hit points per round.
  int64_t lastHp = m.get(1, true, UnitKey::hp);
  m.runTheBattleNewTurn();
  for (int round = 1; round <= 4; ++round) {
    // Runs until the count moves on, so the comparison below covers the whole round.
    m.runWhile([&] { return m.roundCount() == round; });
    // An attack of 1 is still enough to lower the player's hit points, so a drop means the victim
    // has acted.
    victimActed[round] = m.get(1, true, UnitKey::hp) < lastHp;
    lastHp = m.get(1, true, UnitKey::hp);
    // Keep the stunner from stunning again after round 1.
    book.setSkill(8, skillRow(2, 0, {1, Effect::Stun, 0, 1}));
  }
  // The player acts first, so the stun of round 1 comes before the victim's turn. The lasting
  // entry sets it again after the reset of round 2 and is then used up, which leaves round 3 free.
  EXPECT_FALSE(victimActed[1]);
  EXPECT_FALSE(victimActed[2]);
  EXPECT_TRUE(victimActed[3]);
}

TEST(LastingEffects, AKillAtTheRoundStartIsTheCastersAndDelaysTheFirstAction) {
  for (bool skipping : {false, true}) {
    Rounds r;
    if (skipping) r.model.skip();
    // 50 hit points against a poison of 100: the unit falls in the pass itself.
    r.model.set(2, false, UnitKey::hp, 50);
    r.model.addLastingEffect({Effect::Poison, 4, 2, false, 100, 1});
    const double t0 = r.model.now();
    r.startRound();
    EXPECT_EQ(r.model.get(2, false, UnitKey::hp), 0);
    EXPECT_EQ(r.model.get(4, true, UnitKey::nuqi), 60) << "the poisoner's kill rage";
    ASSERT_TRUE(r.model.hasPendingSteps());
    // The pause after the kill is 0.6 x 0.75 = 0.45 s, or none while skipping.
    const double wait = skipping ? 0.0 : 0.6 * 0.75;
    if (!skipping) {
      r.model.advance(wait - 1e-4);
      EXPECT_EQ(r.model.get(1, true, UnitKey::zhuangtai), StatusReady) << "no action before the pause";
    }
    // Both ways end 0.0001 s past the pause: 0.4499 + 0.0002 = 0.4501, or 0.0001 when skipping.
    r.model.advance(skipping ? 1e-4 : 2e-4);
    EXPECT_EQ(r.model.get(1, true, UnitKey::zhuangtai), StatusActed);
    EXPECT_NEAR(r.model.now() - t0, wait + 1e-4, 1e-3);
  }
}

TEST(LastingEffects, EffectsCastDuringThePassAreKept) {
  // The poisoner's on-kill skill lays a fresh lasting effect while the pass
  // runs; it must survive the pass and act at the next round start.
  SkillBook book;
  book.setSkill(9, skillRow(3, 101, {2, Effect::Poison, 10, 2}));
  UnitSpec poisoner;
  poisoner.starlevel = 5;
  poisoner.jineng2 = 9;
  BattleModel m(book, {});
  m.setUpSide(true, side({{1, poisoner}}));
  m.setUpSide(false, side({{1, UnitSpec{}}, {2, UnitSpec{}}}));
  m.set(1, false, UnitKey::hp, 10);
  m.skip();
  // Kills e1, which has 10 hit points left, and so sets off the on-kill skill.
  m.addLastingEffect({Effect::Poison, 1, 1, false, 100, 1});
  EXPECT_TRUE(m.runLastingEffects());
  ASSERT_EQ(m.buffList().size(), 1u);
  // Only e2 is left to be poisoned. Ten percent of its 5000 hit points gives 500, taken once at
  // the cast, and the entry still has its 2 rounds because the running pass does not count it.
  EXPECT_EQ(m.buffList()[0], (StrJiNengBuff{Effect::Poison, 1, 2, false, 500, 2}));
  EXPECT_EQ(m.get(2, false, UnitKey::hp), 4500);
  m.runLastingEffects();
  // The amount was fixed at the cast: 4500 - 500 = 4000, where 10 percent of what is left would
  // give 4050.
  EXPECT_EQ(m.get(2, false, UnitKey::hp), 4000);
  EXPECT_EQ(m.buffList().size(), 1u);
}

TEST(RoundOrder, PositionByPositionPlayerFirstSkippingTheStunnedAndFallen) {
  Rounds r;
  r.model.setUpSide(true, side({{1, UnitSpec{}}, {3, UnitSpec{}}, {4, UnitSpec{}}}));
  r.model.setUpSide(false, side({{1, UnitSpec{}}, {2, UnitSpec{}}, {4, UnitSpec{}}}));
  r.startRound();
  // Set after the round start, which would make the unit ready again.
  r.model.set(2, false, UnitKey::zhuangtai, StatusStunned);
  r.model.set(3, true, UnitKey::hp, 0);
  std::vector<std::string> order;
  for (int i = 0; i < 4; ++i) {
    const auto before = r.rec.lines.size();
    r.model.runUntilNext(StepKind::RunTurn);
    r.model.runUntilNext(StepKind::PuGongAttack);  // the next actor has begun
    for (size_t k = before; k < r.rec.lines.size(); ++k) {
      // Such a line begins like "attack m1", so the two characters from index 7 name the actor.
      if (r.rec.lines[k].rfind("attack ", 0) == 0) order.push_back(r.rec.lines[k].substr(7, 2));
    }
    r.model.runUntilNext(StepKind::RunTurn);
  }
  // Position 2 holds only the stunned e2 and position 3 only the fallen m3, so the order goes on
  // from 1 to 4.
  EXPECT_EQ(order, (std::vector<std::string>{"m1", "e1", "m4", "e4"}));
}

TEST(RoundLimit, APlayerStillStandingAfterRoundTwentyFiveWins) {
  UnitSpec wall;
  wall.hp = 1000000;
  wall.act = 10;
  const test::FoughtBattle b({LevelType::Daily, 3, 1}, side({{2, wall}}), side({{5, wall}}));
  // The count reaches 26 because the limit is met on opening the round after the last; the
  // observer is not told of that round.
  EXPECT_EQ(b.model.roundCount(), 26);
  EXPECT_TRUE(b.rec.has("round 25"));
  EXPECT_FALSE(b.rec.has("round 26"));
  EXPECT_TRUE(b.model.over());
  EXPECT_EQ(b.model.result().value, 100) << "a daily beast still standing at the limit gives the full value";
}

TEST(RoundLimit, EmptyRoundsFollowOneAnotherUntilThePlayerWins) {
  SkillBook book;
  BattleModel m(book, {});
  m.startFirstRoundAfter(0);
  m.runUntilIdle();
  EXPECT_EQ(m.roundCount(), 26);
  EXPECT_TRUE(m.result().win);
}

TEST(RoundLimit, AnimatedEmptyRoundsComeAFrameApartAndTheResultAfterItsWait) {
  SkillBook book;
  BattleModel m(book, {LevelType::MainLine, 1, 1});
  m.startFirstRoundAfter(0);
  const double frame = 1.0 / 60;
  std::vector<int> rounds;
  for (int i = 0; i < 100 && !m.over(); ++i) {
    m.advance(frame);
    rounds.push_back(m.roundCount());
  }
  // The first frame opens round 1; its turn (of no delay) waits for the
  // next frame, finds no actor and opens the next round at once.
  ASSERT_GE(rounds.size(), 27u);
  for (int i = 0; i < 26; ++i) EXPECT_EQ(rounds[static_cast<size_t>(i)], i + 1) << "frame " << i;
  // Past round 25 the result waits 0.4 x 0.75 s, 18 frames, counted from
  // the frame of round 26.
  EXPECT_TRUE(m.over());
  // One frame either way allows for rounding in the summed steps of 1/60 s.
  EXPECT_NEAR(static_cast<double>(rounds.size()), 26 + 18, 1);
  EXPECT_TRUE(m.result().win);
}

}  // namespace
}  // namespace battle

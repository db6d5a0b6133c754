#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "tests/battle/BattleFixtures.h"
#include "tests/battle/LineupFixtures.h"

namespace battle {
namespace {
using test::Recorder;
using test::side;
using test::UnitSpec;

TEST(WholeBattle, AHandCountedDuel) {
  UnitSpec hero;
  hero.hp = 2500;
  UnitSpec foe;
  foe.act = 800;
  foe.hp = 2000;
  const test::FoughtBattle b({LevelType::MainLine, 1, 1}, side({{1, hero}}), side({{1, foe}}));
  const std::vector<std::string> expected = {
      "round 1", "hp e1 -1000 =1000", "hp m1 -800 =1700",
      "round 2", "hp e1 -1000 =0",    "fell e1",
      "round 3", "result 1 3 1",
  };
  EXPECT_EQ(b.rec.lines, expected);
  // 1 s to the first round; 1.05 s an action at factor 0.75; the winner's
  // empty search in round 3 ends it 0.3 s after its round began.
  EXPECT_NEAR(b.model.now(), 1.0 + 1.05 * 3 + 0.3, 1e-4);
  EXPECT_EQ(b.model.get(1, true, UnitKey::nuqi), 100);
}

TEST(WholeBattle, APlayerWhoLosesEveryoneLosesInTheNextRound) {
  UnitSpec weak;
  weak.act = 10;
  weak.hp = 900;
  const test::FoughtBattle b({LevelType::Elite, 1, 1}, side({{3, weak}}), side({{9, UnitSpec{}}}));
  EXPECT_EQ(b.rec.lines.back(), "result 0 0 1");
  EXPECT_EQ(b.model.myDeadCount(), 1);
  EXPECT_TRUE(b.rec.has("round 2"));
}

struct Played {
  std::vector<std::string> events;
  BattleResult result;
  int rounds;
};

// One seeded battle of two full line-ups with skills, manuals and lasting
// effects, run headless (drained at once) or frame by frame.
Played play(uint32_t seed, double frame, bool skip) {
  test::LineupBook lb;
  Recorder rec;
  BattleModel m(lb.book, {LevelType::MainLine, 7, 1}, nullptr, &rec);
  eng::Random::seedAll(seed);
  m.setUpSide(true, lb.heroes());
  m.setUpSide(false, lb.foes());
  if (skip) m.skip();
  m.startFirstRoundAfter(1.0);
  if (frame <= 0) {
    m.runUntilIdle();
  } else {
    for (int i = 0; i < 1000000 && !m.over(); ++i) m.advance(frame);
  }
  return {rec.lines, m.result(), m.roundCount()};
}

TEST(WholeBattle, ASeededBattleIsTheSameDrawnFrameByFrameOrDrainedAtOnce) {
  for (uint32_t seed : {1u, 2u, 99u}) {
    const Played headless = play(seed, 0, false);
    const Played framed = play(seed, 1.0 / 60, false);
    const Played coarse = play(seed, 0.25, false);
    EXPECT_EQ(headless.events, framed.events) << seed;
    EXPECT_EQ(headless.events, coarse.events) << seed;
    EXPECT_EQ(headless.result.win, framed.result.win);
    EXPECT_GT(headless.events.size(), 50u);
    EXPECT_EQ(play(seed, 0, false).events, headless.events) << "the same seed replays the same battle";
  }
}

TEST(WholeBattle, SeededOutcomesArePinned) {
  // The line-ups are even enough that the outcome turns on the rolls.
  std::map<bool, int> wins;
  for (uint32_t seed = 1; seed <= 40; ++seed) {
    const Played p = play(seed, 0, false);
    ++wins[p.result.win];
    EXPECT_GE(p.rounds, 2);
    EXPECT_LE(p.rounds, 26);
    if (p.result.win) {
      EXPECT_GE(p.result.value, 1);
    }
  }
  EXPECT_GT(wins[true], 0);
  EXPECT_GT(wins[false], 0);
  // A skipped battle runs to its end and replays the same.
  const Played skipped = play(5, 0, true);
  EXPECT_EQ(play(5, 1.0 / 60, true).events, skipped.events);
  EXPECT_FALSE(skipped.events.empty());
}

}  // namespace
}  // namespace battle

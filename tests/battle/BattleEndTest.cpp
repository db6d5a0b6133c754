/*
 * Ends battles directly through showBattleResult or requestQuit and checks what follows: the
 * result, the next wave, a revive or the story's next step. The tests drive the model's own clock
 * with advance or runUntilIdle, so the delays are exact and nothing really waits. What happened is
 * read from three places: the model's getters, the lines of the recorder and the lists kept by the
 * fake services. Tests that depend on the spoils of a kill seed the shared random generator just
 * before it.
 */
#include <gtest/gtest.h>

#include "engine/base/Random.h"
#include "tests/battle/BattleFixtures.h"

namespace battle {
namespace {
using test::side;
using test::UnitSpec;

// Three heroes at 1 to 3 face one enemy at 5, each with the default 5000 hp. The sides must be in
// the services before the two set-up calls, which fetch them from there. The fake gives the same
// enemy for whatever level is asked, so a new wave again has its unit at 5.
struct Fight : test::ObservedBattle {
  explicit Fight(BattleConfig cfg) : ObservedBattle(cfg) {
    services.player = side({{1, UnitSpec{}}, {2, UnitSpec{}}, {3, UnitSpec{}}});
    services.enemy = side({{5, UnitSpec{}}});
    model.setUpTeamData();
    model.setUpEnemyData();
  }
};

// The value means stars in the star-rated types and a percentage in the daily fight, where even a
// defeat counts as a win.
TEST(BattleEnd, StarsAndValuesByLevelTypeAndOutcome) {
  struct Case {
    int levelType;
    bool win;
    int fallen;
    int64_t beastHp;  // of 5000 at enemy position 5
    BattleResult expected;
  };
  // A win is worth three stars less one for each fallen hero, but never under one: three fallen
  // still give 1. A lost daily fight gives the share of hp the beast has lost, so 1700 left of
  // 5000 is 3300 / 5000 = 66 percent.
  const Case cases[] = {
      {LevelType::MainLine, true, 0, 5000, {true, 3, 1}},
      {LevelType::MainLine, true, 1, 5000, {true, 2, 1}},
      {LevelType::Elite, true, 2, 5000, {true, 1, 1}},
      {LevelType::SectConquest, true, 3, 5000, {true, 1, 1}},
      {LevelType::MainLine, false, 3, 5000, {false, 0, 1}},
      {LevelType::Daily, true, 2, 5000, {true, 100, 1}},
      {LevelType::Daily, false, 3, 5000, {true, 0, 1}},
      {LevelType::Daily, false, 3, 1700, {true, 66, 1}},
  };
  for (const auto& c : cases) {
    Fight f({c.levelType, 4, 1});
    // The blow is far beyond 5000 hp, so it fells the hero whatever the defaults are.
    for (int p = 1; p <= c.fallen; ++p) f.model.changeHpForTarget(p, -999999, true);
    f.model.set(5, false, UnitKey::hp, c.beastHp);
    f.model.showBattleResult(c.win);
    EXPECT_TRUE(f.model.over());
    EXPECT_EQ(f.model.result().win, c.expected.win) << c.levelType << " " << c.fallen;
    EXPECT_EQ(f.model.result().value, c.expected.value) << c.levelType << " " << c.fallen;
    EXPECT_EQ(f.model.result().resultKind, 1);
  }
}

// The percentage is read from enemy position 5. With that cell empty there is no hp to measure,
// and the value has to come out as 0 while the fight still counts as won.
TEST(BattleEnd, ALostDailyFightWithNoBeastAtFiveGivesNothing) {
  Fight f({LevelType::Daily, 4, 1});
  f.model.setUpSide(false, side({{2, UnitSpec{}}}));
  f.model.showBattleResult(false);
  EXPECT_EQ(f.model.result().value, 0);
  EXPECT_TRUE(f.model.result().win);
}

// Two delayed steps are pending when the end comes, and they must be treated differently. The
// first round, due after 1 s, is dropped, so the count stays 0; the removal of the fallen figure
// still runs.
TEST(BattleEnd, TheEndStopsTheLayersStepsButNotTheFiguresShrink) {
  Fight f({LevelType::MainLine, 4, 1});
  f.model.changeHpForTarget(5, -999999, false);  // its figure goes 0.45 s later
  f.model.startFirstRoundAfter(1.0);
  f.model.showBattleResult(true);
  f.model.runUntilIdle();
  EXPECT_EQ(f.model.roundCount(), 0);
  EXPECT_TRUE(f.rec.has("gone e5"));
}

TEST(BattleEnd, TheStoryFightGoesOnToItsNextStepWhateverTheOutcome) {
  for (bool win : {true, false}) {
    Fight f({LevelType::Story, 1, 2});
    f.model.showBattleResult(win);
    EXPECT_FALSE(f.model.over());
    // The step comes within a second of the result, and over() stays false because the story
    // itself goes on.
    f.model.advance(0.99);
    EXPECT_TRUE(f.rec.has("story over"));
  }
}

TEST(CityDefence, AWonWaveBringsTheNextWaveTwoSecondsLater) {
  Fight f({LevelType::CityDefence, 37, 1});
  f.model.showBattleResult(true);
  // The level counter rises with the win itself; only the banner, the enemies and the round wait.
  EXPECT_EQ(f.model.level(), 38);
  // The clock stands at 1.99 s here and at 2.01 s after the next step, which brackets the
  // two-second pause without relying on an exact floating-point hit.
  f.model.advance(1.99);
  EXPECT_FALSE(f.rec.has("banner 38"));
  f.model.advance(0.02);
  EXPECT_TRUE(f.rec.has("banner 38"));
  // Its enemies a second after the banner, its first round a second later.
  f.model.advance(1.0);
  // Only the last request matters, since the fixture's own set-up has asked for enemies before.
  EXPECT_EQ(f.services.enemyLevels.back(), 38);
  EXPECT_EQ(f.model.roundCount(), 0);
  f.model.advance(1.0);
  EXPECT_EQ(f.model.roundCount(), 1);
}

TEST(CityDefence, AWonWaveIsPublishedAtOnceAndAgainWhenItStarts) {
  Fight f({LevelType::CityDefence, 37, 1});
  f.model.showBattleResult(true);
  // Publishing at once matters because the pause can be cut short by a quit; the wave already won
  // would otherwise go unreported. The same number is published again when the wave starts, so a
  // receiver must accept repeats.
  EXPECT_EQ(f.services.waves, std::vector<int>{38}) << "raised with the win, before the pause";
  f.model.advance(2.01);
  EXPECT_EQ(f.services.waves, (std::vector<int>{38, 38}));
  // A quit in the pause after a win leaves the raised wave as the last word.
  Fight g({LevelType::CityDefence, 37, 1});
  g.model.showBattleResult(true);
  g.model.requestQuit();
  g.model.runUntilIdle();
  EXPECT_EQ(g.services.waves, std::vector<int>{38});
  // The last wave won raises nothing.
  Fight h({LevelType::CityDefence, 200, 1});
  h.model.showBattleResult(true);
  EXPECT_TRUE(h.services.waves.empty());
}

TEST(CityDefence, TheRunTotalsArePublishedFromTheStartAndAfterEachKill) {
  Fight f({LevelType::CityDefence, 1, 1});
  eng::Random::seedAll(7);
  f.model.setSpoils(0, 0, 40);
  // A size of exactly one also shows that building the fight publishes no totals; setSpoils does.
  ASSERT_EQ(f.services.totals.size(), 1u);
  EXPECT_EQ(f.services.totals.back(), (std::array<int, 3>{0, 0, 40}));
  f.model.changeHpForTarget(5, -999999, false);
  ASSERT_EQ(f.services.totals.size(), 2u);
  // The kill at wave 1 adds 2100 silver and 11 exp, and 40 + 11 = 51. Yuanbao is taken from the
  // model because a random bonus may have added some.
  EXPECT_EQ(f.services.totals.back(),
            (std::array<int, 3>{f.model.spoilsYuanbao(), 2100, 51}));
}

// However the run ends, it counts as a win with value 3, and the banner of the following wave
// never shows.
TEST(CityDefence, TheRunEndsAfterWaveTwoHundredOrWhenThePlayerQuits) {
  struct Case {
    int wave;
    bool quitDuringWave;
    bool quitAfterWin;
    int levelAtEnd;
  };
  const Case cases[] = {
      {200, false, false, 200},  // the last wave won: the counter stays
      {37, true, false, 37},     // quit while fighting wave 37
      {37, false, true, 38},     // quit in the gap after winning 37: 38 never starts
  };
  for (const auto& c : cases) {
    Fight f({LevelType::CityDefence, c.wave, 1});
    if (c.quitDuringWave) {
      // No result is shown in this case: the quit alone has to end the run.
      f.model.requestQuit();
    } else {
      f.model.showBattleResult(true);
      if (c.quitAfterWin) f.model.requestQuit();
    }
    f.model.runUntilIdle();
    EXPECT_TRUE(f.model.over()) << c.wave;
    EXPECT_EQ(f.model.result().value, 3);
    EXPECT_TRUE(f.model.result().win);
    EXPECT_EQ(f.model.level(), c.levelAtEnd) << c.wave;
    EXPECT_FALSE(f.rec.has("banner " + std::to_string(c.wave + 1)));
  }
}

TEST(CityDefence, ALostWaveOffersARevive) {
  Fight f({LevelType::CityDefence, 12, 1});
  f.model.showBattleResult(false);
  EXPECT_FALSE(f.model.over());
  EXPECT_TRUE(f.rec.has("revive?"));
}

TEST(CityDefence, ReviveSpendsTokensFirstThenRisingPricesAndRebuildsThePlayer) {
  Fight f({LevelType::CityDefence, 12, 1});
  // The price depends on the number of paid revives recorded: 50 for the first and 150 after two.
  // With no token held, spending one is refused.
  EXPECT_EQ(f.model.nextRevivePrice(), 50);
  f.model.recordPaidRevive();
  f.model.recordPaidRevive();
  EXPECT_EQ(f.model.nextRevivePrice(), 150);
  EXPECT_FALSE(f.model.spendReviveToken());

  // Leaves traces of a worn fight: fallen heroes, a wounded enemy, a lasting effect, a late round
  // and skipping on. The revive must clear each of them except the enemy's wound.
  for (int p = 1; p <= 3; ++p) f.model.changeHpForTarget(p, -999999, true);
  f.model.set(5, false, UnitKey::hp, 1234);
  f.model.addLastingEffect({Effect::Poison, 5, 1, true, 10, 3});
  f.model.setRoundCount(9);
  f.model.skip();
  f.model.revive();
  EXPECT_EQ(f.model.roundCount(), 0);
  EXPECT_FALSE(f.model.isSkipping());
  EXPECT_FLOAT_EQ(f.model.aniFactor(), 0.75f);
  EXPECT_TRUE(f.model.buffList().empty());
  for (int p = 1; p <= 3; ++p) EXPECT_EQ(f.model.get(p, true, UnitKey::hp), 5000) << p;
  EXPECT_EQ(f.model.get(5, false, UnitKey::hp), 1234) << "the wave's enemies stay as they were";
  // The first round is due one second after the revive, so 0.999 s is just short of it and 1.001 s
  // just past.
  f.model.advance(0.999);
  EXPECT_EQ(f.model.roundCount(), 0);
  f.model.advance(0.002);
  EXPECT_EQ(f.model.roundCount(), 1);
  EXPECT_EQ(f.model.level(), 12);
}

TEST(CityDefence, EveryKillAddsTheWavesSpoilsAndAtMostOneBonus) {
  Fight f({LevelType::CityDefence, 1, 1});
  eng::Random::seedAll(7);
  f.model.changeHpForTarget(5, -999999, false);
  // The amounts grow with the wave: 2100 silver and 11 exp at wave 1, 22000 and 210 at wave 200.
  EXPECT_EQ(f.model.spoilsSilver(), 2100);
  EXPECT_EQ(f.model.spoilsExp(), 11);
  EXPECT_EQ(f.services.kills, 1);

  // Over many kills at wave 200 the bonuses come in roughly at their odds.
  Fight g({LevelType::CityDefence, 200, 1});
  int bonus[5] = {};
  const int kills = 4000;
  for (int i = 0; i < kills; ++i) {
    // The enemy is put back before each kill, and the recorder is emptied so that a bonus is
    // counted once.
    g.model.setUpSide(false, side({{5, UnitSpec{}}}));
    g.rec.lines.clear();
    g.model.changeHpForTarget(5, -999999, false);
    for (const auto& l : g.rec.lines) {
      // A spoils line ends in its bonus kind, a single digit from 0 to 4, which indexes the tally.
      // Kind 1 pays 10 yuanbao and kind 4 a free revive, as the sums below show.
      if (l.rfind("spoils ", 0) == 0) ++bonus[l.back() - '0'];
    }
  }
  EXPECT_EQ(g.model.spoilsSilver(), kills * 22000);
  EXPECT_EQ(g.model.spoilsExp(), kills * 210);
  EXPECT_EQ(g.model.spoilsYuanbao(), bonus[1] * 10);
  EXPECT_EQ(g.model.freeRevives(), bonus[4]);
  // The margins leave room for chance: 92 to 188 of the 4000 kills may give kind 2, and 16 to 64
  // kind 1.
  EXPECT_NEAR(bonus[2] / double(kills), 0.035, 0.012);
  EXPECT_NEAR(bonus[1] / double(kills), 0.01, 0.006);
}

TEST(CityDefence, PotionsHealAndFillRageOfTheLivingOnly) {
  // Find seeds that give each potion on the first kill.
  for (int wanted : {2, 3}) {
    bool seen = false;
    for (uint32_t seed = 0; seed < 2000 && !seen; ++seed) {
      Fight f({LevelType::CityDefence, 5, 1});
      f.model.set(1, true, UnitKey::hp, 100);
      f.model.changeHpForTarget(3, -999999, true);
      // Seeded after the hero's fall, so that the kill's draw depends on the seed alone.
      eng::Random::seedAll(seed);
      f.model.changeHpForTarget(5, -999999, false);
      const std::string mark = "bonus " + std::to_string(wanted);
      bool got = false;
      for (const auto& l : f.rec.lines) got = got || l.find(mark) != std::string::npos;
      if (!got) continue;
      seen = true;
      // Kind 2 restores full hp and kind 3 fills rage to 100; the fallen hero at 3 gets neither.
      if (wanted == 2) {
        EXPECT_EQ(f.model.get(1, true, UnitKey::hp), 5000);
        EXPECT_EQ(f.model.get(3, true, UnitKey::hp), 0);
      } else {
        EXPECT_EQ(f.model.get(1, true, UnitKey::nuqi), 100);
        EXPECT_EQ(f.model.get(3, true, UnitKey::nuqi), 0);
        EXPECT_TRUE(f.rec.has("rage m1 100 =100 board"));
      }
    }
    // Without this check the test would pass if no seed ever gave the potion.
    EXPECT_TRUE(seen) << wanted;
  }
}

// The enemy at 5 is still alive when the new wave is started directly, so its figure must be
// removed by the start itself, along with the skip mode and the old round count.
TEST(CityDefence, ANewWaveAfterTheRoundLimitClearsTheSurvivors) {
  Fight f({LevelType::CityDefence, 4, 1});
  f.model.setRoundCount(26);
  f.model.skip();
  f.model.runZhanXiangYangNewBattle();
  EXPECT_FALSE(f.model.hasFigure(5, false));
  EXPECT_FALSE(f.model.isSkipping());
  EXPECT_EQ(f.model.roundCount(), 0);
}

}  // namespace
}  // namespace battle

/*
 * Checks the arithmetic of the rules library by calling its free functions with literal inputs and
 * comparing against results worked out by hand. The tests share no fixture, database or clock, so
 * they may run in any order. Most cases sit on both sides of a threshold, or on a value whose
 * fraction shows whether the result is truncated or rounded. Level walks take their experience
 * thresholds as a lambda, which keeps them independent of the game's tables.
 */
#include "src/rules/RuleArithmetic.h"

#include <gtest/gtest.h>

#include <climits>

namespace {

using namespace rules;

// The expected values fit 5*act + 2.5*def + hp + 0.05*(act*actlv + def*deflv + act*hit), truncated
// once at the end. Second row: 500 + 125 + 200 + 50 + 25 + 25 = 925.
TEST(CombatPower, SixAttributesInTheRuleOrder) {
  struct Case {
    int act, def, hp, actlv, deflv, hit;
    int64_t power;
  };
  const Case cases[] = {
      {100, 100, 1000, 0, 0, 0, 1750},
      {100, 50, 200, 10, 10, 5, 925},
      {1, 1, 1, 1, 1, 1, 8},  // 8.65 truncated
      {7, 3, 0, 3, 0, 0, 43},  // 43.55 truncated
      {0, 0, 0, 0, 0, 0, 0},
  };
  for (const auto& c : cases)
    EXPECT_EQ(cardZhanLi(c.act, c.def, c.hp, c.actlv, c.deflv, c.hit), c.power)
        << c.act << "," << c.def << "," << c.hp;
}

TEST(CombatPower, ProductsOfLargeAttributesDoNotWrap) {
  // 5*act alone passes 2^31; act*actlv passes 2^32.
  EXPECT_EQ(cardZhanLi(2000000000, 0, 0, 100, 0, 0), 20000000000LL);
  // The three summands are 2.5*def, hp and 0.05*def*deflv, in that order.
  EXPECT_EQ(cardZhanLi(0, 2000000000, 2000000000, 0, 100, 0), 5000000000LL + 2000000000LL + 10000000000LL);
}

TEST(AttributeValue, StepsInFloatWithGrowthAndFlats) {
  AttributeTerms t;
  t.levelFactor = 10;
  t.cardFactor = 1.5f;
  t.starAdd = 0.1f;
  t.gradeFactor = 4;
  t.starFactor = 2;
  t.skillBonus = 3.0f;
  t.fraction = 0.2f;
  t.artifactFlat = 5;
  t.fortuneFlat = 7;
  // 10*1.5=15; *1.1=16.5; +6=22.5; +3=25.5; +3=28.5; *1.2=34.2; +5+7=46.2
  EXPECT_EQ(attributeValue(t), 46);
  // With false the calculation stops at 28.5, before the fraction and the two flats, and still
  // truncates: 28, not 29.
  EXPECT_EQ(attributeValue(t, false), 28);
}

TEST(SectBonuses, RowsAndPositions) {
  const std::array<int, 5> s = {20, 30, 40, 10, 10};
  {
    Growth g{0, 0, 0, 25, 25};
    applySectBonuses(g, 1, s, 8);  // rear row of the chosen line-up
    EXPECT_FLOAT_EQ(g.fa, 0.4f);
    EXPECT_FLOAT_EQ(g.fd, 0.3f);
    EXPECT_FLOAT_EQ(g.fh, 0.4f);
    EXPECT_EQ(g.actlv, 27);  // 25 * 1.1 = 27.5
    EXPECT_EQ(g.deflv, 25);
  }
  {
    Growth g{0, 0, 0, 25, 25};
    // The sect and skills are those of the block above, so the drop of fa from 0.4 to 0.3 is
    // exactly the rear-row term.
    applySectBonuses(g, 1, s, 0);  // not placed: no row bonus
    EXPECT_FLOAT_EQ(g.fa, 0.3f);
  }
  {
    Growth g{0, 0, 0, 25, 25};
    applySectBonuses(g, 2, s, 5);
    EXPECT_FLOAT_EQ(g.fa, 0.3f);  // 0.2 + middle row 0.1
    // The same Growth is passed again on purpose: bonuses add to what is already there. The first
    // call left 0.3, and position 7 adds only the sect's own 0.2.
    applySectBonuses(g, 2, s, 7);
    EXPECT_FLOAT_EQ(g.fa, 0.5f);  // no middle-row term at 7
  }
  {
    Growth g{0, 0, 0, 25, 25};
    applySectBonuses(g, 3, s, 2);
    EXPECT_FLOAT_EQ(g.fd, 0.45f);
    EXPECT_FLOAT_EQ(g.fh, 0.7f);  // 0.6 + front row 0.1
    EXPECT_EQ(g.deflv, 27);
    EXPECT_EQ(g.actlv, 25);
  }
  {
    Growth g{0, 0, 0, 25, 25};
    applySectBonuses(g, 4, s, 1);
    EXPECT_EQ(g.actlv, 26);  // 25 * 1.07 = 26.75
    EXPECT_EQ(g.deflv, 26);
    EXPECT_FLOAT_EQ(g.fa, 0.2f);
  }
  // Sect numbers on either side of 1 to 4 leave the growth untouched, so an exact comparison with
  // zero is right here.
  for (int sect : {0, 5}) {
    Growth g{0, 0, 0, 25, 25};
    applySectBonuses(g, sect, s, 8);
    EXPECT_EQ(g.fa, 0.0f);
    EXPECT_EQ(g.actlv, 25);
  }
  EXPECT_EQ(capSectSkill(650), 500);
  EXPECT_EQ(capSectSkill(499), 499);
}

TEST(EnemySplit, ByClass) {
  struct Case {
    int cls, act, def, hp;
  };
  // In these rows hp is 3.84 times def, rounded to nearest: class 1 has 120 * 3.84 = 460.8 and
  // expects 461, which truncation would miss.
  const Case cases[] = {{1, 80, 120, 461}, {2, 108, 85, 326}, {3, 120, 80, 307},
                        {4, 100, 100, 384}, {5, 70, 125, 480}, {6, 125, 75, 288}};
  for (const auto& c : cases) {
    Split s = splitByClass(c.cls, 1000);
    EXPECT_TRUE(s.set);
    EXPECT_EQ(s.act, c.act) << c.cls;
    EXPECT_EQ(s.def, c.def) << c.cls;
    EXPECT_EQ(s.hp, c.hp) << c.cls;
  }
  // A class outside 1 to 6 is reported through the set flag, so callers have to test it before
  // using the numbers.
  EXPECT_FALSE(splitByClass(0, 1000).set);
  EXPECT_FALSE(splitByClass(7, 1000).set);
}

TEST(EnemySplit, ChessFloorsPastTheTableAndThe32BitEnd) {
  EXPECT_EQ(chessFloorPowerPastTable(301), 72000000);
  // Matches 5 + level / 5 in whole numbers: 301 / 5 = 60, giving 65. Levels 1 to 4 therefore stay
  // at 5.
  EXPECT_EQ(enemyLevelPenetration(301), 65);
  // Life of class 5 first passes the 32-bit range on floor 668 and sticks there.
  EXPECT_LT(splitByClass(5, chessFloorPowerPastTable(667)).hp, INT_MAX);
  EXPECT_EQ(splitByClass(5, chessFloorPowerPastTable(668)).hp, INT_MAX);
}

// Numbers run in blocks of seven: beast is (n - 1) / 7 + 1 and row is (n - 1) % 7 + 1. For 21, 20
// / 7 = 2 gives beast 3 and 20 % 7 = 6 gives row 7.
TEST(EnemySplit, DailyBeasts) {
  EXPECT_EQ(dailyBeastOf(1), 1);
  EXPECT_EQ(dailyBeastOf(7), 1);
  EXPECT_EQ(dailyBeastOf(8), 2);
  EXPECT_EQ(dailyBeastRow(8), 1);
  EXPECT_EQ(dailyBeastOf(21), 3);
  EXPECT_EQ(dailyBeastRow(21), 7);
  EXPECT_EQ(dailyBeastOf(22), 4);
  EXPECT_EQ(dailyBeastRow(28), 7);

  Split a = splitDailyBeast(1, 150);
  EXPECT_EQ(a.act, 10);
  EXPECT_EQ(a.def, 12);
  EXPECT_EQ(a.hp, 675);
  Split d = splitDailyBeast(4, 150);
  EXPECT_EQ(d.act, 12);
  EXPECT_EQ(d.def, 12);
  EXPECT_EQ(d.hp, 495);
}

TEST(EnemyPower, LevelKeysWavesAndRevolts) {
  for (int level = 1; level <= 4; ++level) EXPECT_EQ(enemyLevelPenetration(level), 5);
  EXPECT_EQ(enemyLevelPenetration(5), 6);
  EXPECT_EQ(cityDefencePower(100, 200), 100);
  // Each step above 200 compounds by a tenth; a plain sum of tenths would give 130.
  EXPECT_EQ(cityDefencePower(100, 203), 133);  // 110, 121, 133
  // Here the steps add up on the base instead: 500 + 2 * 100 = 700, where compounding would give
  // 720.
  EXPECT_EQ(sectConquestPower(500, 2), 700);
  EXPECT_EQ(sectConquestPower(500, 0), 500);
}

TEST(Lineup, HeroesAllowedByLevelAndRebirth) {
  // The pairs bracket each threshold: 2, 13, 20 and 35 are the first levels with one more hero.
  const std::pair<int, int> cases[] = {{0, 2},  {1, 2},  {2, 3},  {12, 3}, {13, 4},
                                       {19, 4}, {20, 5}, {34, 5}, {35, 6}, {150, 6}};
  for (auto [level, allowed] : cases) EXPECT_EQ(lineupAllowance(level, 0), allowed) << level;
  EXPECT_EQ(lineupAllowance(1, 1), 6);
}

TEST(GradeBadge, ColourAndGemByGrade) {
  // Above grade 0, colour c begins at grade c*(c+1)/2 and gem counts the grades since: 9 is colour
  // 3, which begins at 6, so gem 3. Grade -1 is not clamped; it falls into colour 1 and gives -1 -
  // 1 = -2.
  const std::array<int, 3> cases[] = {{0, 0, 0},  {1, 1, 0},  {2, 1, 1},  {3, 2, 0},
                                      {5, 2, 2},  {6, 3, 0},  {9, 3, 3},  {10, 4, 0},
                                      {14, 4, 4}, {15, 5, 0}, {20, 5, 5}, {-1, 1, -2}};
  for (const auto& c : cases) {
    Badge b = gradeBadge(c[0]);
    EXPECT_EQ(b.colour, c[1]) << c[0];
    EXPECT_EQ(b.gem, c[2]) << c[0];
  }
}

TEST(LevelBands, GemsAndScrollsWithLevelsPastTheTable) {
  using V = std::vector<int>;
  EXPECT_EQ(gemLevelBand(0), (V{1, 15}));
  EXPECT_EQ(gemLevelBand(1), (V{1, 15}));
  EXPECT_EQ(gemLevelBand(2), (V{16, 30}));
  EXPECT_EQ(gemLevelBand(20), (V{701, 750}));
  EXPECT_EQ(scrollLevelBand(11), (V{70, 83}));
  EXPECT_EQ(scrollLevelBand(20), (V{227, 250}));
  // Past level 20 the last band holds, instead of a read beyond the table.
  EXPECT_EQ(gemLevelBand(21), (V{701, 750}));
  EXPECT_EQ(scrollLevelBand(1000), (V{227, 250}));
}

TEST(PlayerLevels, WalkThresholdsRebirthsAndCap) {
  auto hundreds = [](int level) { return level == 1 ? 100 : 1000 * level; };
  auto rising = [](int level) { return 100 * level; };  // 100, 200, 300 ...
  {
    auto w = walkPlayerLevels(1, 0, 99, hundreds);
    EXPECT_EQ(w.level, 1);
    EXPECT_EQ(w.passed, 0);
    EXPECT_EQ(w.exp, 99);
  }
  EXPECT_EQ(walkPlayerLevels(1, 0, 100, hundreds).level, 2);  // equal passes
  EXPECT_EQ(walkPlayerLevels(1, 2, 149, rising).level, 1);    // thresholds * 1.5
  EXPECT_EQ(walkPlayerLevels(1, 2, 150, rising).level, 2);
  {
    // The total is compared with each threshold and never reduced. Were 100 subtracted for level
    // 1, the remaining 200 would pass only level 2 and the walk would end at 3.
    auto w = walkPlayerLevels(1, 0, 300, rising);  // passes 1, 2, 3
    EXPECT_EQ(w.level, 4);
    EXPECT_EQ(w.passed, 3);
  }
  {
    // At the cap the total becomes the cap's threshold, whatever it was.
    auto w = walkPlayerLevels(199, 0, 1000000, rising);
    EXPECT_EQ(w.level, 200);
    EXPECT_EQ(w.exp, 20000);
  }
  // The cap is 200 plus one per rebirth, with at most 100 added.
  EXPECT_EQ(playerLevelCap(1), 201);
  EXPECT_EQ(playerLevelCap(100), 300);
  EXPECT_EQ(playerLevelCap(150), 300);
}

TEST(HeroLevels, CapAndWalk) {
  // Without a rebirth a hero stops at the first argument; after one, the cap matches
  // playerLevelCap(1).
  EXPECT_EQ(heroLevelCap(30, 0), 30);
  EXPECT_EQ(heroLevelCap(1, 1), 201);
  auto rising = [](int level) { return 10 * level; };
  EXPECT_EQ(walkHeroLevels(5, 30, 100000, rising), 30);
  EXPECT_EQ(walkHeroLevels(3, 30, 40, rising), 5);  // 30 and 40 passed, 50 not
  EXPECT_EQ(walkHeroLevels(10, 10, 100000, rising), 10);
}

TEST(Percentages, TowardZeroIn64Bits) {
  EXPECT_EQ(percentOf(130, 7), 9);
  // -9.1 becomes -9; rounding down would give -10.
  EXPECT_EQ(percentOf(-130, 7), -9);
  EXPECT_EQ(percentOf(2000000000, 200), 4000000000LL);
}

}  // namespace

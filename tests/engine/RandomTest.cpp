/*
 * Checks that the engine's random functions stay in range, replay after seeding, match the C
 * library's 48-bit family and can be replaced by scripts. The generator and the scripts are global
 * state, so the tests seed before comparing draws.
 */
#include <stdlib.h>

#include <set>

#include "EngineFixture.h"

namespace {

TEST(Random, RangeIsInclusiveAtBothEndsAndSeedingReplays) {
  eng::Random::seedAll(7);
  std::set<int> seen;
  std::vector<int> first;
  // With four values, 2000 draws make a missing one practically impossible, and the fixed seed
  // makes every run alike.
  for (int i = 0; i < 2000; ++i) {
    const int r = eng::random(1, 4);
    ASSERT_GE(r, 1);
    ASSERT_LE(r, 4);
    seen.insert(r);
    if (i < 20) first.push_back(r);
  }
  EXPECT_EQ(seen, (std::set<int>{1, 2, 3, 4}));
  EXPECT_EQ(eng::random(5, 5), 5);
  eng::Random::seedAll(7);
  for (int v : first) EXPECT_EQ(eng::random(1, 4), v);
}

TEST(Random, TheFortyEightBitFamilyFollowsThePosixGenerator) {
  // The C library implements the same POSIX recurrence: same seed, same draws.
  for (long seed : {0L, 1L, 1766736000L, -5L}) {
    eng::srand48(seed);
    ::srand48(seed);
    for (int i = 0; i < 50; ++i) {
      // The three functions advance one shared state, so both sides must call them in the same
      // order.
      ASSERT_EQ(eng::lrand48(), ::lrand48()) << "seed " << seed;
      ASSERT_EQ(eng::mrand48(), ::mrand48()) << "seed " << seed;
      ASSERT_DOUBLE_EQ(eng::drand48(), ::drand48()) << "seed " << seed;
    }
  }
}

TEST(Random, TheCFamilyReplaysAfterSeeding) {
  eng::srand(99);
  const int a = eng::rand(), b = eng::rand();
  eng::Random::seedAll(99);
  EXPECT_EQ(eng::rand(), a);
  EXPECT_EQ(eng::rand(), b);
}

TEST(Random, ScriptedDrawsReplaceTheGeneratorUntilCleared) {
  std::vector<int> rolls{5, 100, 250};
  std::size_t next = 0;
  // The script refers to local variables, so it has to be cleared before the test returns. The
  // third roll, 250, comes back as 100.
  eng::Random::scriptRange([&](int, int) { return rolls[next++ % rolls.size()]; });
  eng::Random::scriptRand([] { return 7; });
  eng::Random::scriptLrand48([] { return 11L; });
  EXPECT_EQ(eng::random(1, 100), 5);
  EXPECT_EQ(eng::random(1, 100), 100);
  EXPECT_EQ(eng::random(1, 100), 100) << "clamped into the asked range";
  EXPECT_EQ(eng::rand(), 7);
  EXPECT_EQ(eng::lrand48() % 3, 2);
  eng::Random::clearScripts();
  eng::Random::seedAll(3);
  const int r = eng::random(1, 1000);
  eng::Random::seedAll(3);
  EXPECT_EQ(eng::random(1, 1000), r);
}

}  // namespace

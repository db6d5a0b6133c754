#include "engine/base/Twister.h"

#include <gtest/gtest.h>

#include <random>

namespace {

// Seeded battles were recorded on the standard generator: ours must give the
// very same numbers, across several refills of the state and through the
// distributions the rules draw with.
TEST(Twister, DrawsTheStandardSequence) {
  for (uint32_t seed : {0u, 1u, 5489u, 20261229u, 0xffffffffu}) {
    eng::Twister ours(seed);
    std::mt19937 standard(seed);
    for (int i = 0; i < 3 * 624 + 7; ++i) ASSERT_EQ(ours(), standard()) << "seed " << seed << " draw " << i;
    std::uniform_int_distribution<int> range(1, 100);
    std::uniform_real_distribution<float> real(0.f, 1.f);
    for (int i = 0; i < 1000; ++i) {
      ASSERT_EQ(range(ours), range(standard)) << "seed " << seed;
      ASSERT_EQ(real(ours), real(standard)) << "seed " << seed;
    }
  }
}

TEST(Twister, ReseedingAndDiscardFollowTheStandard) {
  // The standard fixes the 10000th draw of a default-constructed generator.
  eng::Twister fresh;
  fresh.discard(9999);
  EXPECT_EQ(fresh(), 4123659995u);

  eng::Twister ours(3);
  for (int i = 0; i < 1000; ++i) ours();
  ours.seed(42);
  std::mt19937 standard(42);
  for (int i = 0; i < 700; ++i) ASSERT_EQ(ours(), standard());
}

}  // namespace

#pragma once

#include <cstdint>
#include <functional>
#include <random>

#include "engine/base/Twister.h"

namespace eng {

// Every source of chance the game draws from, in one place so that a test can
// seed them all and replay a run.  Three families, because the game rolls
// with each of them in different places:
//  - random(a, b): inclusive range on a Mersenne Twister (the standard
//    mt19937 sequence);
//  - rand()/srand(): the C library's generator;
//  - srand48()/lrand48()/drand48()/mrand48(): the POSIX 48-bit linear
//    congruential generator (X' = 0x5DEECE66D * X + 0xB mod 2^48).
class Random {
 public:
  static Twister& engine();
  // Seeds all three families (the 48-bit one with the same number).
  static void seedAll(uint32_t seed);

  // Scripted draws, for tests that need one exact roll: while a script is
  // set, each call of its family returns the script's answer instead of the
  // generator's (random(a, b) hands the script its range and clamps the
  // answer into it).  nullptr puts the generator back.
  static void scriptRange(std::function<int(int a, int b)> script);
  static void scriptRand(std::function<int()> script);
  static void scriptLrand48(std::function<long()> script);
  static void clearScripts();
};

namespace detail {
// Whether random(a, b) answers from a test's script.
extern bool g_rangeScripted;
int scriptedRandom(int a, int b);
}  // namespace detail

namespace detail {
// A seed from the system's entropy, out of line: the device is large, and
// built inline it would give every draw a big stack frame to set up.
uint32_t entropySeed();
}  // namespace detail

// Every battle step rolls: inline, with one test for a script.
inline Twister& Random::engine() {
  static Twister gen{detail::entropySeed()};
  return gen;
}

// Uniform in [a, b], both ends included; a > b yields a.
inline int random(int a, int b) {
  if (detail::g_rangeScripted) return detail::scriptedRandom(a, b);
  if (a >= b) return a;
  std::uniform_int_distribution<int> dist(a, b);
  return dist(Random::engine());
}
// Uniform in [a, b) for reals.
float random(float a, float b);

int rand();
void srand(unsigned seed);
inline constexpr int RAND_MAX_VALUE = 2147483647;

void srand48(long seed);
long lrand48();   // [0, 2^31)
long mrand48();   // [-2^31, 2^31)
double drand48(); // [0, 1)

}  // namespace eng

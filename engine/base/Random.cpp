/*
 * Backs the three random families and their test scripts. The Twister engine lives behind
 * Random::engine(), the C generator keeps its own state, and the 48-bit family shares g_x48.
 * Scripts bypass a generator without advancing it.
 */
#include "engine/base/Random.h"

#include <algorithm>
#include <cstdlib>

namespace eng {
namespace {

constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
constexpr uint64_t kMul48 = 0x5DEECE66DULL;
constexpr uint64_t kAdd48 = 0xB;
// The state POSIX gives the generator before any srand48 call.
uint64_t g_x48 = 0x1234ABCD330EULL;

std::function<int(int, int)> g_rangeScript;
std::function<int()> g_randScript;
std::function<long()> g_lrand48Script;

uint64_t next48() {
  // The product may wrap at 64 bits; the low 48 bits kept by the mask are still right.
  g_x48 = (kMul48 * g_x48 + kAdd48) & kMask48;
  return g_x48;
}

}  // namespace

uint32_t detail::entropySeed() { return std::random_device{}(); }

void Random::seedAll(uint32_t seed) {
  engine().seed(seed);
  srand(seed);
  srand48(static_cast<long>(seed));
}

bool detail::g_rangeScripted = false;

// An empty or single-value range skips the script, and clamp needs a <= b. For random(1, 6) an
// answer of 9 becomes 6.
int detail::scriptedRandom(int a, int b) { return a >= b ? a : std::clamp(g_rangeScript(a, b), a, b); }

void Random::scriptRange(std::function<int(int, int)> script) {
  g_rangeScript = std::move(script);
  // Must follow g_rangeScript, as the inline random() tests only this flag.
  detail::g_rangeScripted = static_cast<bool>(g_rangeScript);
}
void Random::scriptRand(std::function<int()> script) { g_randScript = std::move(script); }
void Random::scriptLrand48(std::function<long()> script) { g_lrand48Script = std::move(script); }

void Random::clearScripts() {
  g_rangeScript = nullptr;
  detail::g_rangeScripted = false;
  g_randScript = nullptr;
  g_lrand48Script = nullptr;
}

float random(float a, float b) {
  // Written negated so that a NaN bound also returns a.
  if (!(a < b)) return a;
  std::uniform_real_distribution<float> dist(a, b);
  return dist(Random::engine());
}

int rand() { return g_randScript ? g_randScript() : std::rand(); }
void srand(unsigned seed) { std::srand(seed); }

void srand48(long seed) {
  // The seed fills the upper 32 bits: seed 1 gives 0x1330E.
  g_x48 = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330E) & kMask48;
}

// Dropping 17 of 48 bits leaves the top 31, so the result is never negative.
long lrand48() { return g_lrand48Script ? g_lrand48Script() : static_cast<long>(next48() >> 17); }

long mrand48() { return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(next48() >> 16))); }

double drand48() { return static_cast<double>(next48()) / static_cast<double>(uint64_t{1} << 48); }

}  // namespace eng

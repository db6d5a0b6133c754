#include "engine/base/Random.h"

#include <cstdlib>

namespace eng {
namespace {

constexpr uint64_t kMask48 = (uint64_t{1} << 48) - 1;
constexpr uint64_t kMul48 = 0x5DEECE66DULL;
constexpr uint64_t kAdd48 = 0xB;
// The state POSIX gives the generator before any srand48 call.
uint64_t g_x48 = 0x1234ABCD330EULL;

uint64_t next48() {
  g_x48 = (kMul48 * g_x48 + kAdd48) & kMask48;
  return g_x48;
}

}  // namespace

std::mt19937& Random::engine() {
  static std::mt19937 gen{std::random_device{}()};
  return gen;
}

void Random::seedAll(uint32_t seed) {
  engine().seed(seed);
  srand(seed);
  srand48(static_cast<long>(seed));
}

int random(int a, int b) {
  if (a >= b) return a;
  std::uniform_int_distribution<int> dist(a, b);
  return dist(Random::engine());
}

float random(float a, float b) {
  if (!(a < b)) return a;
  std::uniform_real_distribution<float> dist(a, b);
  return dist(Random::engine());
}

int rand() { return std::rand(); }
void srand(unsigned seed) { std::srand(seed); }

void srand48(long seed) {
  g_x48 = ((static_cast<uint64_t>(static_cast<uint32_t>(seed)) << 16) | 0x330E) & kMask48;
}

long lrand48() { return static_cast<long>(next48() >> 17); }

long mrand48() { return static_cast<long>(static_cast<int32_t>(static_cast<uint32_t>(next48() >> 16))); }

double drand48() { return static_cast<double>(next48()) / static_cast<double>(uint64_t{1} << 48); }

}  // namespace eng

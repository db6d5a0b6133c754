#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>

namespace eng {

// The 32-bit Mersenne Twister (the standard mt19937: same seeding, same
// numbers), with a refill that never branches on the state's bits.  The
// standard library's refill tests the low bit of each word, a coin toss the
// processor mispredicts half the time; here the choice is a mask, so every
// seeded battle draws the same sequence as before at less cost.
class Twister {
 public:
  using result_type = uint32_t;
  static constexpr uint32_t default_seed = 5489u;

  explicit Twister(uint32_t seed = default_seed) { this->seed(seed); }

  void seed(uint32_t seed) {
    state_[0] = seed;
    for (size_t i = 1; i < kN; ++i)
      state_[i] = 1812433253u * (state_[i - 1] ^ (state_[i - 1] >> 30)) + static_cast<uint32_t>(i);
    next_ = kN;
  }

  static constexpr result_type min() { return 0; }
  static constexpr result_type max() { return std::numeric_limits<uint32_t>::max(); }

  result_type operator()() {
    if (next_ >= kN) refill();
    uint32_t y = state_[next_++];
    y ^= y >> 11;
    y ^= (y << 7) & 0x9d2c5680u;
    y ^= (y << 15) & 0xefc60000u;
    return y ^ (y >> 18);
  }

  void discard(unsigned long long count) {
    for (; count > 0; --count) (*this)();
  }

 private:
  static constexpr size_t kN = 624;
  static constexpr size_t kM = 397;

  static uint32_t twist(uint32_t current, uint32_t following, uint32_t far) {
    const uint32_t y = (current & 0x80000000u) | (following & 0x7fffffffu);
    return far ^ (y >> 1) ^ ((0u - (y & 1u)) & 0x9908b0dfu);
  }

  void refill() {
    // Three runs so no index wraps inside a loop.
    size_t i = 0;
    for (; i < kN - kM; ++i) state_[i] = twist(state_[i], state_[i + 1], state_[i + kM]);
    for (; i < kN - 1; ++i) state_[i] = twist(state_[i], state_[i + 1], state_[i + kM - kN]);
    state_[kN - 1] = twist(state_[kN - 1], state_[0], state_[kM - 1]);
    next_ = 0;
  }

  uint32_t state_[kN];
  size_t next_ = kN;
};

}  // namespace eng

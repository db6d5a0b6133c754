#pragma once

#include <time.h>

namespace bench {

// The CPU time of a clock (by default the calling thread's) in milliseconds:
// a frame's own work, whatever else the machine is doing meanwhile.
inline double cpuMs(clockid_t clock = CLOCK_THREAD_CPUTIME_ID) {
  timespec t{};
  clock_gettime(clock, &t);
  return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

}  // namespace bench

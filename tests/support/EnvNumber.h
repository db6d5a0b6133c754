#pragma once

#include <cstdlib>

namespace support {

// A whole number from the environment, for tests that print a report a
// developer may widen; the fallback when it is unset or empty.
inline int envInt(const char* name, int fallback) {
  const char* v = std::getenv(name);
  return v && *v ? std::atoi(v) : fallback;
}

}  // namespace support

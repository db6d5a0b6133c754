#pragma once

#include <fstream>
#include <string>

namespace bench {

// The resident size of a process ("self" or a pid) in MB, from its status.
inline double residentMb(const std::string& process = "self") {
  std::ifstream status("/proc/" + process + "/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == "VmRSS:") {
      status >> kb;
      break;
    }
  }
  return static_cast<double>(kb) / 1024.0;
}

}  // namespace bench

#pragma once

#include <fstream>
#include <string>

namespace bench {

// The resident size of a process ("self" or a pid) in MB, from its status;
// `part` names another line of it ("RssAnon:" the heap and other private
// pages, "RssFile:" the mapped code and files).
inline double residentMb(const std::string& process = "self", const std::string& part = "VmRSS:") {
  std::ifstream status("/proc/" + process + "/status");
  std::string key;
  long kb = 0;
  while (status >> key) {
    if (key == part) {
      status >> kb;
      break;
    }
  }
  return static_cast<double>(kb) / 1024.0;
}

}  // namespace bench

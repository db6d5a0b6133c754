#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"

namespace coretest {

// A fresh directory under the system's temporary folder, removed on exit.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return _path; }
  std::string file(const std::string& name) const { return _path + "/" + name; }

 private:
  std::string _path;
};

// Collects the log lines written while it lives.
class LogCapture {
 public:
  LogCapture();
  ~LogCapture();
  const std::vector<std::string>& lines() const { return _lines; }
  bool contains(const std::string& part) const;
  std::string joined() const;

 private:
  std::vector<std::string> _lines;
};

inline constexpr const char* kTestKey = "abcdefg12345678";

std::string readFileBytes(const std::string& path);

}  // namespace coretest

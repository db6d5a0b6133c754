#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "tests/support/DatabaseKey.h"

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

inline constexpr const char* kTestKey = support::kDatabaseKey;

std::string readFileBytes(const std::string& path);

// Points the settings store and the database at `dir`, as a fresh process.
void startProcessIn(const std::string& dir);

// A process started afresh in its own folder (database open, no tables yet),
// China's zone and a clock that stands at kNow; the database, settings store,
// writable path, clock and zone are all put back afterwards.
class FreshProcessTest : public ::testing::Test {
 protected:
  static constexpr const char* kNow = "2025-03-04 05:06:07";
  void SetUp() override;
  void TearDown() override;

  TempDir dir;
};

}  // namespace coretest

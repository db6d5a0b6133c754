/*
 * Checks that debug lines are dropped while debug logging is off and that ordinary lines still
 * pass.
 */
#include "engine/base/Log.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct Captured {
  std::vector<std::string> lines;
  Captured() {
    // The sink holds this object's address, so the destructor has to take it out again.
    eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& l) { lines.push_back(l); });
  }
  ~Captured() { eng::setLogSink(nullptr); eng::setDebugLogging(false); }
};

TEST(Log, DebugLinesAreDroppedUntilEnabled) {
  Captured c;
  eng::setDebugLogging(false);
  eng::logAt(eng::LogLevel::Debug, "cell %d", 1);
  eng::log("kept %s", "line\n");
  eng::setDebugLogging(true);
  eng::logAt(eng::LogLevel::Debug, "cell %d", 2);
  EXPECT_EQ(c.lines, (std::vector<std::string>{"kept line", "cell 2"}));
}

}  // namespace

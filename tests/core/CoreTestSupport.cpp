/*
 * Gives each test a private folder, a captured log and a process state that looks newly started.
 * SetUp fixes the zone and clock before pointing the stores at the folder; TearDown closes the
 * database first, and the folder goes last, when the fixture's member is destroyed.
 */
#include "CoreTestSupport.h"

#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/TimeHelper.h"

namespace coretest {

TempDir::TempDir() {
  // mkdtemp writes the chosen name over the six X's, so it needs a writable buffer.
  std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-core-XXXXXX").string();
  char* made = mkdtemp(pattern.data());
  _path = made ? made : pattern;
}

TempDir::~TempDir() {
  // With an error_code a failed removal does not throw from the destructor.
  std::error_code ec;
  std::filesystem::remove_all(_path, ec);
}

LogCapture::LogCapture() {
  eng::setLogSink([this](eng::LogLevel, const std::string&, const std::string& line) { _lines.push_back(line); });
}

LogCapture::~LogCapture() { eng::setLogSink(nullptr); }

bool LogCapture::contains(const std::string& part) const {
  for (const auto& l : _lines) {
    if (l.find(part) != std::string::npos) return true;
  }
  return false;
}

std::string LogCapture::joined() const {
  std::string all;
  for (const auto& l : _lines) all += l + "\n";
  return all;
}

std::string readFileBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream out;
  out << in.rdbuf();
  return out.str();
}

void startProcessIn(const std::string& dir) {
  DataBaseHelper::closeDB();
  eng::FileUtils::getInstance()->setWritablePath(dir);
  eng::UserDefault::destroyInstance();
  // A failed ASSERT returns from this function only; the caller carries on.
  ASSERT_TRUE(DataBaseHelper::openDataBase(dir + "/gamedata.db", kTestKey));
}

void FreshProcessTest::SetUp() {
  TimeHelper::setTimeZone("CST-8");
  const int64_t stamp = TimeHelper::getstringToTimeEX(kNow);
  // Captured by value, since the clock runs after SetUp returns.
  TimeHelper::setClock([stamp] { return stamp * 1000000; });
  startProcessIn(dir.path());
}

void FreshProcessTest::TearDown() {
  DataBaseHelper::closeDB();
  eng::UserDefault::destroyInstance();
  eng::FileUtils::getInstance()->resetForTests();
  TimeHelper::setClock(nullptr);
  TimeHelper::setTimeZone("");
}

}  // namespace coretest

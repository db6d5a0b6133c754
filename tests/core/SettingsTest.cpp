/*
 * Checks the two kinds of settings against temporary folders: SystemSettings, read from a shipped
 * file and an install's override, and Settings, the player's choices kept in UserDefault.
 * Destroying the UserDefault instance stands for a restart, since the next use has to read back
 * what was stored.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "CoreTestSupport.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SystemSettings.h"

namespace {

// Parent folders are made first because an output stream does not create them. The temporary
// stream closes at the end of its statement, so the text is on disk before the caller goes on.
void writeFile(const std::string& path, const std::string& text) {
  std::filesystem::create_directories(std::filesystem::path(path).parent_path());
  std::ofstream(path) << text;
}

class SettingsTest : public ::testing::Test {
 protected:
  // The old UserDefault is dropped so that the next use starts from this test's own writable
  // folder.
  void SetUp() override {
    auto* files = eng::FileUtils::getInstance();
    files->resetForTests();
    files->setDefaultResourceRootPath(assets.path());
    files->setWritablePath(writable.path());
    eng::UserDefault::destroyInstance();
  }
  void TearDown() override {
    eng::UserDefault::destroyInstance();
    eng::FileUtils::getInstance()->resetForTests();
    SystemSettings::getInstance().loadFromText("");
  }
  coretest::TempDir assets;
  coretest::TempDir writable;
};

TEST_F(SettingsTest, AnInstallOverridesTheShippedSystemSettingsKeyByKey) {
  writeFile(assets.file("settings/system.conf"),
            "# shipped\ndatabase_key = shipped12345678\ntime_server = http://time.example\nstatus_server =\n");
  // Only database_key is overridden, so time_server must still come from the shipped file.
  writeFile(writable.file("system.conf"), "database_key=instalx87654321\n");
  auto& settings = SystemSettings::getInstance();
  settings.load();
  EXPECT_EQ(settings.databaseKey(), "instalx87654321");
  // The shipped value has no final slash; the getter supplies it.
  EXPECT_EQ(settings.timeServerAddress(), "http://time.example/");
  EXPECT_EQ(settings.statusServerAddress(), "");

  std::filesystem::remove(writable.file("system.conf"));
  settings.load();  // a missing override is no error
  EXPECT_EQ(settings.databaseKey(), "shipped12345678");
}

// The one accepted key is seven lowercase letters followed by eight digits. The others miss by
// length, by a capital, by six letters with nine digits, or by a letter at the end, and read back
// as empty.
TEST_F(SettingsTest, TheDatabaseKeyMustHaveItsShapeAndIsNeverLogged) {
  struct Case {
    const char* key;
    bool accepted;
  };
  const std::vector<Case> cases = {
      {"abcdefg12345678", true},  {"abcdefg1234567", false}, {"abcdefg123456789", false},
      {"Abcdefg12345678", false}, {"abcdef012345678", false}, {"abcdefg1234567x", false},
      {"", false},
  };
  coretest::LogCapture log;
  for (const Case& c : cases) {
    SystemSettings::getInstance().loadFromText(std::string("database_key = ") + c.key + "\n");
    EXPECT_EQ(SystemSettings::getInstance().databaseKey(), c.accepted ? c.key : "") << c.key;
  }
  // The log is searched after all the loads, for accepted and refused keys alike. The empty key is
  // left out because any text contains it.
  for (const Case& c : cases) {
    if (*c.key) {
      EXPECT_FALSE(log.contains(c.key)) << c.key;
    }
  }
}

TEST_F(SettingsTest, KeysReadTheirDefaultsAndABadBattleSpeedIsReplacedByOne) {
  EXPECT_TRUE(Settings::soundOn());
  EXPECT_EQ(Settings::playerId(), 1);
  EXPECT_EQ(Settings::battleSpeed(), 1);
  // Values on both sides of the range are tried; 3 is accepted further down, so 4 is the first too
  // high.
  for (int stored : {0, 4, -1}) {
    eng::UserDefault::getInstance()->setIntegerForKey(SettingsKeys::kBattleSpeed, stored);
    EXPECT_EQ(Settings::battleSpeed(), 1) << stored;
    eng::UserDefault::destroyInstance();  // what was stored survives a restart
    // The fallback here is 0, so reading 1 proves that battleSpeed() wrote the replacement back
    // and did not merely return it.
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kBattleSpeed, 0), 1) << stored;
  }
  Settings::setBattleSpeed(3);
  Settings::setSoundOn(false);
  eng::UserDefault::destroyInstance();  // every write is flushed at once
  EXPECT_EQ(Settings::battleSpeed(), 3);
  EXPECT_FALSE(Settings::soundOn());
}

}  // namespace

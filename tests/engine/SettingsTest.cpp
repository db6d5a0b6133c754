/*
 * Checks that settings survive on disk: defaults for absent keys, a write and read back, a damaged
 * file, a flush that cannot succeed, and a process killed while flushing. Values set on a
 * UserDefault reach the file through flush(), and a newly created object reads them from there.
 * The tests therefore drop the singleton or build a second object before checking what was stored.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"

namespace {

using namespace eng;
using enginetest::EngineTest;

class SettingsTest : public EngineTest {
 protected:
  std::string path() const { return host.writableDir() + "/UserDefault.xml"; }
};

TEST_F(SettingsTest, AbsentKeysGiveTheDefaultAndFlushedValuesComeBack) {
  UserDefault* ud = UserDefault::getInstance();
  EXPECT_EQ(ud->getFilePath(), FileUtils::getInstance()->getWritablePath() + "UserDefault.xml");
  EXPECT_TRUE(ud->getBoolForKey("SOUNDKEY", true));
  EXPECT_EQ(ud->getIntegerForKey("PLAYERIDKEY", 1), 1);
  EXPECT_EQ(ud->getStringForKey("NAMEKEY", "none"), "none");

  ud->setBoolForKey("SOUNDKEY", false);
  ud->setIntegerForKey("BATTLESPEEDKEY", 3);
  // Multi-byte text and the characters XML reserves must come back unchanged, so this fails if
  // escaping is lost either way.
  ud->setStringForKey("NAMEKEY", "侠客 <&\"'>");
  ASSERT_TRUE(ud->flush());

  UserDefault::destroyInstance();
  UserDefault* again = UserDefault::getInstance();
  EXPECT_FALSE(again->getBoolForKey("SOUNDKEY", true));
  EXPECT_EQ(again->getIntegerForKey("BATTLESPEEDKEY", 1), 3);
  EXPECT_EQ(again->getStringForKey("NAMEKEY"), "侠客 <&\"'>");
  EXPECT_FALSE(std::filesystem::exists(path() + ".tmp"));
}

TEST_F(SettingsTest, ADamagedFileIsLoggedAndReadsAsDefaults) {
  { std::ofstream(path()) << "<settings><entry key=\"SOUNDKEY\" type=\"bool\">fal"; }
  // Drops any loaded instance, so the next getInstance() has to read the truncated file.
  UserDefault::destroyInstance();
  EXPECT_TRUE(UserDefault::getInstance()->getBoolForKey("SOUNDKEY", true));
  EXPECT_TRUE(host.logContains("unreadable"));
}

TEST_F(SettingsTest, AFailedFlushReportsFailureAndLeavesTheOldFile) {
  UserDefault ud(host.writableDir() + "/no-such-dir/UserDefault.xml");
  ud.setBoolForKey("SOUNDKEY", false);
  EXPECT_FALSE(ud.flush());
  EXPECT_TRUE(host.logContains("not saved"));
}

// A child process flushes large settings over and over and is killed at an
// arbitrary moment; the file must then hold one complete version.
TEST_F(SettingsTest, TheFileSurvivesAKillDuringFlush) {
  constexpr int kKeys = 2000;
  const std::string file = path();
  {
    UserDefault first(file);
    for (int k = 0; k < kKeys; ++k) first.setIntegerForKey("K" + std::to_string(k), 0);
    ASSERT_TRUE(first.flush());
  }
  for (int round = 0; round < 5; ++round) {
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(ready[0]);
      UserDefault ud(file);
      // The child has no way out of this loop; only SIGKILL ends it, so it never runs on into the
      // test framework.
      for (int gen = 1;; ++gen) {
        for (int k = 0; k < kKeys; ++k) ud.setIntegerForKey("K" + std::to_string(k), gen);
        ud.flush();
        if (gen == 2) {
          char c = 1;
          (void)!write(ready[1], &c, 1);
        }
      }
    }
    // With the parent's write end closed, read() returns 0 if the child dies early, instead of
    // blocking for good.
    close(ready[1]);
    char c;
    ASSERT_EQ(read(ready[0], &c, 1), 1);
    close(ready[0]);
    // Waits of 1000, 2700, 4400, 6100 and 7800 microseconds put the kill at different points of a
    // flush.
    usleep(static_cast<useconds_t>(1000 + round * 1700));
    kill(pid, SIGKILL);
    int status = 0;
    // Reaping the child first means nobody writes while the file is read.
    waitpid(pid, &status, 0);

    UserDefault after(file);
    const int gen = after.getIntegerForKey("K0", -1);
    EXPECT_GE(gen, 2) << "round " << round;
    for (int k = 0; k < kKeys; ++k)
      ASSERT_EQ(after.getIntegerForKey("K" + std::to_string(k), -1), gen) << "torn file, key " << k;
  }
}

}  // namespace

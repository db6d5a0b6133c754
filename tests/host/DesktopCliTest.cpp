// The desktop executable's command line: --help, and whole headless runs of
// the real game driven by a script.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

class DesktopCliTest : public ::testing::Test {
 protected:
  void SetUp() override {
    game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "host" / "wuxia";
    if (!fs::exists(game)) GTEST_SKIP() << "the desktop executable is not built";
    dir = fs::temp_directory_path() / ("wuxia-cli-" + std::to_string(::getpid()));
    fs::create_directories(dir);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir, ec);
  }
  // Exit status of the game run with `args` (after the environment
  // command `env`, if any), output to out.txt.
  int run(const std::string& args, const std::string& env = "") {
    const std::string cmd = env + " '" + game.string() + "' " + args + " > '" + (dir / "out.txt").string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    return WIFEXITED(rc) ? WEXITSTATUS(rc) : -1;
  }
  std::string script(const std::string& text) {
    const fs::path p = dir / "script.txt";
    std::ofstream(p) << text;
    return p.string();
  }
  fs::path game, dir;
};

TEST_F(DesktopCliTest, HelpListsTheOptions) {
  EXPECT_EQ(run("--help"), 0);
  std::ifstream in(dir / "out.txt");
  const std::string text((std::istreambuf_iterator<char>(in)), {});
  for (const char* opt : {"--writable-dir", "--scale", "--headless", "advance", "tap", "drag", "screenshot", "quit"})
    EXPECT_NE(text.find(opt), std::string::npos) << opt;
}

TEST_F(DesktopCliTest, AScriptedRunPlaysTheGameAndSavesScreenshots) {
  const fs::path shot = dir / "loading.png";
  const std::string data = (dir / "data").string();
  EXPECT_EQ(run("--writable-dir '" + data + "' --headless '" +
                script("advance 0.5\nscreenshot " + shot.string() + "\nadvance 2\nquit\n") + "'"),
            0);
  EXPECT_TRUE(fs::exists(shot));
  EXPECT_GT(fs::file_size(shot), 1000u);
  EXPECT_FALSE(fs::is_empty(data)) << "the game kept its state in the writable directory";
}

// A session prints its start lines (what is missing of the art, the new
// player's creation) and then nothing, whatever it plays: here a dungeon
// floor walked by the auto-walk and the city defence's screen.
TEST_F(DesktopCliTest, ASessionPrintsOnlyItsStartLines) {
  const std::string data = (dir / "data").string();
  ASSERT_EQ(run("--writable-dir '" + data + "' --headless '" +
                script("advance 1\n"
                       "open diXiaChengLevelScene\n"
                       "advance 0.5\n"
                       "tap-point 470 400\n"  // city 1 on the list's focus line
                       "wait zidongxunlubutton 3\n"
                       "advance 2\n"
                       "tap zidongxunlubutton\n"
                       "advance 6\n"
                       "open zhanXiangYangScene\n"
                       "wait xiangyangbesttext 3\n"
                       "advance 2\n"
                       "quit\n") +
                "'"),
            0);
  std::ifstream in(dir / "out.txt");
  int lines = 0;
  for (std::string line; std::getline(in, line); ++lines) {
    const bool start = line.starts_with("I/wuxia: art and sound: ") || line == "I/wuxia: 创建角色数据成功";
    EXPECT_TRUE(start) << line;
  }
  EXPECT_LE(lines, 2);
}

TEST_F(DesktopCliTest, WithoutADisplayTheWindowRunSaysSoAndEndsWithAnErrorStatus) {
  // No display server to reach, and the drivers SDL falls back to then.
  for (const char* env : {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "env SDL_VIDEODRIVER=offscreen",
                          "env SDL_VIDEODRIVER=dummy"}) {
    EXPECT_EQ(run("--writable-dir '" + (dir / "data").string() + "' --quit-after 5", env), 1) << env;
    std::ifstream in(dir / "out.txt");
    const std::string text((std::istreambuf_iterator<char>(in)), {});
    EXPECT_NE(text.find("no display"), std::string::npos) << env << ": " << text;
    EXPECT_NE(text.find("--headless"), std::string::npos) << "it says what to do instead";
  }
}

TEST_F(DesktopCliTest, BadUseEndsWithAnErrorStatus) {
  const std::string data = (dir / "data").string();
  EXPECT_EQ(run("--writable-dir '" + data + "' --headless '" + script("advance 0.1\ntap nosuchnode\n") + "'"), 1);
  EXPECT_EQ(run("--headless '" + (dir / "missing.txt").string() + "'"), 2);
  EXPECT_EQ(run("--scale zero"), 2);
  EXPECT_EQ(run("--bogus"), 2);
}

}  // namespace

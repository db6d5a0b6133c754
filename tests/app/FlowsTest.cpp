// The roads a player takes, each a headless script under flows/, played by
// the real game executable from a fresh install.
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace {

namespace fs = std::filesystem;

TEST(Flows, EveryScriptedFlowPlaysToItsEnd) {
  // The link names the running test binary, and two steps up reach the build root: /b/tests/t
  // gives /b/host/wuxia.
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "host" / "wuxia";
  if (!fs::exists(game)) GTEST_SKIP() << "the desktop executable is not built";
  const fs::path flows = fs::path(WUXIA_FIXTURES_DIR).parent_path() / "flows";
  int played = 0;
  for (const auto& entry : fs::directory_iterator(flows)) {
    if (entry.path().extension() != ".txt") continue;
    SCOPED_TRACE(entry.path().filename().string());
    // The process id keeps test runs side by side apart, and emptying the folder gives each script
    // a fresh install.
    const fs::path dir = fs::temp_directory_path() / ("wuxia-flow-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path out = dir / "out.txt";
    const std::string cmd = "'" + game.string() + "' --writable-dir '" + (dir / "data").string() + "' --headless '" +
                            entry.path().string() + "' > '" + out.string() + "' 2>&1";
    const int rc = std::system(cmd.c_str());
    std::ifstream in(out);
    const std::string log((std::istreambuf_iterator<char>(in)), {});
    // The exit status only means something after a normal exit, so that is asked first. A log of
    // 5000 characters is shown from 2000 on.
    EXPECT_TRUE(WIFEXITED(rc) && WEXITSTATUS(rc) == 0) << log.substr(log.size() > 3000 ? log.size() - 3000 : 0);
    ++played;
    fs::remove_all(dir);
  }
  // Without this, a folder holding no script would pass.
  EXPECT_GT(played, 0);
}

}  // namespace

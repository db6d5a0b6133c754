/*
 * Checks how files are found along search paths, what a missing file reads as, where the writable
 * directory comes from and how a write treats old content. The fixture puts real files below the
 * host's writable directory, with one name in two folders and a different text in each, so the
 * text that is read tells which folder was chosen.
 */
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"

namespace {

using namespace eng;
using enginetest::EngineTest;
namespace fs = std::filesystem;

class FileUtilsTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = host.writableDir() + "/assets";
    for (const char* d : {"res", "configdata"}) fs::create_directories(root + "/" + d);
    write("res/shared.txt", "from res");
    write("configdata/shared.txt", "from configdata");
    write("configdata/only.csv", "a,b\n1,2\n");
    fu->setDefaultResourceRootPath(root);
  }
  // The temporary stream closes at the end of the statement, so the text is on disk before a test
  // reads it. It creates no folders; they have to exist first.
  void write(const std::string& rel, const std::string& text) { std::ofstream(root + "/" + rel) << text; }

  FileUtils* fu = FileUtils::getInstance();
  std::string root;
};

TEST_F(FileUtilsTest, BareNamesAreFoundAlongTheSearchPathsInOrder) {
  fu->setSearchPaths({});
  fu->addSearchPath("res");
  fu->addSearchPath("configdata");
  EXPECT_EQ(fu->getStringFromFile("shared.txt"), "from res");
  EXPECT_EQ(fu->getStringFromFile("only.csv"), "a,b\n1,2\n");
  EXPECT_EQ(fu->fullPathForFilename("only.csv"), root + "/configdata/only.csv");
  EXPECT_EQ(fu->getDataFromFile("shared.txt").size(), 8u);

  // The name was already looked up under the old order, so an answer remembered from then would
  // show here.
  fu->setSearchPaths({"configdata", "res"});
  EXPECT_EQ(fu->getStringFromFile("shared.txt"), "from configdata");
}

TEST_F(FileUtilsTest, AMissingFileReadsEmptyAndIsLoggedOnce) {
  fu->addSearchPath("res");
  // Lines from the setup must not count: four different lookups of one name have to leave a single
  // line.
  host.clearLog();
  EXPECT_EQ(fu->getStringFromFile("absent.csv"), "");
  EXPECT_TRUE(fu->getDataFromFile("absent.csv").empty());
  EXPECT_EQ(fu->fullPathForFilename("absent.csv"), "");
  EXPECT_FALSE(fu->isFileExist("absent.csv"));
  int lines = 0;
  for (const auto& l : host.logLines()) lines += l.text.find("absent.csv") != std::string::npos;
  EXPECT_EQ(lines, 1);
}

TEST_F(FileUtilsTest, TheWritableDirectoryComesFromTheOptionThenTheEnvironmentThenTheUsersDataDirectory) {
  const std::string base = host.writableDir();
  struct Env {
    const char* name;
    std::string old;
    bool had;
  };
  // The environment belongs to the whole process. The old values are copied before they are
  // changed, and "had" tells an unset variable from an empty one.
  std::vector<Env> saved;
  for (const char* n : {"WUXIA_WRITABLE_DIR", "XDG_DATA_HOME", "HOME"}) {
    const char* v = std::getenv(n);
    saved.push_back({n, v ? v : "", v != nullptr});
  }
  // An empty path takes the option away. The sources are then set from weakest to strongest, each
  // winning while the weaker ones are still set.
  fu->setWritablePath("");
  setenv("HOME", (base + "/home").c_str(), 1);
  unsetenv("XDG_DATA_HOME");
  unsetenv("WUXIA_WRITABLE_DIR");
  EXPECT_EQ(fu->getWritablePath(), base + "/home/.local/share/wuxia/");
  setenv("XDG_DATA_HOME", (base + "/xdg").c_str(), 1);
  EXPECT_EQ(fu->getWritablePath(), base + "/xdg/wuxia/");
  setenv("WUXIA_WRITABLE_DIR", (base + "/env").c_str(), 1);
  EXPECT_EQ(fu->getWritablePath(), base + "/env/");
  fu->setWritablePath(base + "/option");
  EXPECT_EQ(fu->getWritablePath(), base + "/option/");
  EXPECT_TRUE(fs::is_directory(base + "/option"));
  for (const Env& e : saved) {
    if (e.had) setenv(e.name, e.old.c_str(), 1);
    else unsetenv(e.name);
  }
}

TEST_F(FileUtilsTest, WritingReplacesTheWholeFile) {
  const std::string p = fu->getWritablePath() + "out.txt";
  ASSERT_TRUE(fu->writeStringToFile("first, longer text", p));
  // The second text is shorter on purpose: written over the first without truncation, it would
  // read "second longer text".
  ASSERT_TRUE(fu->writeStringToFile("second", p));
  EXPECT_EQ(fu->getStringFromFile(p), "second");
  // Missing parent folders are not created; the write reports failure.
  EXPECT_FALSE(fu->writeStringToFile("x", fu->getWritablePath() + "missing/dir/out.txt"));
}

}  // namespace

// The folders stand in layers: engine, core, rules, ui, the screens of each
// subsystem, and app and sim on top.  A folder includes only itself and the
// layers below it; screens reach each other through the navigation seam, so no
// screen folder includes another.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

const std::set<std::string> kScreenFolders = {"battle", "battleflow", "home",    "campaign", "heroes", "player",
                                              "collections", "trials", "dungeon", "draws",   "events"};

// The folders each folder may include besides itself.
std::set<std::string> allowedBelow(const std::string& folder) {
  if (folder == "engine") return {};
  if (folder == "core") return {"engine"};
  if (folder == "rules") return {"engine", "core"};
  if (folder == "ui") return {"engine", "core", "rules"};
  if (kScreenFolders.count(folder)) return {"engine", "core", "rules", "ui"};
  // The simulator plays through the screens' rules, beside the navigation:
  // neither of the two top folders includes the other.
  if (folder == "app" || folder == "sim") {
    std::set<std::string> all = {"engine", "core", "rules", "ui"};
    all.insert(kScreenFolders.begin(), kScreenFolders.end());
    return all;
  }
  return {};
}

// "engine" for engine/…, the subsystem for src/<subsystem>/….
std::string folderOfInclude(const std::string& path) {
  if (path.rfind("engine/", 0) == 0) return "engine";
  if (path.rfind("src/", 0) == 0) {
    const auto slash = path.find('/', 4);
    return path.substr(4, slash == std::string::npos ? std::string::npos : slash - 4);
  }
  return "";  // the system's and libraries' headers
}

TEST(Layering, NoFolderIncludesOneAboveItOrASiblingScreen) {
  const fs::path root = WUXIA_SOURCE_DIR;
  std::map<std::string, fs::path> sources;  // folder -> its directory
  sources["engine"] = root / "engine";
  for (const auto& entry : fs::directory_iterator(root / "src"))
    if (entry.is_directory()) sources[entry.path().filename().string()] = entry.path();
  ASSERT_TRUE(sources.count("app")) << "src/app holds the navigation";
  ASSERT_TRUE(sources.count("sim")) << "src/sim holds the player simulator";

  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  int checked = 0;
  for (const auto& [folder, dir] : sources) {
    const std::set<std::string> allowed = allowedBelow(folder);
    for (const auto& file : fs::recursive_directory_iterator(dir)) {
      const auto ext = file.path().extension();
      if (!file.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
      std::ifstream in(file.path());
      std::string line;
      int lineNo = 0;
      while (std::getline(in, line)) {
        ++lineNo;
        std::smatch m;
        if (!std::regex_search(line, m, include)) continue;
        const std::string target = folderOfInclude(m[1]);
        if (target.empty() || target == folder) continue;
        ++checked;
        EXPECT_TRUE(allowed.count(target)) << fs::relative(file.path(), root).string() << ":" << lineNo << " ("
                                           << folder << ") includes " << m[1];
      }
    }
  }
  EXPECT_GT(checked, 50) << "the scan found the sources";
}

// A file of a screen folder is a screen file when it makes nodes: it
// includes the engine's scene nodes or the screen base, itself or through a
// header of its own folder.  Its name says nothing (a carousel, a reveal, a
// shop tab are screen files as much as a Scene is).
bool makesNodes(const fs::path& root, const fs::path& file, const std::string& folder, std::set<fs::path>& seen) {
  if (!seen.insert(file).second) return false;
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  std::ifstream in(file);
  std::string line;
  while (std::getline(in, line)) {
    std::smatch m;
    if (!std::regex_search(line, m, include)) continue;
    const std::string target = m[1];
    if (target.rfind("engine/scene/", 0) == 0 || target == "src/ui/Screen.h" || target == "src/ui/Layout.h" ||
        target == "src/ui/GameDisplay.h")
      return true;
    if (target.rfind("src/" + folder + "/", 0) == 0 && fs::exists(root / target) &&
        makesNodes(root, root / target, folder, seen))
      return true;
  }
  return false;
}

// The screen files of every screen folder, by the rule above.
std::vector<fs::path> screenFiles(const fs::path& root) {
  std::vector<fs::path> files;
  for (const std::string& folder : kScreenFolders) {
    if (!fs::exists(root / "src" / folder)) continue;
    for (const auto& file : fs::recursive_directory_iterator(root / "src" / folder)) {
      if (!file.is_regular_file() || file.path().extension() != ".cpp") continue;
      std::set<fs::path> seen;
      if (makesNodes(root, file.path(), folder, seen)) files.push_back(file.path());
    }
  }
  return files;
}

TEST(Layering, ScreenFilesAreKnownByWhatTheyInclude) {
  const fs::path root = WUXIA_SOURCE_DIR;
  std::set<std::string> found;
  for (const fs::path& file : screenFiles(root)) found.insert(fs::relative(file, root).string());
  // Screen files whose names end in no screen word, and rule files beside them.
  for (const char* screen : {"src/home/HomeCarousel.cpp", "src/draws/QiYuReveal.cpp", "src/draws/QiYuShops.cpp",
                             "src/campaign/JiangHuRiChang.cpp", "src/battleflow/BattleResultSweep.cpp",
                             "src/battle/BattleStory.cpp", "src/heroes/XiaKeDetailScene.cpp"})
    EXPECT_TRUE(found.count(screen)) << screen << " is a screen file";
  for (const char* rules : {"src/draws/DrawRules.cpp", "src/heroes/HeroListRules.cpp",
                            "src/campaign/CampaignRules.cpp", "src/battleflow/FoughtResult.cpp"})
    EXPECT_FALSE(found.count(rules)) << rules << " is a rule file";
}

// The simulator plays through the rules the screens call and opens no
// screen: nothing it includes makes nodes.
TEST(Layering, TheSimulatorIncludesNoScreen) {
  const fs::path root = WUXIA_SOURCE_DIR;
  const std::regex include(R"(^\s*#\s*include\s*"([^"]+)\")");
  int checked = 0;
  for (const auto& file : fs::recursive_directory_iterator(root / "src" / "sim")) {
    if (!file.is_regular_file()) continue;
    std::ifstream in(file.path());
    std::string line;
    while (std::getline(in, line)) {
      std::smatch m;
      if (!std::regex_search(line, m, include)) continue;
      const std::string target = m[1];
      const std::string folder = folderOfInclude(target);
      if (!kScreenFolders.count(folder) && folder != "ui" && target.rfind("engine/", 0) != 0) continue;
      ++checked;
      std::set<fs::path> seen;
      const bool screen = target.rfind("engine/scene/", 0) == 0 || target == "src/ui/Screen.h" ||
                          target == "src/ui/Layout.h" || target == "src/ui/GameDisplay.h" ||
                          (fs::exists(root / target) && makesNodes(root, root / target, folder, seen));
      EXPECT_FALSE(screen) << fs::relative(file.path(), root).string() << " includes " << target;
    }
  }
  EXPECT_GT(checked, 10) << "the scan found the simulator's includes";
}

// A screen reads through one rule call per build and acts through one rule
// call per player action: no screen file reaches the database or names a
// table itself.
TEST(Layering, ScreenFilesLeaveTheDatabaseToTheRules) {
  const fs::path root = WUXIA_SOURCE_DIR;
  int checked = 0;
  for (const fs::path& file : screenFiles(root)) {
    ++checked;
    std::ifstream in(file);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      EXPECT_EQ(line.find("DataBaseHelper::"), std::string::npos)
          << fs::relative(file, root).string() << ":" << lineNo << " " << line;
      EXPECT_EQ(line.find("GameSchema::"), std::string::npos)
          << fs::relative(file, root).string() << ":" << lineNo << " " << line;
    }
  }
  EXPECT_GT(checked, 20) << "the scan found the screens";
}

// The one drag-versus-tap rule lives in the scroll area of src/ui, and a
// button acts through the action bound where it is made: no screen file
// moves a node by a touch's own steps, and none picks its action by
// comparing node names.
TEST(Layering, NoScreenFileHoldsItsOwnDragRuleOrANameChain) {
  const fs::path root = WUXIA_SOURCE_DIR;
  // A node moved by the difference of a touch and the one before it.
  const std::regex dragStep(R"(\bat\.[xy]\s*-\s*_?\w*[lL]ast\w*\.[xy]\b|\bat\s*-\s*_\w*[lL]ast\b)");
  // An action chosen by a node's name.
  const std::regex nameTest(R"((\bname\b|getName\(\))\s*==\s*")");
  int checked = 0;
  for (const fs::path& file : screenFiles(root)) {
    const std::string where = fs::relative(file, root).string();
    ++checked;
    std::ifstream in(file);
    std::string line;
    int lineNo = 0, nameTests = 0, drags = 0;
    while (std::getline(in, line)) {
      ++lineNo;
      if (std::regex_search(line, dragStep)) ++drags;
      if (std::regex_search(line, nameTest)) ++nameTests;
    }
    EXPECT_LT(nameTests, 2) << where << " picks actions by node names";
    // The quick formation carries a hero's icon to a position: a drop, not a list.
    if (where == "src/battleflow/RapidBuZhenLayer.cpp") continue;
    EXPECT_EQ(drags, 0) << where << " holds its own drag rule";
  }
  EXPECT_GT(checked, 20) << "the scan found the screens";
}

// Two headers that define a type of one name in one namespace break the
// one-definition rule without a word from the compiler: each file builds
// alone, and the program then mixes two layouts.  Types of the game keep
// their names distinct.
TEST(Layering, NoTwoHeadersDefineATypeOfTheSameName) {
  const fs::path root = WUXIA_SOURCE_DIR;
  const std::regex definition(R"(^(?:struct|class) ([A-Za-z_][A-Za-z0-9_]*)(?: final)?(?: :[^{;]*)? \{)");
  std::map<std::string, std::string> seen;
  for (const char* top : {"engine", "src", "host"}) {
    for (const auto& file : fs::recursive_directory_iterator(root / top)) {
      if (!file.is_regular_file() || file.path().extension() != ".h") continue;
      std::ifstream in(file.path());
      std::string line;
      while (std::getline(in, line)) {
        std::smatch m;
        if (!std::regex_search(line, m, definition)) continue;
        const std::string where = fs::relative(file.path(), root).string();
        const auto [it, fresh] = seen.emplace(m[1], where);
        EXPECT_TRUE(fresh || it->second == where) << m[1] << " is defined in " << it->second << " and in " << where;
      }
    }
  }
  EXPECT_GT(seen.size(), 50u) << "the scan found the headers";
}

// `rules::` is the namespace of src/rules alone; the rule book is spelt
// `GameDataHelper` wherever it is called, so no file renames it to a name
// that already means something else.
TEST(Layering, NoFileRenamesTheRuleBook) {
  const fs::path root = WUXIA_SOURCE_DIR;
  const std::regex alias(R"(\bnamespace\s+\w+\s*=\s*GameDataHelper\b)");
  int checked = 0;
  for (const char* top : {"src", "host", "tests", "bench"}) {
    for (const auto& file : fs::recursive_directory_iterator(root / top)) {
      const fs::path ext = file.path().extension();
      if (!file.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
      ++checked;
      std::ifstream in(file.path());
      std::string line;
      int lineNo = 0;
      while (std::getline(in, line)) {
        ++lineNo;
        EXPECT_FALSE(std::regex_search(line, alias))
            << fs::relative(file.path(), root).string() << ":" << lineNo << " " << line;
      }
    }
  }
  EXPECT_GT(checked, 200) << "the scan found the sources";
}

}  // namespace

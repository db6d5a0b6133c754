#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <thread>

#include "CoreTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/TextureCache.h"
#include "host/headless/HeadlessHost.h"
#include "src/app/AppDelegate.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/LoadingScene.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/SystemSettings.h"
#include "src/home/HomeScene.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/home/StoryScene.h"

namespace {

using eng::headless::HeadlessHost;

template <typename T>
T* layerOf(eng::Scene* scene) {
  if (!scene) return nullptr;
  for (eng::Node* child : scene->getChildren()) {
    if (auto* layer = dynamic_cast<T*>(child)) return layer;
  }
  return nullptr;
}

HeadlessHost::Options optionsIn(const std::string& dir, bool debugLog = false) {
  HeadlessHost::Options o;
  o.writableDir = dir;
  o.searchPaths = {};  // the application adds its own
  o.debugLog = debugLog;
  return o;
}

// One frame, after the texture loader has finished what was asked, so that
// every frame sees the completions of the frame before.
void stepAfterLoads(HeadlessHost& host) {
  eng::TextureCache::getInstance()->waitForLoaderIdle();
  host.step();
}

// Steps frames until every HTTP request sent (the home hub's time request)
// has had its reply handled, so nothing is left in flight when the host goes.
void drainRequests(HeadlessHost& host) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  while (eng::HttpClient::getInstance()->pending() > 0 && std::chrono::steady_clock::now() < limit) {
    host.step();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
}

// Steps frames until the loading scene has been replaced (or a limit).
eng::Scene* stepToFirstScene(HeadlessHost& host) {
  for (int frame = 0; frame < 2000 && layerOf<LoadingScene>(host.runningScene()); ++frame) stepAfterLoads(host);
  return host.runningScene();
}

// From the story: the player waits out its reveal, starts its battle,
// skips it, picks sect 2 and lands on the home hub.
void storyBattleAndSect2(HeadlessHost& host) {
  host.stepSeconds(5.0f);
  ASSERT_TRUE(host.tap("storycontinue"));
  host.step();
  ASSERT_TRUE(host.tap("jumpstorybutton"));
  host.step();
  ASSERT_NE(layerOf<MenPaiSelectScene>(host.runningScene()), nullptr);
  host.stepSeconds(0.6f);  // the choice takes taps once it has been seen
  ASSERT_TRUE(host.tap("headiconbutton", 2));
  ASSERT_TRUE(host.tap("startbutton"));
  host.step();
  ASSERT_NE(layerOf<HomeScene>(host.runningScene()), nullptr);
}

// Launches in `dir`, where a player chose sect 2, and checks that the same
// player goes straight to the home hub and no other is made.
void expectStraightHomeWithSect2(const std::string& dir) {
  HeadlessHost host(optionsIn(dir));
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  EXPECT_NE(layerOf<HomeScene>(stepToFirstScene(host)), nullptr);
  drainRequests(host);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TAaaA", "1=1"), 1);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", 1, "menpai"), 2);
  EXPECT_FALSE(host.logContains("创建角色数据成功"));
  DataBaseHelper::closeDB();
}

class StartupTest : public ::testing::Test {
 protected:
  void TearDown() override {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
    SystemSettings::getInstance().loadFromText("");
    eng::AudioEngine::getInstance()->resetForTests();
    g_bgno = 0;
  }
  coretest::TempDir dir;
};

TEST_F(StartupTest, ANewPlayerLoadsEverythingAndSeesTheStoryThenTheSecondStartOpensTheSameDatabase) {
  {
    HeadlessHost host(optionsIn(dir.path(), true));
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    const auto& paths = eng::FileUtils::getInstance()->getSearchPaths();
    ASSERT_EQ(paths.size(), 5u);
    EXPECT_NE(paths[0].find("/res/"), std::string::npos);
    EXPECT_NE(paths[4].find("/configdata/"), std::string::npos);
    EXPECT_EQ(eng::Director::getInstance()->getVisibleSize().width, 640);
    EXPECT_EQ(eng::Director::getInstance()->getVisibleSize().height, 1136);

    // Tables and database are ready before the first frame is drawn.
    auto* loading = layerOf<LoadingScene>(host.runningScene());
    ASSERT_NE(loading, nullptr);
    EXPECT_TRUE(DataBaseHelper::isOpen());
    EXPECT_EQ(loading->getLoadedCount(), 0);

    // No art ships, so every sheet fails to load; each still fills the bar.
    EXPECT_GT(g_cardfactorcsvhelper->getRowLength(), 1);
    EXPECT_GT(g_qiyuanxiaoguocsvhelper->getRowLength(), 1);
    eng::Scene* first = nullptr;
    float lastScale = 0;
    int fullAtFrame = -1;
    int frame = 0;
    for (; frame < 2000; ++frame) {
      stepAfterLoads(host);
      first = host.runningScene();
      if (!layerOf<LoadingScene>(first)) break;
      lastScale = loading->getBarFill()->getScaleX();
      EXPECT_FLOAT_EQ(lastScale, loading->getLoadedCount() / 84.0f);
      EXPECT_FLOAT_EQ(loading->getRunner()->getPosition().x,
                      loading->getBarWidth() * loading->getLoadedCount() / 84.0f);
      if (fullAtFrame < 0 && loading->getLoadedCount() == 84) fullAtFrame = frame;
    }
    EXPECT_FLOAT_EQ(lastScale, 1.0f);
    ASSERT_NE(layerOf<StoryScene>(first), nullptr);
    // The first scene follows a full bar after 0.1 s: six frames at 60 a second,
    // the one whose start filled the bar included.
    ASSERT_GE(fullAtFrame, 0);
    EXPECT_EQ(frame - fullAtFrame + 1, 6);
    // Each sheet is decoded as soon as the one before is done, not a frame
    // after it: without art they have all completed by the first frame.
    EXPECT_EQ(fullAtFrame, 0);

    // Effect sheets were asked for first, then the image sheets.
    std::vector<std::string> failed;
    for (const auto& line : host.logLines()) {
      if (line.text.rfind("精灵表加载失败: ", 0) == 0) failed.push_back(line.text.substr(std::string("精灵表加载失败: ").size()));
    }
    ASSERT_EQ(failed.size(), 84u);
    EXPECT_EQ(failed[0], "vellomartexiao-0.png");
    EXPECT_EQ(failed[43], "vellomartexiao-43.png");
    EXPECT_EQ(failed[44], "vellomar-0.png");
    EXPECT_EQ(failed[83], "vellomar-39.png");

    EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TBbbB", "playerid=1"), 53);
    EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TCccC", "playerid=1 and leveltype in (1,2,3,9)"), 1088);
    EXPECT_EQ(eng::UserDefault::getInstance()->getIntegerForKey(SettingsKeys::kPlayerId, 0), 1);
    // The install's key opened the database and appears in no log line.
    const std::string key = SystemSettings::getInstance().databaseKey();
    ASSERT_EQ(key.size(), 15u);
    EXPECT_FALSE(host.logContains(key));

    storyBattleAndSect2(host);
    drainRequests(host);
  }
  DataBaseHelper::closeDB();
  expectStraightHomeWithSect2(dir.path());
}

TEST_F(StartupTest, ALoadedSheetRegistersItsFramesAndTheFailedOnesStillFillTheBar) {
  HeadlessHost::Options options = optionsIn(dir.path(), true);
  options.searchPaths = {WUXIA_FIXTURES_DIR "/sheets"};
  HeadlessHost host(options);
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  EXPECT_FALSE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame("fixtureframe.png"));
  EXPECT_NE(layerOf<StoryScene>(stepToFirstScene(host)), nullptr);
  EXPECT_TRUE(eng::SpriteFrameCache::getInstance()->hasSpriteFrame("fixtureframe.png"));
  EXPECT_FALSE(host.logContains("精灵表加载失败: vellomartexiao-0.png"));
  EXPECT_TRUE(host.logContains("精灵表加载失败: vellomartexiao-1.png"));
  EXPECT_TRUE(host.logContains("精灵表加载失败: vellomar-39.png"));
}

TEST_F(StartupTest, MissingArtAndSoundAreOneLineAtStartAndNamedOnlyInTheDebugLog) {
  for (const bool debug : {false, true}) {
    HeadlessHost host(optionsIn(dir.path(), debug));
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(layerOf<StoryScene>(stepToFirstScene(host)), nullptr);
    host.stepSeconds(5.0f);  // the story's reveal
    ASSERT_TRUE(host.tap("storycontinue"));  // the battle asks for its music, pictures and sounds
    host.stepSeconds(1.0f);
    std::vector<std::string> summaries, named;
    for (const auto& line : host.logLines()) {
      if (line.text.rfind("art and sound: ", 0) == 0) summaries.push_back(line.text);
      for (const char* what : {"not found", "精灵表加载失败", "could not be loaded"}) {
        if (line.text.find(what) != std::string::npos) {
          named.push_back(line.text);
          EXPECT_EQ(line.level, eng::LogLevel::Debug) << line.text;
          break;
        }
      }
    }
    ASSERT_EQ(summaries.size(), 1u) << "debug " << debug;
    const int sounds = static_cast<int>(SoundHelper::soundFiles().size());
    EXPECT_GT(sounds, 20) << "tracks, effects, voices and skill sounds";
    EXPECT_NE(summaries[0].find("84 of 84 sprite sheets missing"), std::string::npos) << summaries[0];
    EXPECT_NE(summaries[0].find(std::to_string(sounds) + " of " + std::to_string(sounds) + " sounds missing"),
              std::string::npos)
        << summaries[0];
    if (debug) {
      EXPECT_GT(named.size(), 84u) << "each sheet, picture and sound by name";
    } else {
      EXPECT_TRUE(named.empty()) << named.front();
    }
    drainRequests(host);
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
}

// Runs one whole first start in `dir`: story, sect choice, home hub.
void playFirstStart(const std::string& dir) {
  HeadlessHost host(optionsIn(dir));
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  ASSERT_NE(layerOf<StoryScene>(stepToFirstScene(host)), nullptr);
  storyBattleAndSect2(host);
  drainRequests(host);
  DataBaseHelper::closeDB();
}

void writeBytes(const std::string& path, const std::string& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out << bytes;
}

// A save that is there but cannot be read is left exactly as it is, and the
// loading screen says so instead of trying to create a player on it.
TEST_F(StartupTest, ASaveThatCannotBeReadStopsOnTheLoadingScreenAndIsNeverWritten) {
  playFirstStart(dir.path());
  const std::string path = dir.path() + "/gamedata.db";
  const std::string good = coretest::readFileBytes(path);
  ASSERT_GT(good.size(), 40000u);
  std::string damaged = good;
  for (size_t i = 0; i < 16; ++i) damaged[4096 * 6 + i] = static_cast<char>(damaged[4096 * 6 + i] ^ 0x33);
  struct Case {
    const char* name;
    std::string bytes;
    const char* key;  // nullptr: the install's own
    const char* cause;
  };
  const std::vector<Case> cases = {
      {"the install's key changed", good, "badkeyy00000000", "file is not a database"},
      {"truncated to half", good.substr(0, good.size() / 2), nullptr, "malformed"},
      {"a damaged page", damaged, nullptr, "quick_check"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    writeBytes(path, c.bytes);
    HeadlessHost host(optionsIn(dir.path()));
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    if (c.key) {
      SystemSettings::getInstance().set("database_key", c.key);
      DataBaseHelper::openMyGameDB();
    }
    auto* loading = layerOf<LoadingScene>(stepToFirstScene(host));
    ASSERT_NE(loading, nullptr);
    EXPECT_EQ(loading->getFailureMessage(), FirstRun::kUnreadableMessage);
    EXPECT_NE(host.find("loadingfailure"), nullptr);
    EXPECT_TRUE(host.logContains("存档无法读取，文件保持原样: " + path + "，原因: "));
    EXPECT_TRUE(host.logContains(c.cause));
    host.stepSeconds(2.0f);  // it tries nothing more
    EXPECT_FALSE(host.logContains("游戏数据创建失败"));
    EXPECT_FALSE(host.logContains("创建数据表失败"));
    EXPECT_EQ(coretest::readFileBytes(path), c.bytes);
    SystemSettings::getInstance().loadFromText("");
  }
  // The whole file opens again as ever.
  writeBytes(path, good);
  expectStraightHomeWithSect2(dir.path());
}

// Settings deleted or damaged while the save is whole: the player goes
// straight to the home hub with the sect it chose, not through the story.
TEST_F(StartupTest, LostSettingsTakeAnExistingPlayerStraightHome) {
  playFirstStart(dir.path());
  for (const char* settings : {"", "<settings><entry key=\"SHOWEDSTORYKEY\" type=\"bool\">tr"}) {
    SCOPED_TRACE(settings);
    const std::string file = dir.path() + "/UserDefault.xml";
    if (*settings) {
      writeBytes(file, settings);
    } else {
      std::filesystem::remove(file);
    }
    expectStraightHomeWithSect2(dir.path());
  }
}

// The save deleted while the settings remain: a new game starts at the sect
// choice, and the first start of it says so; the next start says nothing.
TEST_F(StartupTest, ADeletedSaveIsSaidOnceAndANewOneIsMade) {
  playFirstStart(dir.path());
  std::filesystem::remove(dir.path() + "/gamedata.db");
  for (bool first : {true, false}) {
    SCOPED_TRACE(first ? "the start after the loss" : "the start after that");
    HeadlessHost host(optionsIn(dir.path()));
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    ASSERT_NE(layerOf<MenPaiSelectScene>(stepToFirstScene(host)), nullptr);
    auto* toast = dynamic_cast<eng::Label*>(host.find("toasttext"));
    if (first) {
      ASSERT_NE(toast, nullptr);
      EXPECT_EQ(toast->getString(), FirstRun::kNewSaveMessage);
    } else {
      EXPECT_EQ(toast, nullptr);
    }
    EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TAaaA", "1=1"), 1);
    drainRequests(host);
    DataBaseHelper::closeDB();
  }
}

// Creating on an open connection that refuses writes is tried again after a
// short pause, a few times, and then the loading screen says why it stopped.
TEST_F(StartupTest, CreationRefusedByTheStorageIsRetriedSpacedThenStopsWithAMessage) {
  HeadlessHost host(optionsIn(dir.path()));
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  ASSERT_TRUE(DataBaseHelper::executeStatement("pragma query_only=1"));  // as a folder that cannot be written
  const auto attempts = [&] {
    int n = 0;
    for (const auto& line : host.logLines()) n += line.text.rfind("游戏数据创建失败 (第", 0) == 0;
    return n;
  };
  for (int frame = 0; frame < 2000 && attempts() == 0; ++frame) stepAfterLoads(host);
  ASSERT_NE(layerOf<LoadingScene>(host.runningScene()), nullptr);
  ASSERT_EQ(attempts(), 1);
  host.stepSeconds(FirstRun::kRetryPause - 0.1f);
  EXPECT_EQ(attempts(), 1);  // not in the same instant
  host.stepSeconds(0.2f);
  EXPECT_EQ(attempts(), 2);
  host.stepSeconds(FirstRun::kRetryPause);
  EXPECT_EQ(attempts(), 3);
  auto* loading = layerOf<LoadingScene>(host.runningScene());
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getFailureMessage(), FirstRun::kFailureMessage);
  EXPECT_EQ(host.find("toasttext"), nullptr);  // the loading screen's own words, no toast over them
  host.stepSeconds(2.0f);
  EXPECT_EQ(attempts(), 3);
  EXPECT_FALSE(eng::UserDefault::getInstance()->hasKey(SettingsKeys::kPlayerId));
}

// An assets folder whose configuration tables are a copy that `edit` may
// damage; every other folder is the shipped one.
class DamagedTables {
 public:
  explicit DamagedTables(const std::function<void(const std::string& configDir)>& edit) {
    namespace fs = std::filesystem;
    const fs::path shipped(WUXIA_ASSETS_DIR);
    for (const auto& entry : fs::directory_iterator(shipped)) {
      const fs::path to = fs::path(_root.path()) / entry.path().filename();
      if (entry.path().filename() == "configdata") {
        fs::create_directory(to);
        for (const auto& table : fs::directory_iterator(entry.path())) {
          if (table.is_regular_file()) fs::copy_file(table.path(), to / table.path().filename());
        }
      } else {
        fs::create_directory_symlink(entry.path(), to);
      }
    }
    edit(_root.path() + "/configdata");
  }
  const std::string& root() const { return _root.path(); }

 private:
  coretest::TempDir _root;
};

void replaceInFile(const std::string& path, const std::string& from, const std::string& to) {
  std::string text = coretest::readFileBytes(path);
  const size_t at = text.find(from);
  ASSERT_NE(at, std::string::npos) << from;
  text.replace(at, from.size(), to);
  writeBytes(path, text);
}

// Puts `value` in the cell of record `id` under `title` of a plain table
// (no quoted fields).
void setCell(const std::string& path, int id, const std::string& title, const std::string& value) {
  std::vector<std::vector<std::string>> rows;
  std::istringstream in(coretest::readFileBytes(path));
  for (std::string line; std::getline(in, line);) {
    std::vector<std::string> cells;
    std::istringstream fields(line);
    for (std::string cell; std::getline(fields, cell, ',');) cells.push_back(cell);
    if (!line.empty() && line.back() == ',') cells.push_back("");
    rows.push_back(cells);
  }
  ASSERT_GT(rows.size(), static_cast<size_t>(id));
  const auto at = std::find(rows[0].begin(), rows[0].end(), title);
  ASSERT_NE(at, rows[0].end()) << title;
  rows[id][static_cast<size_t>(at - rows[0].begin())] = value;
  std::string text;
  for (const auto& cells : rows) {
    for (size_t i = 0; i < cells.size(); ++i) text += (i ? "," : "") + cells[i];
    text += "\n";
  }
  writeBytes(path, text);
}

// Keeps the title line and the first `records` records.
void keepRecords(const std::string& path, int records) {
  const std::string text = coretest::readFileBytes(path);
  size_t end = 0;
  for (int line = 0; line <= records; ++line) end = text.find('\n', end) + 1;
  writeBytes(path, text.substr(0, end));
}

// A table the game reads that is missing, lacks a column, holds a cell that
// is no number, a number outside what the game can use or an id of a record
// that is not there stops the loading screen with a message naming it, and nothing
// is written from it: neither a new player nor an existing save changes.
TEST_F(StartupTest, AMissingOrBrokenTableStopsTheLoadingScreenAndNothingIsWritten) {
  playFirstStart(dir.path());
  const std::string save = coretest::readFileBytes(dir.path() + "/gamedata.db");
  struct Case {
    const char* name;
    std::function<void(const std::string& config)> edit;
    const char* message;
  };
  const std::vector<Case> cases = {
      {"VIPConfig.csv missing", [](const std::string& c) { std::filesystem::remove(c + "/VIPConfig.csv"); },
       "配置表“VIPConfig.csv”缺失或为空，游戏无法继续，请重新安装游戏"},
      {"MeiRiRenWuConfig.csv missing",
       [](const std::string& c) { std::filesystem::remove(c + "/MeiRiRenWuConfig.csv"); },
       "配置表“MeiRiRenWuConfig.csv”缺失或为空，游戏无法继续，请重新安装游戏"},
      {"its Targetnumber column missing",
       [](const std::string& c) { replaceInFile(c + "/MeiRiRenWuConfig.csv", "Targetnumber", "TargetNum"); },
       "配置表“MeiRiRenWuConfig.csv”缺少“Targetnumber”列，游戏无法继续，请重新安装游戏"},
      {"CardFactorConfig.csv emptied", [](const std::string& c) { writeBytes(c + "/CardFactorConfig.csv", ""); },
       "配置表“CardFactorConfig.csv”缺失或为空，游戏无法继续，请重新安装游戏"},
      {"a star-cost column of a hero colour missing",
       [](const std::string& c) { replaceInFile(c + "/CardStarLevelUpCostConfig.csv", ",90", ",9O"); },
       "配置表“CardStarLevelUpCostConfig.csv”缺少“90”列，游戏无法继续，请重新安装游戏"},
      {"garbage where a number is read", [](const std::string& c) {
         std::string text = coretest::readFileBytes(c + "/ZhuXianFuBenZhanLiConfig.csv");
         const size_t third = text.find("\n3,");
         ASSERT_NE(third, std::string::npos);
         text.replace(third + 3, text.find('\n', third + 1) - third - 3, "1e999");
         writeBytes(c + "/ZhuXianFuBenZhanLiConfig.csv", text);
       },
       "配置表“ZhuXianFuBenZhanLiConfig.csv”第3行的“ZhanLi”列不是数字，游戏无法继续，请重新安装游戏"},
      {"a merchant price below zero",
       [](const std::string& c) { setCell(c + "/DiXiaChengZhuangBeiBonus.csv", 2, "YuanBao", "-200"); },
       "配置表“DiXiaChengZhuangBeiBonus.csv”第2行的“YuanBao”列为-200，应不小于0，游戏无法继续，请重新安装游戏"},
      {"dungeon experience below zero",
       [](const std::string& c) { setCell(c + "/DiXiaChengExpBonus.csv", 7, "Exp", "-100000"); },
       "配置表“DiXiaChengExpBonus.csv”第7行的“Exp”列为-100000，应不小于0，游戏无法继续，请重新安装游戏"},
      {"a quest's silver below zero",
       [](const std::string& c) { setCell(c + "/MeiRiRenWuConfig.csv", 3, "Yinliang", "-5000"); },
       "配置表“MeiRiRenWuConfig.csv”第3行的“Yinliang”列为-5000，应不小于0，游戏无法继续，请重新安装游戏"},
      {"a sect's fortune points below zero",
       [](const std::string& c) { setCell(c + "/YiTongJiangHuMenPai.csv", 4, "QiYuan", "-300"); },
       "配置表“YiTongJiangHuMenPai.csv”第4行的“QiYuan”列为-300，应不小于0，游戏无法继续，请重新安装游戏"},
      {"fortune experience with its titles alone",
       [](const std::string& c) { keepRecords(c + "/QiYuanExp.csv", 0); },
       "配置表“QiYuanExp.csv”缺失或为空，游戏无法继续，请重新安装游戏"},
      {"fortune effects short of the top level",
       [](const std::string& c) { keepRecords(c + "/QiYuanXiaoGuo.csv", 9); },
       "配置表“QiYuanXiaoGuo.csv”缺少第10行起的数据，应有10行，游戏无法继续，请重新安装游戏"},
      {"a fortune colour outside 1-5", [](const std::string& c) { setCell(c + "/QiYuanBase.csv", 5, "QiColor", "6"); },
       "配置表“QiYuanBase.csv”第5行的“QiColor”列为6，应在1到5之间，游戏无法继续，请重新安装游戏"},
      {"a set naming a fortune with no base record",
       [](const std::string& c) { setCell(c + "/QiYuanSet2.csv", 1, "QiID", "31"); },
       "配置表“QiYuanSet2.csv”第1行的“QiID”列为31，“QiYuanBase.csv”中没有这一行，游戏无法继续，请重新安装游戏"},
      {"a draw pool naming an enemy-only card",
       [](const std::string& c) { setCell(c + "/YuanBaoQiYuOneCards.csv", 2, "CardID", "35"); },
       "配置表“YuanBaoQiYuOneCards.csv”第2行的“CardID”列为35，不是可收集的侠客，游戏无法继续，请重新安装游戏"},
      {"a fund level of -1", [](const std::string& c) { setCell(c + "/JiJinConfig.csv", 1, "Level", "-1"); },
       "配置表“JiJinConfig.csv”第1行的“Level”列为-1，应不小于1，游戏无法继续，请重新安装游戏"},
      {"QiYuanSet3.csv missing", [](const std::string& c) { std::filesystem::remove(c + "/QiYuanSet3.csv"); },
       "配置表“QiYuanSet3.csv”缺失或为空，游戏无法继续，请重新安装游戏"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const DamagedTables assets(c.edit);
    for (const bool newInstall : {true, false}) {
      coretest::TempDir fresh;
      const std::string where = newInstall ? fresh.path() : dir.path();
      HeadlessHost host(optionsIn(where));
      eng::FileUtils::getInstance()->setDefaultResourceRootPath(assets.root());
      AppDelegate app;
      ASSERT_TRUE(app.applicationDidFinishLaunching());
      auto* loading = layerOf<LoadingScene>(stepToFirstScene(host));
      ASSERT_NE(loading, nullptr);
      EXPECT_EQ(loading->getFailureMessage(), c.message);
      EXPECT_TRUE(host.logContains("配置表错误: ")) << newInstall;
      host.stepSeconds(1.0f);
      DataBaseHelper::closeDB();
      if (newInstall) {
        EXPECT_FALSE(std::filesystem::exists(where + "/gamedata.db") &&
                     std::filesystem::file_size(where + "/gamedata.db") > 0);
        EXPECT_FALSE(eng::UserDefault::getInstance()->hasKey(SettingsKeys::kPlayerId));
      } else {
        EXPECT_EQ(coretest::readFileBytes(where + "/gamedata.db"), save);
      }
    }
  }
}

TEST_F(StartupTest, BackgroundStopsFramesAndMusicAndTheForegroundResumesMusicOnlyWithSoundOn) {
  HeadlessHost host(optionsIn(dir.path()));
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  auto* audio = eng::AudioEngine::getInstance();
  struct Case {
    bool soundOn;
    bool resumed;
  };
  for (const Case c : {Case{true, true}, Case{false, false}}) {
    eng::UserDefault::getInstance()->setBoolForKey(SettingsKeys::kSound, c.soundOn);
    audio->clearCalls();
    app.applicationDidEnterBackground();
    EXPECT_FALSE(eng::Director::getInstance()->isAnimating());
    app.applicationWillEnterForeground();
    EXPECT_TRUE(eng::Director::getInstance()->isAnimating());
    std::vector<std::string> ops;
    for (const auto& call : audio->calls()) ops.push_back(call.op);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "pauseMusic"), 1);
    EXPECT_EQ(std::count(ops.begin(), ops.end(), "resumeMusic"), c.resumed ? 1 : 0) << c.soundOn;
  }
}

}  // namespace

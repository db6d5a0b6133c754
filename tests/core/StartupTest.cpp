#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "CoreTestSupport.h"
#include "engine/audio/AudioEngine.h"
#include "engine/network/HttpClient.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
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

    // The player starts the story's battle, skips it and picks a sect.
    ASSERT_TRUE(host.tap("storycontinue"));
    host.step();
    ASSERT_TRUE(host.tap("jumpstorybutton"));
    host.step();
    ASSERT_NE(layerOf<MenPaiSelectScene>(host.runningScene()), nullptr);
    ASSERT_TRUE(host.tap("menpai2"));
    host.step();
    ASSERT_NE(layerOf<HomeScene>(host.runningScene()), nullptr);
    drainRequests(host);
  }
  DataBaseHelper::closeDB();
  {
    HeadlessHost host(optionsIn(dir.path()));
    AppDelegate app;
    ASSERT_TRUE(app.applicationDidFinishLaunching());
    EXPECT_NE(layerOf<HomeScene>(stepToFirstScene(host)), nullptr);
    drainRequests(host);
    EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TAaaA", "1=1"), 1);
    EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", 1, "menpai"), 2);
    EXPECT_FALSE(host.logContains("创建角色数据成功"));
  }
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

TEST_F(StartupTest, ADatabaseThatCannotBeCreatedStopsOnTheLoadingScreenWithAMessage) {
  HeadlessHost host(optionsIn(dir.path()));
  AppDelegate app;
  ASSERT_TRUE(app.applicationDidFinishLaunching());
  // An install whose key was changed after its database was written.
  SystemSettings::getInstance().set("database_key", "badkeyy00000000");
  DataBaseHelper::openMyGameDB();
  DataBaseHelper::closeDB();
  eng::Scene* shown = stepToFirstScene(host);
  auto* loading = layerOf<LoadingScene>(shown);
  ASSERT_NE(loading, nullptr);
  EXPECT_EQ(loading->getFailureMessage(), FirstRun::kFailureMessage);
  EXPECT_NE(host.find("loadingfailure"), nullptr);
  EXPECT_TRUE(host.logContains("创建数据表失败 (第3次)"));
  host.stepSeconds(1.0f);  // it does not keep retrying
  EXPECT_FALSE(host.logContains("(第4次)"));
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

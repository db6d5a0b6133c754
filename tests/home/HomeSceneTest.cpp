#include <gtest/gtest.h>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameTimeData.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/home/HomeScene.h"

namespace {

using eng::headless::HeadlessHost;

// What the home hub does with the server time each time it is built: the
// app-status picture and the new-day test.  No request is sent: the clock
// stands right at the last request.
class HomeSceneTest : public ::testing::Test {
 protected:
  void SetUp() override {
    TimeHelper::setTimeZone("CST-8");
    GameTimeData::getInstance()->reset();
    ASSERT_TRUE(DataBaseHelper::openDataBase(eng::FileUtils::getInstance()->getWritablePath() + "gamedata.db",
                                             "abcdefg12345678"));
    ASSERT_TRUE(FirstRun::createTables());
    ASSERT_EQ(FirstRun::createPlayer(nullptr), 1);
  }
  void TearDown() override {
    DataBaseHelper::closeDB();
    GameTimeData::getInstance()->reset();
    TimeHelper::setClock(nullptr);
    TimeHelper::setTimeZone("");
    g_lastreqtime = 0;
    g_bgno = 0;  // the hub started its track
  }
  // Builds a home hub while the server's last answer is `serverTime`.
  eng::Scene* buildAt(const std::string& serverTime) {
    const int64_t stamp = TimeHelper::getstringToTimeEX(serverTime);
    GameTimeData::getInstance()->setTime(static_cast<int>(stamp));
    TimeHelper::setClock([stamp] { return stamp * 1000000; });
    g_lastreqtime = static_cast<int>(stamp);
    eng::Scene* scene = HomeScene::createScene();
    host.runScene(scene);
    return scene;
  }
  std::string lastReset() { return DataBaseHelper::getCellDataByIDAndColName("TAaaA", 1, "lastdenglutimelocal"); }

  HeadlessHost host;
};

TEST_F(HomeSceneTest, ANewServerDayRunsTheDailyResetOnce) {
  struct Case {
    const char* zone;
    const char* stored;
    const char* server;
    bool reset;
  };
  const std::vector<Case> cases = {
      {"CST-8", "2017-01-01", "2025-03-10 08:00:00", true},                   // a new player
      {"CST-8", "2025-03-09 23:59:59", "2025-03-10 00:00:01", true},          // two seconds, but a new date
      {"CST-8", "2025-03-10 00:00:00", "2025-03-10 23:59:59", false},         // the same date
      {"CST-8", "2025-03-11 09:00:00", "2025-03-10 09:00:00", false},         // a server date behind the stored one
      {"EST5EDT,M3.2.0,M11.1.0", "2024-03-10 12:00:00", "2024-03-11 00:30:00", true},   // after a 23-hour day
      {"EST5EDT,M3.2.0,M11.1.0", "2024-11-03 00:30:00", "2024-11-03 23:30:00", false},  // within a 25-hour day
      {"EST5EDT,M3.2.0,M11.1.0", "2024-11-03 23:30:00", "2024-11-04 00:10:00", true},   // after it
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.zone) + " " + c.stored + " -> " + c.server);
    TimeHelper::setTimeZone(c.zone);
    ASSERT_TRUE(DataBaseHelper::updateCellDataByIDAndColName("TAaaA", 1, "lastdenglutimelocal",
                                                             std::string("'") + c.stored + "'"));
    buildAt(c.server);
    EXPECT_EQ(lastReset(), c.reset ? c.server : c.stored);
  }
}

TEST_F(HomeSceneTest, StatusTwoLaysTheCrashPictureBeneathTheHub) {
  const auto crashPictures = [](eng::Scene* scene) {
    std::vector<eng::Node*> found;
    for (eng::Node* layer : scene->getChildren()) {
      for (eng::Node* child : layer->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child);
        if (sprite && sprite->getFileName() == "crash.png") found.push_back(child);
      }
    }
    return found;
  };
  EXPECT_TRUE(crashPictures(buildAt("2025-03-10 08:00:00")).empty());

  GameTimeData::getInstance()->setGameStatus(GameTimeData::kStatusCrash);
  const auto shown = crashPictures(buildAt("2025-03-10 08:00:00"));
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0]->getLocalZOrder(), 0);
  EXPECT_EQ(shown[0]->getPosition().x, 0);
  EXPECT_EQ(shown[0]->getPosition().y, 0);
  // The rest of the hub lies above it.
  for (eng::Node* sibling : shown[0]->getParent()->getChildren()) {
    if (sibling != shown[0]) {
      EXPECT_GT(sibling->getLocalZOrder(), 0);
    }
  }
}

}  // namespace

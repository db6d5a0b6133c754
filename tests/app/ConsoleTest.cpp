// What a normal session writes to the console: nothing once it has started.
// A seasoned player walks a dungeon floor (its walks, its fights and its
// loot) and fights a city defence by touches on the real screens; the trace
// lines of those roads are for the debug switch only.
#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "src/core/GameKinds.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/Navigation.h"
#include "src/core/TimeHelper.h"
#include "src/dungeon/DiXiaChengLevelScene.h"
#include "src/dungeon/DiXiaChengScene.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/GameTest.h"

namespace {

class ConsoleTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    clockAt("2026-03-01 12:00:00");
    eng::Random::seedAll(20260301);
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);  // no server request
    for (int guide : {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 15, 16, 17}) player().finishedGuide(guide);
    player().level(100);
    int position = 1;
    for (int card : {17, 2, 3, 1, 14, 15}) player().card(card, 7).cardLevel(card, 100).field(card, position++, 1);
    host->clearLog();  // the player's creation is the start's, not the session's
  }
  void tapCentreOf(const std::string& name) {
    eng::Node* n = host->find(name);
    ASSERT_NE(n, nullptr) << name;
    const eng::Rect b = screenBox(n);
    host->tapPoint({b.getMidX(), b.getMidY()});
  }
  // Taps through a fought battle's result until the screen beneath is back.
  void leaveResult() {
    ASSERT_NE(waitFor("resultshade", 240), nullptr);
    for (int i = 0; i < 6 && has("resultshade"); ++i) {
      host->stepSeconds(1.5f);
      host->tapPoint({320, 300});
      host->step();
    }
  }
  // City 1 entered; the auto-walk sent to each object in turn, each enemy
  // fought, until the boss has fallen.
  void walkAFloor() {
    open([] { go::diXiaChengLevelScene(); });
    tapCentreOf("guankaicon");
    host->step(2);
    DiXiaChengScene* floor = screen<DiXiaChengScene>();
    ASSERT_NE(floor, nullptr);
    host->stepSeconds(2);
    for (int walk = 0; walk < 20 && floor->floorNumber() == 1; ++walk) {
      ASSERT_TRUE(stepUntil([&] { return floor->acceptsTaps() && !floor->walkUnderWay(); }, 10));
      tapCentreOf("zidongxunlubutton");
      ASSERT_TRUE(stepUntil([&] { return has("tiaozhanbutton") || !floor->walkUnderWay(); }, 20));
      if (has("tiaozhanbutton")) {
        tapCentreOf("tiaozhanbutton");
        leaveResult();
        ASSERT_EQ(screen<DiXiaChengScene>(), floor) << "a won fight keeps the floor";
      }
      if (has("shopclosebutton")) tapCentreOf("shopclosebutton");  // the merchant goes unbought
      host->stepSeconds(3);  // the loot flies to the figure
    }
    EXPECT_EQ(floor->floorNumber(), 2) << "the floor was walked to its end; left: " << floor->floor().objects.size();
  }
  void defendTheCity() {
    open([] { go::zhanXiangYangScene(); });
    host->stepSeconds(1);
    tapCentreOf("tiaozhanbutton");
    ASSERT_NE(waitFor("roundlabel", 2), nullptr);
    host->stepSeconds(60);  // waves fought, kills and their spoils shown
  }
  void playTheSession() {
    walkAFloor();
    defendTheCity();
  }
  std::string lines() const {
    std::string all;
    for (const auto& l : host->logLines()) all += l.tag + ": " + l.text + "\n";
    return all;
  }
};

TEST_F(ConsoleTest, ADungeonFloorAndACityDefenceWriteNothing) {
  playTheSession();
  EXPECT_TRUE(host->logLines().empty()) << lines();
}

TEST_F(ConsoleTest, TheirTraceLinesShowWithTheDebugSwitch) {
  eng::setDebugLogging(true);
  playTheSession();
  eng::setDebugLogging(false);
  for (const char* trace : {"MIN ROW", "MIN COL", "pos=[", "walking and contniue next!", "zhan li pin",
                            "fire_particle.plist"})
    EXPECT_TRUE(host->logContains(trace)) << trace;
}

}  // namespace

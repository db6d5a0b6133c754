// The sect choice: the fourth sect's rebirth lock, the selection, the one
// commit through the start button, and the sounds.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/home/HomeScene.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/home/StoryScene.h"
#include "src/rules/GuideRules.h"
#include "tests/home/HubTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

class MenPaiSelectSceneTest : public hometest::HubTest {
 protected:
  static int effects(const char* file) { return played("playEffect", file); }
  // The choice as a player meets it: shown, and looked at before a tap.
  MenPaiSelectScene* shown() {
    MenPaiSelectScene* scene = show<MenPaiSelectScene>();
    host->stepSeconds(0.6f);
    return scene;
  }
};

TEST_F(MenPaiSelectSceneTest, BeforeTheFirstRebirthTheFourthSectIsLockedAndOnlyToasts) {
  MenPaiSelectScene* scene = shown();
  ASSERT_NE(scene, nullptr);
  EXPECT_TRUE(has("menpailock"));
  eng::AudioEngine::getInstance()->clearCalls();
  tap("headiconbutton", 4);
  EXPECT_EQ(scene->selectedSect(), 1);
  EXPECT_EQ(textOf("toasttext"), "神秘门派，主角转生1次解锁");
  EXPECT_EQ(effects("button.mp3"), 1);
  EXPECT_EQ(effects("longfeng.mp3"), 0);
  host->stepSeconds(1.7f);
  EXPECT_FALSE(has("toasttext")) << "gone after 1.6 s";
  EXPECT_EQ(held().column("menpaiselected"), 0) << "nothing is stored before the start button";
}

TEST_F(MenPaiSelectSceneTest, AfterARebirthTheFourthSectIsChosenLikeTheOthers) {
  player().set("zhuansheng", "1");
  MenPaiSelectScene* scene = shown();
  EXPECT_FALSE(has("menpailock"));
  tap("headiconbutton", 4);
  EXPECT_EQ(scene->selectedSect(), 4);
  EXPECT_FALSE(has("toasttext"));
}

TEST_F(MenPaiSelectSceneTest, AHeadSelectsItsSectAndTheStartButtonCommitsItOnce) {
  player().set("menpai", "3").set("skillpointsum", "12").set("skill2level", "4");
  MenPaiSelectScene* scene = shown();
  EXPECT_EQ(scene->selectedSect(), 1) << "the screen opens on sect 1 whatever the player's sect";
  eng::AudioEngine::getInstance()->clearCalls();
  tap("headiconbutton", 2);
  EXPECT_EQ(scene->selectedSect(), 2);
  EXPECT_EQ(effects("emei.mp3"), 1);
  tap("headiconbutton", 2);
  EXPECT_EQ(effects("emei.mp3"), 2) << "the same sect again rebuilds and sounds again";
  EXPECT_EQ(held().column("menpai"), 3);

  tap("startbutton");
  EXPECT_FALSE(has("startbutton")) << "renamed: a second tap does nothing";
  EXPECT_TRUE(has("startbuttondone"));
  EXPECT_EQ(effects("kaizhan.mp3"), 1);
  EXPECT_EQ(held().column("menpai"), 2);
  EXPECT_EQ(held().column("menpaiselected"), 1);
  EXPECT_EQ(held().column("skillpoint"), 12);
  EXPECT_EQ(held().column("skill2level"), 0);
  player().set("menpai", "1");
  host->tap("startbuttondone");
  EXPECT_EQ(held().column("menpai"), 1) << "not written again";
  host->step();
  EXPECT_NE(screen<HomeScene>(), nullptr);
}

// A sect whose save is refused says so every time (or lets the storage
// notice say it), keeps the old sect and the start button live, and the
// same button starts once the save works.
TEST_F(MenPaiSelectSceneTest, ARefusedStartIsToldEachTimeAndTheButtonStaysLive) {
  shown();
  tap("headiconbutton", 2);
  support::expectRefusedButtonTold(*host, "startbutton", eng::Node::INVALID_TAG, "门派未能保存，请再试一次",
                                   [this] { return static_cast<long long>(held().column("menpaiselected")); });
  EXPECT_EQ(held().column("menpai"), 2);
}

TEST_F(MenPaiSelectSceneTest, WithSoundOffNothingSoundsAndTheTrackStays) {
  Settings::setSoundOn(false);
  g_bgno = 2;
  eng::AudioEngine::getInstance()->clearCalls();
  shown();
  tap("headiconbutton", 3);
  tap("startbutton");
  EXPECT_TRUE(eng::AudioEngine::getInstance()->calls().empty());
  EXPECT_EQ(g_bgno, 2);
}

TEST_F(MenPaiSelectSceneTest, TouchesOutsideTheHeadsAndTheStartButtonAreNotClaimed) {
  MenPaiSelectScene* scene = shown();
  EXPECT_FALSE(host->tapPoint({320, 568}));
  EXPECT_EQ(scene->selectedSect(), 1);
}

}  // namespace

namespace {

// The start button lies where the story's pages took their taps: a player
// tapping through the story, quickly, on that spot, picks no sect unseen;
// once the choice has been on screen half a second, the same spot starts it.
TEST_F(MenPaiSelectSceneTest, TapsMeantForTheStoryChooseNoSect) {
  const eng::Vec2 at(320 - 110, 96 - 35);  // near the start button's lower left corner
  show<StoryScene>();
  host->stepSeconds(6);
  for (int i = 0; i < 3000 && !screen<MenPaiSelectScene>(); ++i) {
    host->tapPoint(at);
    host->stepSeconds(0.1f);
  }
  ASSERT_NE(screen<MenPaiSelectScene>(), nullptr);
  ASSERT_TRUE(GameTest::screenBox(host->find("startbutton")).containsPoint(at)) << "the spot lies on the start button";
  for (int i = 0; i < 3; ++i) {
    host->tapPoint(at);
    host->tapPoint(at);
    host->stepSeconds(0.1f);
  }
  EXPECT_TRUE(has("startbutton"));
  EXPECT_EQ(held().column("menpaiselected"), 0) << "no sect chosen by the story's taps";
  EXPECT_NE(screen<MenPaiSelectScene>(), nullptr);
  host->stepSeconds(0.3f);
  host->tapPoint(at);
  EXPECT_EQ(held().column("menpaiselected"), 1) << "the choice seen, the start button starts it";
  host->step();
  EXPECT_NE(screen<HomeScene>(), nullptr);
}

}  // namespace

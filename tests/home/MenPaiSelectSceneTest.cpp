// The sect choice: the fourth sect's rebirth lock, the selection, the one
// commit through the start button, and the sounds.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/home/HomeScene.h"
#include "src/home/MenPaiSelectScene.h"
#include "src/rules/GuideRules.h"
#include "tests/home/HubTest.h"

namespace {

class MenPaiSelectSceneTest : public hometest::HubTest {
 protected:
  static int effects(const char* file) { return played("playEffect", file); }
};

TEST_F(MenPaiSelectSceneTest, BeforeTheFirstRebirthTheFourthSectIsLockedAndOnlyToasts) {
  MenPaiSelectScene* scene = show<MenPaiSelectScene>();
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
  MenPaiSelectScene* scene = show<MenPaiSelectScene>();
  EXPECT_FALSE(has("menpailock"));
  tap("headiconbutton", 4);
  EXPECT_EQ(scene->selectedSect(), 4);
  EXPECT_FALSE(has("toasttext"));
}

TEST_F(MenPaiSelectSceneTest, AHeadSelectsItsSectAndTheStartButtonCommitsItOnce) {
  player().set("menpai", "3").set("skillpointsum", "12").set("skill2level", "4");
  MenPaiSelectScene* scene = show<MenPaiSelectScene>();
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

TEST_F(MenPaiSelectSceneTest, WithSoundOffNothingSoundsAndTheTrackStays) {
  Settings::setSoundOn(false);
  g_bgno = 2;
  eng::AudioEngine::getInstance()->clearCalls();
  show<MenPaiSelectScene>();
  tap("headiconbutton", 3);
  tap("startbutton");
  EXPECT_TRUE(eng::AudioEngine::getInstance()->calls().empty());
  EXPECT_EQ(g_bgno, 2);
}

TEST_F(MenPaiSelectSceneTest, TouchesOutsideTheHeadsAndTheStartButtonAreNotClaimed) {
  MenPaiSelectScene* scene = show<MenPaiSelectScene>();
  EXPECT_FALSE(host->tapPoint({320, 568}));
  EXPECT_EQ(scene->selectedSect(), 1);
}

}  // namespace

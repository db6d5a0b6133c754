// The home hub's panels: settings and its sound switch, the power-up
// shortcuts and the fun facts.
#include <gtest/gtest.h>

#include "engine/audio/AudioEngine.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/Notifications.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/TextFormat.h"
#include "tests/home/HubTest.h"

namespace {

using core::textf;

class HomePanelsTest : public hometest::HubTest {
 protected:
  // Flattens the recorded calls to "op file", or to the op alone when there is no file, so a test
  // can compare the whole list and its order at once.
  std::vector<std::string> audio() {
    std::vector<std::string> out;
    for (const auto& c : eng::AudioEngine::getInstance()->calls())
      out.push_back(c.op + (c.file.empty() ? "" : " " + c.file));
    return out;
  }
  // Takes a red part of 0 as the mark of the chosen setting. The panel must be open, since the
  // label is used without a null test.
  bool green(const char* label) { return dynamic_cast<eng::Label*>(host->find(label))->getTextColor().r == 0; }
  // Writes the day's view count straight to its row (type 27), so a test can reach the last view
  // without playing through the earlier ones. An open panel has to be built again to show it.
  void setUsedViews(int used) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TEeeE", "todaycount", textf("%i", used),
                                                                 textf("playerid=%i and type=27", playerId)));
  }
};

TEST_F(HomePanelsTest, TheSoundSwitchClicksOnlyWhileSoundIsOnAndStartsTheHomeTrackWhenNoneIsPlaying) {
  Settings::setSoundOn(false);
  // Set before the hub is built. With sound off the build leaves this number alone, so switching
  // sound on later has to start the home track instead of resuming it.
  g_bgno = 1;  // the sect choice's track was the last one started
  openPlainHub();
  tap("shezhibutton");
  EXPECT_TRUE(green("shezhisoundoff"));
  EXPECT_FALSE(green("shezhisoundon"));

  // Drops the calls recorded up to here, so the next list holds this tap's calls alone.
  eng::AudioEngine::getInstance()->clearCalls();
  // Tag 1 asks for sound on and tag 2 for sound off.
  tap("shezhisoundbutton", 1);
  EXPECT_EQ(audio(), (std::vector<std::string>{"playMusic changjing.mp3", "volume"})) << "no click: sound was off";
  EXPECT_TRUE(Settings::soundOn());
  EXPECT_EQ(g_bgno, 2);
  EXPECT_TRUE(green("shezhisoundon"));

  eng::AudioEngine::getInstance()->clearCalls();
  tap("shezhisoundbutton", 2);
  // The click is heard because sound was still on when the tap came; the music pauses after it.
  EXPECT_EQ(audio(), (std::vector<std::string>{"playEffect button.mp3", "pauseMusic"}));
  EXPECT_FALSE(Settings::soundOn());
  EXPECT_TRUE(green("shezhisoundoff"));

  eng::AudioEngine::getInstance()->clearCalls();
  tap("shezhisoundbutton", 2);
  EXPECT_TRUE(audio().empty()) << "the state already set: only a rebuild";

  tap("shezhisoundbutton", 1);
  // The list was empty just above, so it needs no clearing. g_bgno is already 2, which is why the
  // track resumes and is not played from the start.
  EXPECT_EQ(audio(), (std::vector<std::string>{"resumeMusic"})) << "the home track was started: it resumes";
  tap("shezhiokbutton");
  EXPECT_FALSE(has("shezhiokbutton"));
}

TEST_F(HomePanelsTest, AnOpenPanelTakesTheHubsTapsButADragAcrossItTurnsTheTurntable) {
  HomeScene* hub = openPlainHub();
  tap("shezhibutton");
  tapOver("beibaobutton");
  host->step();
  EXPECT_TRUE(reached().empty()) << "the bag button lies under the panel's back";
  // The drag runs 60 points to the right and the offset grows by the same 60, with the panel still
  // open afterwards.
  host->drag({100, 300}, {160, 300});
  EXPECT_FLOAT_EQ(hub->rotateOffset(), 60);
  EXPECT_TRUE(has("shezhiokbutton"));
}

TEST_F(HomePanelsTest, ThePowerUpShortcutsOpenTheDrawsTheProtagonistAndTheLineUp) {
  struct Case {
    int tag;
    bool emptyLineup;
    const char* reaches;
  } cases[] = {
      {1, false, "QiYuScene tab=1"},
      {2, false, "zhuanzhibutton"},
      {3, false, "XiaKeDetailScene card=17"},
      {3, true, "AllXiaKeScene mode=1 data=0"},
  };
  // With guide 1 unfinished, each hub build would restart it over the buttons under test.
  player().finishedGuide(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reaches);
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TBbbB", "companyno1", "0", "1=1"));
    // Hero 17 at position 2 comes before hero 2 at position 6, so tag 3 opens hero 17: the
    // position decides, not the card number.
    if (!c.emptyLineup) player().card(2).card(17).field(17, 2).field(2, 6);
    openHub();
    tap("bianqiangbutton");
    tap("bianqiangiconbutton", c.tag);
    host->step();
    const std::string shown = reached();
    EXPECT_TRUE(shown == c.reaches || has(c.reaches)) << shown;
  }
}

// A view pays 55 plus 10 for each one already used: 55 for the first, 55 + 19 * 10 = 245 for the
// twentieth, and 3000 for all twenty.
TEST_F(HomePanelsTest, FunFactsCountDownTheirViewsAndRefuseOnceTheyAreUsed) {
  HomeScene* hub = openPlainHub();
  hub->menuJiangHuQuWenCallBack();
  EXPECT_EQ(textOf("quwenleft"), "今日剩余次数：20/20（共3000积分）");
  EXPECT_EQ(textOf("quwenreward"), "本次观看将获得积分：55");
  EXPECT_TRUE(has("jianghuquwenguankanbutton"));

  // Stands for an ad watched to its end. The open panel must refresh its own labels, as it is not
  // reopened before they are read.
  eng::NotificationCenter::getInstance()->postNotification(Notify::kRewardAdViewed);
  EXPECT_EQ(textOf("toasttext"), "恭喜，获得55江湖积分");
  EXPECT_EQ(textOf("quwenpoints"), "少侠共拥有江湖积分：55");
  EXPECT_EQ(textOf("quwenleft"), "今日剩余次数：19/20（共3000积分）");

  setUsedViews(19);
  hub->menuJiangHuQuWenCallBack();
  EXPECT_EQ(textOf("quwenreward"), "本次观看将获得积分：245");
  setUsedViews(20);
  hub->menuJiangHuQuWenCallBack();
  ASSERT_TRUE(has("jianghuquwenguankanbuttondisable"));
  tap("jianghuquwenguankanbuttondisable");
  EXPECT_EQ(textOf("toasttext"), "今日已无更多趣闻，请明日再来");
  tap("jianghuquwenduihuanbutton");
  host->step();
  EXPECT_EQ(reached(), "QiYuScene tab=3");
}

TEST_F(HomePanelsTest, WatchingAFunFactAsksForTheAdAndPausesTheMusic) {
  HomeScene* hub = openPlainHub();
  hub->menuJiangHuQuWenCallBack();
  eng::AudioEngine::getInstance()->clearCalls();
  tap("jianghuquwenguankanbutton");
  // Looks at the last call only, so it does not matter what else the tap played before the pause.
  EXPECT_EQ(audio().back(), "pauseMusic");
  EXPECT_FALSE(has("toasttext")) << "the full-screen ad is always ready here";
  tap("jianghuquwenclosebutton");
  EXPECT_FALSE(has("jianghuquwenclosebutton"));
}

}  // namespace

/*
 * Builds the home hub on the headless host and checks what a build reads, what it writes and what
 * its buttons and turntable do. The first fixture freezes the server time and the clock before it
 * creates the scene, to test the daily reset and the status picture. The second opens the hub
 * through HubTest and drives it with taps, drags and notifications. The database and globals such
 * as g_bgno, g_guideindex and g_currentzhenrong outlive a hub, so tests set them before opening
 * one, and a change made afterwards shows only once something rebuilds the view.
 */
#include <gtest/gtest.h>

#include "src/battleflow/RapidBuZhenLayer.h"

#include "engine/platform/FileUtils.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/FirstRun.h"
#include "src/core/GameTimeData.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/SoundHelper.h"
#include "src/core/TimeHelper.h"
#include "src/home/HomeScene.h"
#include "engine/audio/AudioEngine.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Label.h"
#include "src/core/Notifications.h"
#include "src/core/SettingsKeys.h"
#include "src/player/TianShuScene.h"
#include "src/rules/GameGlobals.h"
#include "src/rules/GuideRules.h"
#include "tests/home/HubTest.h"

namespace {

// What the home hub does with the server time each time it is built: the
// app-status picture and the new-day test.  No request is sent: the clock
// stands right at the last request.
class HomeSceneTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // In this POSIX form the sign is reversed: CST-8 is eight hours ahead of UTC.
    TimeHelper::setTimeZone("CST-8");
  }
  // Builds a home hub while the server's last answer is `serverTime`.
  eng::Scene* buildAt(const std::string& serverTime) {
    // Read in the zone set at this moment, so a test must choose its zone before calling.
    const int64_t stamp = TimeHelper::getstringToTimeEX(serverTime);
    GameTimeData::getInstance()->setTime(static_cast<int>(stamp));
    // The clock counts microseconds, hence the factor and the 64-bit stamp. The lambda holds its
    // own copy, so time stands still after this function returns.
    TimeHelper::setClock([stamp] { return stamp * 1000000; });
    // Must be in place before the scene is created, because the build compares it with the clock.
    g_lastreqtime = static_cast<int>(stamp);
    eng::Scene* scene = HomeScene::createScene();
    host->runScene(scene);
    return scene;
  }
  // The reset leaves the server time in this column, so its text tells whether a reset ran.
  std::string lastReset() {
    return DataBaseHelper::getCellDataByIDAndColName(GameSchema::kPlayer, playerId, "lastdenglutimelocal");
  }
};

TEST_F(HomeSceneTest, ANewServerDayRunsTheDailyResetOnce) {
  struct Case {
    const char* zone;
    const char* stored;
    const char* server;
    bool reset;
  };
  // The calendar date decides, not the time elapsed. Two seconds across midnight count as a new
  // day, while 00:30 to 23:30 on the 25-hour day is a full 24 hours and does not. A server date
  // behind the stored one must not reset either.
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
    // The value goes into the statement as SQL text, so the date carries its own quotes.
    ASSERT_TRUE(DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "lastdenglutimelocal",
                                                             std::string("'") + c.stored + "'"));
    buildAt(c.server);
    // After a reset the column holds the server's time; without one the old text stays, letter for
    // letter.
    EXPECT_EQ(lastReset(), c.reset ? c.server : c.stored);
  }
}

TEST_F(HomeSceneTest, StatusTwoLaysTheCrashPictureBeneathTheHub) {
  // Searches the children of the scene's layers, and no deeper, for sprites made from this
  // picture.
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

  // buildAt sets only the time, so this status is still in force when the next scene is built.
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

// ---------------------------------------------------------------- the hub's build, buttons and turntable

class HubSceneTest : public hometest::HubTest {
 protected:
  // Slots carry the tags 991 to 996, so n runs from 1 to 6. The hub must be the current screen, as
  // no step of this path is tested for null.
  eng::Node* slot(int n) {
    return screen<HomeScene>()->getChildByName("screenroot")->getChildByName("xiakesnode")->getChildByTag(990 + n);
  }
  // Line-up 1 emptied, then the heroes placed.
  void lineupOne(std::initializer_list<std::pair<int, int>> placed) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString("TBbbB", "companyno1", "0", "1=1"));
    for (const auto& [card, position] : placed) player().card(card).field(card, position);
  }
};

// Number 2 marks the home track. From 0 or 1 the build starts it and sets 2; from 2 it already
// counts as started; with sound off the 4 stays, so the track can still be started later.
TEST_F(HubSceneTest, TheHomeTrackStartsOnlyWithSoundOnAndAnotherTrackBefore) {
  struct Case {
    bool sound;
    int before, starts, after;
  } cases[] = {{true, 0, 1, 2}, {true, 1, 1, 2}, {true, 2, 0, 2}, {false, 4, 0, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.sound << " " << c.before);
    Settings::setSoundOn(c.sound);
    g_bgno = c.before;
    eng::AudioEngine::getInstance()->clearCalls();
    openPlainHub();
    EXPECT_EQ(played("playMusic", "changjing.mp3"), c.starts);
    EXPECT_EQ(g_bgno, c.after);
  }
}

TEST_F(HubSceneTest, AnUnfinishedGuideOneRestartsOnEveryBuildAndShowsInThatBuild) {
  // A guide in mid-run, at guide 3 and step 6. The build must throw this away and go back to step
  // 0 of guide 1.
  g_guideindex = 3;
  g_guidedetailindex = 6;
  g_guideinprocess = true;
  openHub();
  EXPECT_EQ(g_guideindex, 1);
  EXPECT_EQ(g_guidedetailindex, 0);
  EXPECT_TRUE(g_guideinprocess);
  EXPECT_TRUE(has("xinshouguide"));

  // Finishing guide 1 is the only thing that differs from the first half in what the build tests.
  player().finishedGuide(1);
  g_guideindex = 3;
  g_guidedetailindex = 2;
  openHub();
  EXPECT_EQ(g_guideindex, 3) << "with guide 1 finished the running guide is left alone";
  EXPECT_EQ(g_guidedetailindex, 2);
}

TEST_F(HubSceneTest, TheNewDayResetTellsTheBottomMenuToRedrawItsDots) {
  int redraws = 0;
  eng::NotificationCenter::getInstance()->addObserver(this, [&](const eng::Value*) { ++redraws; },
                                                      Notify::kUpdateBottomMenu);
  // Any date before the server's day will do; it makes the next build run the daily reset.
  player().set("lastdenglutimelocal", "'2017-10-30 08:00:00'");
  openHub();
  EXPECT_EQ(redraws, 1);
  EXPECT_TRUE(has("xinshouguide")) << "the guide in the bottom menu outlives its redraw";
  EXPECT_TRUE(host->find("menubutton")) << "and the menu is there";
  openHub();
  EXPECT_EQ(redraws, 1) << "the same server day: no reset, no redraw";
  // The observer holds a reference to the local counter, so it must be gone before the test
  // returns.
  eng::NotificationCenter::getInstance()->removeAllObservers(this);
}

TEST_F(HubSceneTest, AStoredLineUpOutsideOneToFourIsLoadedAsLineUpOne) {
  player().set("zhenrong", "0");
  // Differs from both the stored 0 and the expected 1, so the check shows that the build loads the
  // line-up and does not keep the old global.
  g_currentzhenrong = 3;
  openPlainHub();
  EXPECT_EQ(g_currentzhenrong, 1);
  EXPECT_EQ(screen<HomeScene>()->zhenRongLabel(1)->getTextColor().g, 255);
  EXPECT_EQ(screen<HomeScene>()->zhenRongLabel(1)->getTextColor().r, 0) << "line-up 1 marked";
}

TEST_F(HubSceneTest, EveryButtonReachesItsScreenOrStandIn) {
  struct Case {
    const char* button;
    const char* reaches;  // a stand-in's title and arguments, or a node of the screen or panel
  } cases[] = {
      {"richanghuodongbutton", "HuoDongScene page=8"},
      {"shouchonglibaobutton", "HuoDongScene page=7"},
      {"beibaobutton", "baglistholder"},
      {"tianshubutton", "chenghaostrip"},
      {"shezhibutton", "shezhiokbutton"},
      {"bianqiangbutton", "bianqiangokbutton"},
      {"buzhenbutton", "confirmbutton"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    // Each tap may leave globals changed and another screen showing, so every case starts from
    // reset globals and a new hub.
    resetGameGlobals();
    openPlainHub();
    tap(c.button);
    host->step();
    const std::string shown = reached();
    EXPECT_TRUE(shown == c.reaches || has(c.reaches)) << shown;
  }
  // Relies on the formation button being the last case: its layer is still open after the loop.
  EXPECT_NE(screen<RapidBuZhenLayer>(), nullptr);
  EXPECT_EQ(screen<RapidBuZhenLayer>()->getLocalZOrder(), 100) << "the quick formation over the hub";
}

TEST_F(HubSceneTest, ChoosingALineUpStoresItMarksItsLabelAndShowsItsHeroes) {
  // The third argument is the line-up: hero 17 stands at position 4 of line-up 2.
  player().card(17).field(17, 4, 2);
  HomeScene* hub = openPlainHub();
  tap("zhenrongbutton2");
  EXPECT_EQ(g_currentzhenrong, 2);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "zhenrong"), 2);
  EXPECT_EQ(host->find("cardimage", 17) != nullptr, true);
  EXPECT_EQ(hub->zhenRongLabel(2)->getTextColor().r, 0);
  EXPECT_EQ(hub->zhenRongLabel(1)->getTextColor().r, 255);
  EXPECT_FALSE(has("toasttext"));

  // Line-up 4 is the chess line-up. It is chosen and stored like the others, but also shows a
  // toast, which line-up 2 did not.
  tap("zhenrongbutton4");
  EXPECT_EQ(textOf("toasttext"), "当前显示为珍珑棋局阵容");
  EXPECT_EQ(hub->zhenRongLabel(4)->getTextColor().r, 0);
  openHub();
  EXPECT_EQ(g_currentzhenrong, 4) << "a new hub starts with the stored line-up";
}

// A level 1 player has two places. One hero fills slot 1, slot 2 offers a plus, and slots 3 to 6
// show the level that opens them.
TEST_F(HubSceneTest, TheTurntableShowsHeroesThenFreePositionsThenLocks) {
  lineupOne({{17, 1}});
  openPlainHub();
  EXPECT_TRUE(slot(1)->getChildByName("cardimage"));
  EXPECT_TRUE(slot(2)->getChildByName("addbutton"));
  const char* locks[] = {"2级解锁", "13级解锁", "20级解锁", "35级解锁"};
  for (int n = 3; n <= 6; ++n) {
    ASSERT_TRUE(slot(n)->getChildByName("lockbutton")) << n;
    // Slot 3 takes the first text, hence n - 3.
    EXPECT_EQ(dynamic_cast<eng::Label*>(slot(n)->getChildByName("locktext"))->getString(), locks[n - 3]);
  }

  // One rebirth opens all six slots at once, whatever the level.
  player().set("zhuansheng", "1");
  openHub();
  for (int n = 2; n <= 6; ++n) EXPECT_TRUE(slot(n)->getChildByName("addbutton")) << "after a rebirth, slot " << n;
}

TEST_F(HubSceneTest, HeroesTakeSlotsInPositionOrderWithTheirRowIcons) {
  lineupOne({{1, 9}, {17, 5}, {2, 2}});
  // Three heroes need more than the two places of level 1; the rebirth opens the rest.
  player().set("zhuansheng", "1");
  openPlainHub();
  const struct {
    int slot, card;
    const char* row;
  } expected[] = {{1, 2, "qianjuntubiao.png"}, {2, 17, "zhongjuntubiao.png"}, {3, 1, "houjuntubiao.png"}};
  // Slots fill without gaps in order of position, while the icon follows the position itself: 2, 5
  // and 9 each show a different one.
  for (const auto& e : expected) {
    eng::Node* s = slot(e.slot);
    ASSERT_TRUE(s->getChildByName("cardimage"));
    EXPECT_EQ(s->getChildByName("cardimage")->getTag(), e.card);
    EXPECT_EQ(dynamic_cast<eng::Sprite*>(s->getChildByName("rowicon"))->getSpriteFrame()->getName(), e.row);
  }
}

TEST_F(HubSceneTest, AFullLineUpShowsNoPlus) {
  lineupOne({{17, 1}, {2, 2}});
  openPlainHub();
  for (int n = 3; n <= 6; ++n) EXPECT_FALSE(slot(n)->getChildByName("addbutton"));
  // Searches the whole screen, so the two slots with heroes are covered as well.
  EXPECT_FALSE(has("addbutton"));
}

TEST_F(HubSceneTest, SlotsStandOnTheEllipseLargerAndInFrontLowerOnTheScreen) {
  openPlainHub();
  // Offsets from the turntable's centre at (320, 360). Slot 1 stands lowest, at y = 360 - 160 =
  // 200 with scale 1.1, and slot 4 opposite it at y = 520 with scale 0.41.
  const struct {
    float x, y, scale;
  } base[] = {{0.2f, -160, 1.1f}, {242.5f, -80, 0.93f}, {242.5f, 80, 0.59f}, {0.2f, 160, 0.41f},
              {-242.3f, 80.2f, 0.59f}, {-242.7f, -79.7f, 0.93f}};
  for (int n = 1; n <= 6; ++n) {
    SCOPED_TRACE(n);
    EXPECT_NEAR(slot(n)->getPositionX(), 320 + base[n - 1].x, 0.1);
    EXPECT_NEAR(slot(n)->getPositionY(), 360 + base[n - 1].y, 0.1);
    EXPECT_NEAR(slot(n)->getScale(), base[n - 1].scale, 0.01);
  }
  // Lower slots must be drawn over higher ones, as neighbours can overlap.
  EXPECT_GT(slot(1)->getLocalZOrder(), slot(2)->getLocalZOrder());
  EXPECT_GT(slot(2)->getLocalZOrder(), slot(3)->getLocalZOrder());
}

TEST_F(HubSceneTest, ADragTurnsTheTurntableAndAMovedTouchOpensNothing) {
  lineupOne({{17, 1}});
  HomeScene* hub = openPlainHub();
  const eng::Vec2 hero = eng::headless::HeadlessHost::worldCentre(host->find("cardimage"));
  host->drag(hero, {hero.x + 120, hero.y});
  // A screen change would take effect in this step, so the check after it would see one.
  host->step();
  EXPECT_FALSE(has("standintitle")) << "a drag that began on the hero opens nothing";
  EXPECT_FLOAT_EQ(hub->rotateOffset(), 120);
  // The slots are 60 degrees apart, so 120 points turn the table by exactly one slot, half a
  // degree a point. Slot 6 takes the front place and its draw order.
  EXPECT_NEAR(slot(6)->getPositionX(), 320, 1) << "120 points right: slot 6 at the front";
  EXPECT_NEAR(slot(6)->getPositionY(), 200, 1);
  EXPECT_GT(slot(6)->getLocalZOrder(), slot(1)->getLocalZOrder());

  // Line-up 1 is already shown, yet choosing it again still rebuilds the turntable.
  tap("zhenrongbutton1");
  EXPECT_EQ(hub->rotateOffset(), 0) << "a rebuild stands the turntable back at its base angles";
  EXPECT_NEAR(slot(1)->getPositionX(), 320.2f, 0.1);
}

TEST_F(HubSceneTest, TapsOnTheTurntableOpenTheHeroTheListOrToast) {
  lineupOne({{17, 1}});
  openPlainHub();
  // Slot 3 is the first locked one for a level 1 player; the tap only shows a toast, so the same
  // hub serves the next tap.
  tap("lockbutton", 3);
  EXPECT_EQ(textOf("toasttext"), "阵位尚未解锁");
  tap("addbutton", 2);
  host->step();
  EXPECT_EQ(reached(), "AllXiaKeScene mode=2 data=2");

  // The plus has left the hub, so the tap on the hero needs a new one.
  openHub();
  tap("cardimage", 17);
  host->step();
  EXPECT_EQ(reached(), "XiaKeDetailScene card=17");
}

TEST_F(HubSceneTest, TheQuickFormationsCloseRebuildsTheTurntable) {
  lineupOne({});
  openPlainHub();
  EXPECT_FALSE(has("cardimage"));
  // Changes the row behind the open hub, as the quick formation would. The notification after it
  // is what makes the turntable read the line-up again.
  player().card(17).field(17, 3);
  eng::NotificationCenter::getInstance()->postNotification(Notify::kRapidZhenRongClose);
  EXPECT_TRUE(has("cardimage"));
}

TEST_F(HubSceneTest, FreeYuanbaoShowsItsRewardTenTimesInAll) {
  HomeScene* hub = openPlainHub();
  // Eleven calls against a limit of ten: the last, with i = 10, must show no reward.
  for (int i = 0; i < 11; ++i) {
    hub->menuMianFeiYuanBaoCallBack();
    host->stepSeconds(0.5f);
    EXPECT_EQ(has("getbonuslayer"), i < 10) << i;
    // Outlasts the reward layer, so the next check cannot find the one from the call before.
    host->stepSeconds(2.0f);  // it goes by itself
  }
}

}  // namespace

// The quests screen by taps: every go button's destination, claims that
// reorder the list, chests in order, the tabs and the bottom menu's notice.
#include "src/events/RenWuScene.h"

#include <gtest/gtest.h>

#include "EventTestSupport.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/platform/UserDefault.h"
#include "src/core/SettingsKeys.h"
#include "src/core/SoundHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/draws/QiYuScene.h"
#include "src/events/HuoDongScene.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/ScrollArea.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touches.h"

namespace {

class RenWuSceneTest : public support::GameTest {
 protected:
  RenWuScene* openQuests() {
    open([] { go::renWuScene(); });
    host->stepSeconds(0.5f);
    return screen<RenWuScene>();
  }
  void quest(int type, int progress, int claimed = 0) {
    eventtest::setTask(playerId, type, progress, eventtest::taskColumn(playerId, type, "targetnumber"), claimed);
  }
  // Scrolls the current list so that board `p` (from the top) stands where the first does.
  void showBoard(int p) {
    RenWuScene* s = screen<RenWuScene>();
    s->list(s->currentTab())->scrollTo(std::min(170.f * p, 1000.f));
    host->step();
  }
  std::string toast() { return has("toasttext") ? textOf("toasttext") : ""; }
  // Where the running scene leads, with what the campaign hub opens on.
  std::string landed() {
    const std::string name = screenName();
    if (name == "JiangHuScene") return name + core::textf(" %i", g_currentfubentype);
    if (name == "QiYuScene") return name + core::textf(" %i", currentqytab);
    if (name == "HuoDongScene") return name + core::textf(" %i", currenthuodongflag);
    if (name == "XiaKeDetailScene") return name + core::textf(" %i", currentcardid);
    return name;
  }
};

TEST_F(RenWuSceneTest, EveryGoButtonLandsOnItsActivity) {
  playerColumns("zhuansheng=1");  // every quest open
  player().card(5).field(5, 3, 1);
  struct Case {
    const char* button;
    int tag;
    int tab;
    std::string lands;
  } cases[] = {
      {"meirigorenwubutton", 1, 1, "JiangHuScene 2"},
      {"meirigorenwubutton", 2, 1, "JiangHuScene 1"},
      {"meirigorenwubutton", 3, 1, "ZhenLongQiJuLevelScene"},
      {"meirigorenwubutton", 4, 1, "JiangHuScene 3"},
      {"meirigorenwubutton", 5, 1, "QiYuScene 2"},
      {"meirigorenwubutton", 6, 1, "DiXiaChengLevelScene"},
      {"meirigorenwubutton", 7, 1, "HuoDongScene 5"},
      {"meirigorenwubutton", 8, 1, "QiYuScene 1"},
      {"meirigorenwubutton", 9, 1, "ZhanXiangYangScene"},
      {"meirigorenwubutton", 10, 1, "QiYuScene 1"},
      {"gochengjiubutton", 1, 2, "JiangHuScene 2"},
      {"gochengjiubutton", 2, 2, "JiangHuScene 1"},
      {"gochengjiubutton", 3, 2, "HomeScene"},
      {"gochengjiubutton", 4, 2, "XiaKeDetailScene 5"},
      {"gochengjiubutton", 5, 2, "JiangHuScene 2"},
      {"gochengjiubutton", 6, 2, "QiYuScene 1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.button) + " " + std::to_string(c.tag));
    resetGameGlobals();
    openQuests();
    if (c.tab == 2) {
      tap("tabbutton", 2);
      host->stepSeconds(0.5f);  // the rows slide in
    }
    showBoard(c.tag - 1);
    tap(c.button, c.tag);
    host->step(2);
    EXPECT_EQ(landed(), c.lands);
  }
}

TEST_F(RenWuSceneTest, ALockedQuestRefusesToGoAndTheHeroAchievementWithNoLineUpOpensTheList) {
  openQuests();
  showBoard(9);  // the last: locked quests follow the open ones
  tap("meirigorenwubuttondisable", 9);
  host->step();
  EXPECT_EQ(toast(), "不满足等级要求，不能前往");
  EXPECT_EQ(screenName(), "RenWuScene");
  g_currentzhenrong = 3;  // a line-up without heroes
  tap("tabbutton", 2);
  host->stepSeconds(0.5f);
  tap("gochengjiubutton", 4);
  host->step(2);
  EXPECT_EQ(screenName(), "AllXiaKeScene");
}

TEST_F(RenWuSceneTest, AClaimPaysMovesTheRowToTheBottomAndRaisesThePoints) {
  quest(8, 1);
  RenWuScene* s = openQuests();
  EXPECT_EQ(host->find("meiriboard", 8)->getPositionY(), host->find("renwubarback")->getPositionY() - 80)
      << "the claimable quest first";
  tap("meirilingqubutton", 8);
  host->step();
  EXPECT_TRUE(has("getbonuslayer"));
  EXPECT_EQ(textOf("meirijifen"), "当前积分:100");
  s->list(1)->scrollTo(1000);
  host->step();
  ASSERT_NE(host->find("meiriyilingqubutton", 8), nullptr);
  EXPECT_LT(host->find("meiriboard", 8)->getPositionY(), host->find("meiriboard", 9)->getPositionY())
      << "claimed quests go last";
  tap("meiriyilingqubutton", 8);
  host->step();
  EXPECT_EQ(toast(), "今日奖励已经领取");
}

// A finger anywhere on a claim button claims the quest, and two touches in
// one frame claim it once; the second does not reach the go button of the
// quest that the claim's reordering brought under the finger.
TEST_F(RenWuSceneTest, EveryPointOfAClaimClaimsItOnce) {
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i < 5 ? support::pointName(i) : "twice in a frame");
    freshState();
    quest(8, 1);
    openQuests();
    const std::vector<eng::Vec2> points = support::pointsOn(host->find("meirilingqubutton", 8));
    if (i < 5) host->tapPoint(points[i]);
    if (i == 5) support::tapTwiceInOneFrame(*host, points[2]);
    host->step();
    EXPECT_EQ(screenName(), "RenWuScene");
    EXPECT_EQ(textOf("meirijifen"), "当前积分:100");
    EXPECT_EQ(host->findAll("getbonuslayer").size(), 1u);
  }
}

// Two touches on a chest in one frame open it once.
TEST_F(RenWuSceneTest, AChestTappedTwiceInOneFramePaysOnce) {
  eventtest::setTask(playerId, TaskType::ActivityPoints, 320, 400, 0);
  openQuests();
  tap("meiribaoxiang", 0);
  host->stepSeconds(2.5f);
  const int stamina = DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili");
  support::tapTwiceInOneFrame(*host, support::pointsOn(host->find("meiribaoxiang", 1))[1]);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"), stamina + 100);
}

TEST_F(RenWuSceneTest, ChestsAnswerInOrderAndTheStaminaChestPaysItsStamina) {
  eventtest::setTask(playerId, TaskType::ActivityPoints, 320, 400, 0);
  openQuests();
  tap("meiribaoxiang", 1);
  host->step();
  EXPECT_EQ(toast(), "请依次领取前面奖励");
  tap("meiribaoxiangdisable", 2);
  host->step();
  EXPECT_EQ(toast(), "不满足积分条件，不能领取");
  tap("meiribaoxiang", 0);
  host->step();
  const int stamina = DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili");
  tap("meiribaoxiang", 1);
  host->step();
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"), stamina + 100);
  EXPECT_NE(host->find("meiribaoxiangyilingqu", 1), nullptr);
  tap("meiribaoxiangyilingqu", 0);
  host->step();
  EXPECT_EQ(toast(), "今日奖励已经领取");
}

TEST_F(RenWuSceneTest, TheBottomMenuIsToldAfterEveryRebuildWithoutADot) {
  int posted = 0;
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(this), [&](const eng::Value*) { ++posted; }, Notify::kUpdateBottomMenu);
  openQuests();
  EXPECT_GE(posted, 1) << "a new day has nothing to claim";
  EXPECT_EQ(host->find("tabbutton", 1)->getChildByName("hongdian"), nullptr);
  const int before = posted;
  tap("tabbutton", 1);
  host->step();
  EXPECT_EQ(posted, before + 1) << "the current tab rebuilds too";
  eventtest::setTask(playerId, 12, 5, 0, 0);  // an achievement to claim
  tap("tabbutton", 2);
  host->stepSeconds(0.5f);
  EXPECT_EQ(posted, before + 1);
  EXPECT_NE(host->find("tabbutton", 2)->getChildByName("hongdian"), nullptr);
  tap("gochengjiubuttonlingqu", 1);
  host->step();
  EXPECT_EQ(posted, before + 2) << "the claim took the last dot";
  EXPECT_NE(host->find("gochengjiubutton", 1), nullptr) << "target 10 is not reached";
  eng::NotificationCenter::getInstance()->removeObserver(static_cast<const void*>(this), Notify::kUpdateBottomMenu);
}

TEST_F(RenWuSceneTest, ADragThatEndsOnAButtonStillTapsItAndTheListSpringsBackToItsBound) {
  quest(8, 1);
  RenWuScene* s = openQuests();
  const eng::Vec2 at = host->find("meirilingqubutton", 8)->convertToWorldSpace({20, 20});
  host->touchDown(at);
  host->touchMove(at + eng::Vec2(0, 30));
  host->touchMove(at);
  host->touchUp(at);
  host->step();
  EXPECT_TRUE(has("getbonuslayer")) << "the quest was claimed";
  host->stepSeconds(3);
  host->drag({320, 300}, {320, 1500}, 20);
  host->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(s->list(1)->offset(), 1000);
  tap("tabbutton", 2);
  host->drag({320, 300}, {320, 900}, 20);
  host->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(s->list(2)->offset(), 150);
  EXPECT_FLOAT_EQ(s->list(1)->offset(), 1000) << "each tab keeps its own offset";
}

TEST_F(RenWuSceneTest, WithTheSoundOffNeitherTheMusicNorATapMakesASound) {
  eng::UserDefault::getInstance()->setBoolForKey(SettingsKeys::kSound, false);
  g_bgno = 4;
  openQuests();
  EXPECT_EQ(g_bgno, 4) << "the track stays as it was";
  tap("tabbutton", 2);
  host->stepSeconds(0.5f);
  tap("gochengjiubutton", 1);
  host->step();
  EXPECT_EQ(buttonSounds(), 0);
}

}  // namespace

// The protagonist screen driven by taps: raising skills, the purchase
// dialog, rebirth and the sect change.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TimeHelper.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/player/ZhuJueScene.h"
#include "src/ui/RedDots.h"
#include "src/ui/Toast.h"
#include "tests/support/GameTest.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/SaveKills.h"
#include "tests/support/Touches.h"

namespace {

constexpr const char* kChildClock = "2026-06-01 10:00:00";

class ZhuJueSceneTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player().set("menpai", "1");
  }
  int64_t yuanbao() { return held().stock(ResourceKind::Yuanbao); }
  void setPurchases(int made, int allowance) {
    const std::string cond = "playerid=" + std::to_string(playerId) + " and type=6";
    DataBaseHelper::updateCellDataByCondistionString("TEeeE", "todaycount", std::to_string(made), cond);
    DataBaseHelper::updateCellDataByCondistionString("TEeeE", "totalcount", std::to_string(allowance), cond);
  }
  // A level-200 protagonist before any rebirth, with these skill points,
  // 1000 yuanbao and four point purchases allowed today, on the screen.
  void openReady(const char* points) {
    player().set("skillpoint", points).set("zhuansheng", "0").set("level", "200");
    player().grant(ResourceKind::Yuanbao, 1000 - yuanbao());
    setPurchases(0, 4);
    open([] { go::zhuJueScene(); });
  }
  // The level button of a slot (buttons of all rows share their names).
  eng::Node* levelButton(const char* name, int slot) { return host->find(name, slot); }
};

TEST_F(ZhuJueSceneTest, ALevelButtonRaisesItsSkillAndARefusalOpensThePurchase) {
  player().set("skillpoint", "3");
  open([] { go::zhuJueScene(); });
  EXPECT_EQ(textOf("skillpointtext"), "拥有3技能点（主角每升1级可得10技能点）");
  EXPECT_EQ(textOf("skilllevel2"), "Lv 0");
  ASSERT_TRUE(host->tapNode(levelButton("skilllevelupbutton", 2)));
  EXPECT_EQ(held().column("skill2level"), 1);
  EXPECT_EQ(held().column("skillpoint"), 1);
  EXPECT_EQ(textOf("skilllevel2"), "Lv 1");
  ASSERT_TRUE(host->tapNode(levelButton("skillleveluptenbutton", 2)));
  EXPECT_EQ(textOf("toasttext"), "拥有技能点不足");
  EXPECT_TRUE(has("buyjinengdianbutton")) << "the purchase dialog opened";
  EXPECT_EQ(held().column("skill2level"), 1);
}

TEST_F(ZhuJueSceneTest, ADragThatEndsOnAButtonStillActsAndTheListSpringsBack) {
  player().set("skillpoint", "100");
  open([] { go::zhuJueScene(); });
  eng::Node* button = levelButton("skilllevelupbutton", 1);
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(button);
  host->touchDown(at);
  host->touchMove({at.x, at.y + 30});
  host->touchMove(at);
  host->touchUp(at);
  EXPECT_EQ(held().column("skill1level"), 1);
  host->drag({320, 300}, {320, 500});
  EXPECT_NE(host->find("skilllist")->getPositionY(), 0);
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(host->find("skilllist")->getPositionY(), 0);
}

TEST_F(ZhuJueSceneTest, WithTheAllowanceUsedBothButtonsLeadToTheVipPanel) {
  setPurchases(5, 5);
  player().grant(ResourceKind::Yuanbao, 5000);
  open([] { go::zhuJueScene(); });
  tap("addskillpointbutton");
  EXPECT_EQ(host->findAll("buyjinengdianbuttoncishubuzu").size(), 2u);
  tap("buyjinengdianbuttoncishubuzu");
  EXPECT_EQ(textOf("toasttext"), "今日剩余购买次数不足，请升级VIP等级");
  host->stepSeconds(0.6f);
  EXPECT_NE(screen<VIPTeQuanLayer>(), nullptr);
  EXPECT_EQ(held().column("skillpoint"), 0);
}

TEST_F(ZhuJueSceneTest, APurchaseClosesTheDialogAndAShortfallKeepsItOpen) {
  setPurchases(0, 5);
  open([] { go::zhuJueScene(); });
  tap("addskillpointbutton");
  tap("buyjinengdianbutton");
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  EXPECT_TRUE(has("buyjinengdianbutton"));
  player().grant(ResourceKind::Yuanbao, 150);
  tap("buyjinengdianbutton");
  EXPECT_FALSE(has("buyjinengdianbutton"));
  EXPECT_EQ(held().column("skillpoint"), 30);
  EXPECT_EQ(textOf("skillpointtext"), "拥有30技能点（主角每升1级可得10技能点）");
}

TEST_F(ZhuJueSceneTest, RebirthAtTheCapAndTheSectChangeOpensTheSectChoice) {
  player().set("level", "200");
  open([] { go::zhuJueScene(); });
  EXPECT_TRUE(has("zhuanshenghongdian"));
  tap("zhuanshengbutton");
  tap("zhuanshengyesbutton");
  EXPECT_EQ(held().column("zhuansheng"), 1);
  EXPECT_FALSE(has("zhuanshengyesbutton"));
  tap("zhuanzhibutton");
  tap("zhuanzhiyesbutton");
  EXPECT_EQ(textOf("toasttext"), "元宝不足");
  player().grant(ResourceKind::Yuanbao, 200);
  tap("zhuanzhiyesbutton");
  host->step();
  EXPECT_TRUE(has("startbutton")) << "the sect choice";
  EXPECT_EQ(yuanbao(), 200) << "nothing is charged before the new sect is started";
}

// At the top nothing is lit and each button says why it does nothing.
TEST_F(ZhuJueSceneTest, AtTheTopTheButtonsRefuseWithTheirMessagesAndNothingIsLit) {
  player().set("level", "300").set("zhuansheng", "100").set("skillpoint", "100000");
  for (const char* skill : {"skill1level", "skill2level", "skill3level", "skill4level", "skill5level"})
    player().set(skill, "500");
  EXPECT_FALSE(GameDataHelper::playerheadShouldHasHongDian(playerId));
  open([] { go::zhuJueScene(); });
  EXPECT_FALSE(has("zhuanshenghongdian"));
  ASSERT_TRUE(host->tapNode(levelButton("skilllevelupbutton", 2)));
  EXPECT_EQ(textOf("toasttext"), "已达到最高技能等级");
  EXPECT_EQ(held().column("skill2level"), 500);
  EXPECT_EQ(held().column("skillpoint"), 100000);
  tap("zhuanshengbutton");
  tap("zhuanshengyesbutton");
  EXPECT_EQ(textOf("toasttext"), "已经达到主角最大转生数");
  EXPECT_EQ(held().column("zhuansheng"), 100);
}

// Two fingers, or touches queued behind a slow frame: each confirm that
// charges acts on its first tap only.
TEST_F(ZhuJueSceneTest, AChargingConfirmTappedTwiceInOneFrameActsOnce) {
  struct Case {
    const char* opener;
    const char* confirm;
    const char* column;
    int columnAfter;
    int64_t yuanbaoAfter;
  } cases[] = {
      {"addskillpointbutton", "buyjinengdianbutton", "skillpoint", 30, 850},
      {"addskillpointbutton", "yijianbuyjinengdianbutton", "skillpoint", 90, 100},  // 150 + 300 + 450
      {"zhuanshengbutton", "zhuanshengyesbutton", "zhuansheng", 1, 1000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.confirm);
    openReady("0");
    tap(c.opener);
    ASSERT_TRUE(has(c.confirm));
    const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find(c.confirm));
    host->tapPoint(at);
    host->tapPoint(at);
    host->step();
    EXPECT_EQ(held().column(c.column), c.columnAfter);
    EXPECT_EQ(yuanbao(), c.yuanbaoAfter);
  }
}

// A skill step, a point purchase or a rebirth whose save is refused says so
// every time (or lets the storage notice say it), changes nothing and keeps
// its button (the dialog stays open), and the same button acts once the save
// works.
TEST_F(ZhuJueSceneTest, ARefusedSkillPurchaseOrRebirthIsToldEachTimeAndTheButtonStaysLive) {
  struct Case {
    const char* opener;  // nullptr: the button is on the screen
    const char* button;
    int tag;
    const char* line;
    const char* column;
  } cases[] = {
      {nullptr, "skilllevelupbutton", 2, "升级未能保存，请再试一次", "skill2level"},
      {nullptr, "skillleveluptenbutton", 3, "升级未能保存，请再试一次", "skill3level"},
      {"addskillpointbutton", "buyjinengdianbutton", eng::Node::INVALID_TAG, "购买未能保存，请再试一次", "skillpoint"},
      {"addskillpointbutton", "yijianbuyjinengdianbutton", eng::Node::INVALID_TAG, "购买未能保存，请再试一次",
       "skillpoint"},
      {"zhuanshengbutton", "zhuanshengyesbutton", eng::Node::INVALID_TAG, "转生未能保存，请再试一次", "zhuansheng"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    openReady("1000");
    if (c.opener) tap(c.opener);
    support::expectRefusedButtonTold(*host, c.button, c.tag, c.line,
                                     [&] { return static_cast<long long>(held().column(c.column)); });
  }
}

TEST_F(ZhuJueSceneTest, TheSectChangeChargesOnceWithTheSectItStarts) {
  player().grant(ResourceKind::Yuanbao, 500);
  open([] { go::zhuJueScene(); });
  tap("zhuanzhibutton");
  // Two fingers, or touches queued behind a slow frame: both land before the scene changes.
  const eng::Vec2 confirm = eng::headless::HeadlessHost::worldCentre(host->find("zhuanzhiyesbutton"));
  host->tapPoint(confirm);
  host->tapPoint(confirm);
  host->step();
  ASSERT_TRUE(has("startbutton"));
  host->stepSeconds(0.6f);  // the choice takes taps once it has been seen
  tap("headiconbutton", 3);
  const eng::Vec2 start = eng::headless::HeadlessHost::worldCentre(host->find("startbutton"));
  host->tapPoint(start);
  host->tapPoint(start);
  host->step();
  EXPECT_EQ(yuanbao(), 300);
  EXPECT_EQ(held().column("menpai"), 3);
}

// The sect choice as the protagonist screen opens it, killed at moments
// spread from the confirm to the start: the old sect with its yuanbao, or
// the new sect paid for; never the yuanbao gone and the old sect kept.
TEST_F(ZhuJueSceneTest, AKillDuringTheSectChangeKeepsTheYuanbaoOrTheNewSect) {
  player().grant(ResourceKind::Yuanbao, 500);
  // The screen's first showing starts the stamina clock: a write of its own,
  // made here at the time the children's clock stands at.
  clockAt(kChildClock);
  open([] { go::zhuJueScene(); });
  support::expectKillsLeaveWholeOrNothing(host->writableDir() + "/gamedata.db", "ZhuJueSceneChild.ChangesSect");
}

TEST(ZhuJueSceneChild, ChangesSect) {
  if (!support::openChildSave()) GTEST_SKIP() << "runs only as the child of the kill test";
  ui::installAppToast();
  TimeHelper::setClock([] { return static_cast<int64_t>(TimeHelper::getstringToTimeEX(kChildClock)) * 1000000; });
  eng::headless::HeadlessHost* host = support::childHost();
  support::childRuns([host] {
    go::zhuJueScene();
    host->step();
    host->tap("zhuanzhibutton");
    host->tap("zhuanzhiyesbutton");
    // The player looks over the sects before picking one.
    host->stepSeconds(0.6f);
    host->tap("headiconbutton", 2);
    host->stepSeconds(0.5f);
    host->tap("startbutton");
  });
}

TEST_F(ZhuJueSceneTest, Screenshot) {
  player().set("skillpoint", "40").set("skill1level", "12").set("level", "200");
  open([] { go::zhuJueScene(); });
  host->stepSeconds(0.5f);
  snapshot("protagonist");
  EXPECT_EQ(textOf("skillpointtext"), "拥有40技能点（主角每升1级可得10技能点）");
  EXPECT_EQ(textOf("skilllevel1"), "Lv 12");
  expectOnScreen("skillpointtext");
  expectOnScreen("zhuanshengbutton");
  EXPECT_TRUE(has("zhuanshenghongdian")) << "level 200: a rebirth is due";
  tap("zhuanshengbutton");
  host->stepSeconds(0.3f);
  snapshot("protagonist-rebirth");
  // The question and both of its buttons inside the screen.
  for (const char* name : {"prompttext", "zhuanshengyesbutton", "zhuanshengclosebutton"}) expectOnScreen(name);
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace

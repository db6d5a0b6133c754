// The protagonist screen driven by taps: raising skills, the purchase
// dialog, rebirth and the sect change.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/player/ZhuJueScene.h"
#include "tests/support/GameTest.h"

namespace {

class ZhuJueSceneTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    player().set("menpai", "1");
  }
  void setPurchases(int made, int allowance) {
    const std::string cond = "playerid=" + std::to_string(playerId) + " and type=6";
    DataBaseHelper::updateCellDataByCondistionString("TEeeE", "todaycount", std::to_string(made), cond);
    DataBaseHelper::updateCellDataByCondistionString("TEeeE", "totalcount", std::to_string(allowance), cond);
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
}

TEST_F(ZhuJueSceneTest, Screenshot) {
  player().set("skillpoint", "40").set("skill1level", "12").set("level", "200");
  open([] { go::zhuJueScene(); });
  host->stepSeconds(0.5f);
  snapshot("protagonist");
  tap("zhuanshengbutton");
  host->stepSeconds(0.3f);
  snapshot("protagonist-rebirth");
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace

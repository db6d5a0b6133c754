// The home top bar driven headless: what it shows, where its buttons lead,
// and its rebuild.
#include <gtest/gtest.h>

#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/core/TimeHelper.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/draws/QiYuScene.h"
#include "src/player/ZhuJueScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/Depths.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/TopInfoMoreLayer.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;

// Writes the player's stocks and columns to the database, then shows a new top bar and reads its
// labels, fills and buttons by node name. The order matters: the bar takes its figures when it is
// built, so the data goes in first, and a bar already showing picks up later changes only through
// the kUpdateTopInfo notice. Tests that follow a tap step a frame before they ask which screen is
// up.
class TopInfoMoreLayerTest : public support::GameTest {
 protected:
  // Deleting the rows first makes the count exact, whatever the player held before; a grant alone
  // would add to it.
  void stock(int kind, int count) {
    exec(textf("delete from TDddD where playerid=%i and itemid=%i", playerId, kind));
    player().grant(kind, count);
  }
  // The screen a tap led to: a stand-in's name, the protagonist screen or
  // the draw screen.
  std::string shownScreen() {
    if (has("standintitle")) return textOf("standintitle");
    if (screen<QiYuScene>()) return "QiYuScene";
    return screen<ZhuJueScene>() ? "ZhuJueScene" : "";
  }
  // Every call puts up a new screen in place of the last, so node pointers found on an earlier bar
  // must not be used after it.
  TopInfoMoreLayer* bar() {
    TopInfoMoreLayer* b = show<TopInfoMoreLayer>();
    host->step();
    return b;
  }
};

TEST_F(TopInfoMoreLayerTest, StocksShowAsCountText) {
  struct Case {
    int silver, yuanbao;
    const char* silverShown;
    const char* yuanbaoShown;
  };
  // From ten thousand up the count is shown in units of 万, with a decimal only when there is one
  // to show: 15000 is 1.5万 and 120000 is 12万. Below that, 9999 keeps its digits.
  const Case cases[] = {{15000, 100000, "1.5万", "10万"}, {120000, 0, "12万", "0"}, {999, 9999, "999", "9999"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.silver);
    stock(ResourceKind::Silver, c.silver);
    stock(ResourceKind::Yuanbao, c.yuanbao);
    bar();
    EXPECT_EQ(textOf("yinliangtext"), c.silverShown);
    EXPECT_EQ(textOf("yuanbaotext"), c.yuanbaoShown);
  }
}

TEST_F(TopInfoMoreLayerTest, LevelExperienceAndTheTopLevel) {
  const int need1 = g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(1, "NextExp");
  playerColumns("level=1,expsum=30,zhuansheng=0");
  bar();
  EXPECT_EQ(textOf("leveltext"), "1");
  EXPECT_EQ(textOf("exptext"), textf("30/%i", need1));
  // The fill is drawn by stretching the node, so its horizontal scale is the fraction itself.
  EXPECT_FLOAT_EQ(host->find("expfill")->getScaleX(), 30.f / need1);

  // With no rebirth, level 200 is the cap: the message takes the place of the figures and the bar
  // is full even with a sum of 0.
  playerColumns("level=200,expsum=0,zhuansheng=0");
  bar();
  EXPECT_EQ(textOf("exptext"), "已是最高等级，可转生");
  EXPECT_FLOAT_EQ(host->find("expfill")->getScaleX(), 1.f);

  // After one rebirth the cap is 201: the normal bar, scaled by 1.25.
  const int sum199 = g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(199, "SumExp");
  const int need200 = g_playerlevelupexpcsvhelper->getIntDataByIDandTitle(200, "NextExp");
  // The cast drops any fraction before the 10 is added. If the scaled sum ends in .25, the player
  // stands 9.75 points above it and the bar shows 9; if it is whole, the bar shows 10.
  const int64_t expsum = static_cast<int64_t>(sum199 * 1.25) + 10;
  playerColumns(textf("level=200,zhuansheng=1,expsum=%lld", static_cast<long long>(expsum)));
  bar();
  // What is left above the levels below, in whole points (the scaled sum may end in a quarter).
  const auto current = static_cast<int64_t>(static_cast<double>(expsum) - sum199 * 1.25);
  EXPECT_EQ(textOf("exptext"), textf("%lld/", static_cast<long long>(current)) +
                                   GameDataHelper::getWanFormatedNumberString(static_cast<int64_t>(need200 * 1.25)));
  EXPECT_EQ(textOf("chenghaotext"), "江湖小虾米 1转");
}

TEST_F(TopInfoMoreLayerTest, StaminaIsRegrownAndShownAgainstTheCeiling) {
  // The zone is set before the clock because both the clock text and the stored stamp are local
  // times, and they must be read in the same zone for the gap to be 1000 s.
  TimeHelper::setTimeZone("CST-8");
  clockAt("2025-03-10 12:00:00");
  // A value above the ceiling of 240 is shown as it is, neither cut down nor grown further.
  playerColumns("tili=250");
  bar();
  EXPECT_EQ(textOf("tilitext"), "250/240");
  playerColumns("tili=100,lastaddtilitime='2025-03-10 11:43:20'");  // 1000 s ago
  bar();
  // The 1000 s add five points to the stored 100.
  EXPECT_EQ(textOf("tilitext"), "105/240");
}

TEST_F(TopInfoMoreLayerTest, TheHeadCarriesTheProtagonistsRedDot) {
  playerColumns("level=5,skillpoint=0");
  bar();
  EXPECT_FALSE(has("hongdian"));
  EXPECT_TRUE(has("menpaihead"));
  // The level is the only column changed between the two bars, so the dot must come from it.
  playerColumns("level=200");
  bar();
  ASSERT_TRUE(has("hongdian"));
  EXPECT_EQ(host->find("hongdian")->getParent()->getName(), "headframe");
}

TEST_F(TopInfoMoreLayerTest, ButtonsLeadToTheProtagonistTheShopAndTheVipPanel) {
  struct Case {
    const char* button;
    const char* destination;
    const char* arguments;
  };
  const Case cases[] = {{"playerheadbutton", "ZhuJueScene", ""},
                        {"tiliaddbutton", "QiYuScene", "tab=2"},
                        {"yinliangaddbutton", "QiYuScene", "tab=2"}};
  for (const Case& c : cases) {
    // Every node that carries the name leads there (the plates and their plus signs).
    bar();
    // Counted on a bar of its own, because each tap below leaves the bar and the next carrier
    // needs a new one. The index i picks the same carrier on every bar.
    const size_t carriers = host->findAll(c.button).size();
    ASSERT_GE(carriers, 1u) << c.button;
    for (size_t i = 0; i < carriers; ++i) {
      SCOPED_TRACE(textf("%s #%zu", c.button, i));
      bar();
      // Taken before the tap, so the check below proves exactly one more sound.
      const int sounds = buttonSounds();
      ASSERT_TRUE(host->tapNode(host->findAll(c.button)[i]));
      host->step();
      EXPECT_EQ(shownScreen(), c.destination);
      if (has("standinarguments")) {
        EXPECT_NE(textOf("standinarguments").find(c.arguments), std::string::npos);
      }
      if (screen<QiYuScene>()) {
        // The draw screen's tab is read from a global, so it can be checked without going through
        // the screen's nodes.
        EXPECT_EQ(textf("tab=%i", currentqytab), c.arguments);
      }
      EXPECT_EQ(buttonSounds(), sounds + 1);
    }
  }
}

TEST_F(TopInfoMoreLayerTest, TheVipPanelOpensOnTheBarAndOutlivesARebuild) {
  TopInfoMoreLayer* b = bar();
  EXPECT_EQ(host->findAll("vipaddbutton").size(), 3u) << "title plate, badge and digits";
  tap("vipaddbutton");
  host->step();
  eng::Node* panel = screen<VIPTeQuanLayer>();
  ASSERT_NE(panel, nullptr);
  // The panel hangs on the bar itself and not on its root, because a rebuild empties the root and
  // would take the panel with it.
  EXPECT_EQ(panel->getParent(), b);
  EXPECT_EQ(panel->getLocalZOrder(), Depth::kVipPanel);
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopInfo);
  // Comparing pointers shows that the same panel is still there, not a second one opened by the
  // rebuild.
  EXPECT_EQ(screen<VIPTeQuanLayer>(), panel);
}

TEST_F(TopInfoMoreLayerTest, OnlyTouchesThatBeginAndEndOnAButtonAct) {
  bar();
  eng::Node* head = host->find("playerheadbutton");
  const eng::Vec2 on = eng::headless::HeadlessHost::worldCentre(head);
  // True means the bar claimed the touch, so the release outside reaches the button's own handling
  // and is not simply ignored.
  ASSERT_TRUE(host->touchDown(on));
  host->touchUp({320, 600});
  host->step();
  EXPECT_TRUE(has("playerheadbutton")) << "a touch that left the button does nothing";
  EXPECT_FALSE(host->tapPoint({320, 600})) << "a touch outside every button is not the bar's";
}

TEST_F(TopInfoMoreLayerTest, ItSlidesInAndRebuildsOnTheNotice) {
  // Shown without bar(), which steps a frame: the slide would have begun and the starting place,
  // one screen width to the left, could not be seen.
  TopInfoMoreLayer* b = show<TopInfoMoreLayer>();
  EXPECT_FLOAT_EQ(b->root()->getPositionX(), -b->visibleSize().width);
  host->stepSeconds(0.45f);
  EXPECT_FLOAT_EQ(b->root()->getPositionX(), 0);

  stock(ResourceKind::Silver, 15000);
  eng::NotificationCenter::getInstance()->postNotification(Notify::kUpdateTopInfo);
  EXPECT_EQ(textOf("yinliangtext"), "1.5万");
  // A single label and a single head show that the rebuild removed the old nodes and did not draw
  // over them.
  EXPECT_EQ(host->findAll("yinliangtext").size(), 1u);
  EXPECT_EQ(host->findAll("menpaihead").size(), 1u);
}

TEST_F(TopInfoMoreLayerTest, BuildingKeepsThePowerAchievement) {
  player().card(2).field(2, 1).card(17).field(17, 2);
  const std::string row = textf("playerid=%i and type=14", playerId);
  // The row keeps the best power so far, so a higher figure left in it would stay and hide what
  // this build writes.
  exec("update TGggG set finishnumber=0 where " + row);
  bar();
  // The expected power comes from the rules and not from a fixed number, so the test follows
  // changes to the card data. The label shows it in short form, while the row holds it divided by
  // 10000 with the remainder dropped.
  const int64_t power = GameDataHelper::getTeamZhanLi(1, playerId);
  EXPECT_EQ(textOf("zhanlitext"), GameDataHelper::getWanFormatedNumberString(power));
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TGggG", "finishnumber", row), power / 10000);
}

}  // namespace

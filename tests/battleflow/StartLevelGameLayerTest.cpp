/*
 * Opens the pre-battle screen for a chosen level, presses its buttons through the headless host,
 * then reads the save, the screen and the posted notices to see what came of it. The level travels
 * in globals, so a test sets up the player first, opens the level next and starts listening after
 * that. What a fight costs depends on the level's type, and the charge has to reach the save
 * before the fight is announced.
 */
#include "src/battleflow/StartLevelGameLayer.h"

#include <gtest/gtest.h>

#include "FlowScreenTest.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

class StartLevelGameLayerTest : public flowtest::FlowScreenTest {
 protected:
  // The layer is handed just its parent scene, so the globals have to hold the level before it is
  // opened. The step afterwards lets the new screen settle before a test taps it.
  void openLevel(int type, int level) {
    g_currentfubentype = type;
    g_currentlevel = level;
    go::startLevelGameLayer(freshScene());
    host->step();
  }
  int stamina() { return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"); }
};

// Main-line fights cost 6 and elite ones 12, so 6 and 12 sit exactly on the limit and leave 0,
// while 5 is one short and stays 5. The two free types start with no stamina at all.
TEST_F(StartLevelGameLayerTest, TheFightChargesAndAnnouncesOrSendsToTheShop) {
  struct Case {
    int type, stamina;
    bool starts;
    int after;
  };
  const Case cases[] = {
      {LevelType::MainLine, 6, true, 0},
      {LevelType::MainLine, 5, false, 5},
      {LevelType::Elite, 12, true, 0},
      {LevelType::ChessFloor, 0, true, 0},
      {LevelType::SectConquest, 0, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "type " << c.type << " stamina " << c.stamina);
    player().set("tili", std::to_string(c.stamina));
    openLevel(c.type, 3);
    // Listening begins once the screen is up, so the counts cover what the tap brings about.
    listen(Notify::kStartLevelTiaoZhan);
    listen(Notify::kShowAlertMessage);
    listen(Notify::kUpdateTopInfo);
    tap("tiaozhanbutton");
    EXPECT_EQ(stamina(), c.after);
    EXPECT_EQ(heard(Notify::kStartLevelTiaoZhan).size(), c.starts ? 1u : 0u);
    if (c.starts) {
      EXPECT_EQ(heard(Notify::kUpdateTopInfo).size(), 1u) << "the bars redraw, even for a cost of 0";
      host->stepSeconds(0.3f);
      EXPECT_FALSE(has("tiaozhanbutton")) << "it faded and went";
    } else {
      EXPECT_EQ(heard(Notify::kShowAlertMessage), std::vector<std::string>{"体力不足，正在跳转至奇遇立即获取"});
      // The two waits bracket the delay: at 1.9 seconds the button is still there, and by 2.1 the
      // shop has replaced the screen.
      host->stepSeconds(1.9f);
      EXPECT_TRUE(has("tiaozhanbutton")) << "it stays until the shop comes";
      host->stepSeconds(0.2f);
      EXPECT_EQ(screenName(), "QiYuScene");
    }
    // Clears the spent stamina and the changed screen, so the next case starts from its own
    // values.
    freshState();
  }
}

// Both taps land before the host steps, while the button may still be on its way out. One charge
// leaves 20 - 6 = 14; a second would leave 8.
TEST_F(StartLevelGameLayerTest, TheFightButtonTappedTwiceInOneFrameChargesOnce) {
  player().set("tili", "20");
  openLevel(LevelType::MainLine, 3);
  listen(Notify::kStartLevelTiaoZhan);
  // The point is taken before the first tap, so the second does not depend on the button still
  // being found.
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("tiaozhanbutton"));
  host->tapPoint(at);
  host->tapPoint(at);
  host->step();
  EXPECT_EQ(stamina(), 14);
  EXPECT_EQ(heard(Notify::kStartLevelTiaoZhan).size(), 1u);
}

// A fight whose stamina charge is refused says so every time (or lets the
// storage notice say it), charges nothing and starts nothing, and the same
// button starts it once the save works.
TEST_F(StartLevelGameLayerTest, ARefusedChargeIsToldEachTimeAndTheButtonStaysLive) {
  // 20 covers the cost of 6, so a refusal here comes from the save and not from a lack of stamina.
  player().set("tili", "20");
  openLevel(LevelType::MainLine, 3);
  listen(Notify::kStartLevelTiaoZhan);
  std::size_t point = 0;  // a different corner each time
  // The check runs before the tap, so each press judges the one before it. The press that finally
  // succeeds is judged after the helpers are done, by the count of one.
  const auto press = [&] {
    EXPECT_TRUE(heard(Notify::kStartLevelTiaoZhan).empty()) << "no fight after a refused charge";
    host->tapPoint(support::pointsOn(host->find("tiaozhanbutton"))[point++]);
  };
  const auto stored = [this] { return static_cast<long long>(stamina()); };
  // This helper has to come first: the next one ends with a fight started, after which another
  // press would fail its own check.
  support::expectTheStorageNoticeNotCovered(*host, press, stored);
  support::expectToldEachTimeAndLive(*host, press, "体力未能扣除，请再试一次", "tiaozhanbutton", stored);
  EXPECT_EQ(heard(Notify::kStartLevelTiaoZhan).size(), 1u);
}

TEST_F(StartLevelGameLayerTest, AChessFightCountsItsDailyQuest) {
  openLevel(LevelType::ChessFloor, 5);
  tap("tiaozhanbutton");
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TGggG", "finishnumber",
                                                             "playerid=" + std::to_string(playerId) + " and type=3"),
            1);
}

TEST_F(StartLevelGameLayerTest, CloseAnnouncesItAndLeavesWithoutACharge) {
  openLevel(LevelType::MainLine, 3);
  listen(Notify::kStartLevelClosed);
  const int before = stamina();
  tap("closebutton");
  host->stepSeconds(0.3f);
  EXPECT_EQ(heard(Notify::kStartLevelClosed).size(), 1u);
  EXPECT_FALSE(has("closebutton"));
  EXPECT_EQ(stamina(), before);
}

// Silver is 3 * 23 + 100 = 169 and experience 23 + 50 = 73, the same sums the sweep tests use for
// one main-line level.
TEST_F(StartLevelGameLayerTest, ItShowsTheLevelAndBothSides) {
  player().card(17).card(2).field(17, 1).field(2, 5);
  GameDataHelper::fubenWinOneBattle(23, 2, LevelType::MainLine, playerId);
  openLevel(LevelType::MainLine, 23);
  EXPECT_EQ(textOf("starttitle"), "主线副本第23关");
  EXPECT_EQ(textOf("staminaline"), "体力消耗     6点");
  EXPECT_EQ(textOf("silveramount"), "169");
  EXPECT_EQ(textOf("expamount"), "73");
  EXPECT_EQ(host->findAll("startstarwon").size(), 2u);
  EXPECT_EQ(host->findAll("enemyhead").size(), 6u);
  EXPECT_EQ(host->findAll("ownhead").size(), 2u);
  EXPECT_EQ(textOf("ownpower"), "战力：" + GameDataHelper::getWanFormatedNumberString(
                                              GameDataHelper::getTeamZhanLi(1, playerId)));
  // A dungeon encounter and a sect show no stars.
  openLevel(LevelType::Dungeon, 3);
  EXPECT_TRUE(host->findAll("startstar").empty());
  EXPECT_EQ(textOf("staminaline"), "体力消耗     0点");
}

// The hero stands in line-up 4 alone. Opening a main-line level must put both the global and the
// saved line-up back to 1 before the heads are drawn, or hero 17 would still show.
TEST_F(StartLevelGameLayerTest, TheChessLineUpGivesWayBeforeTheOwnSideIsDrawn) {
  player().card(17).field(17, 2, 4).set("zhenrong", "4");
  g_currentzhenrong = 4;
  openLevel(LevelType::MainLine, 1);
  EXPECT_EQ(g_currentzhenrong, 1);
  EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TAaaA", playerId, "zhenrong"), "1");
  EXPECT_TRUE(host->findAll("ownhead").empty()) << "line-up 1 is empty";
}

TEST_F(StartLevelGameLayerTest, TheQuickFormationRearrangesAndTheScreenRedraws) {
  player().card(17).card(2).field(17, 1).field(2, 5);
  openLevel(LevelType::MainLine, 1);
  tap("buzhenbutton");
  host->step();
  // Stops here if the formation did not open, as the drag would otherwise act on the screen
  // beneath.
  ASSERT_TRUE(has("confirmbutton"));
  // The hero on position 1 goes to the empty position 9.
  dragFrom({160, 1136 - 340}, {480, 1136 - 740});
  tap("confirmbutton");
  host->stepSeconds(0.3f);
  EXPECT_FALSE(has("confirmbutton"));
  EXPECT_EQ(GameDataHelper::getZhenWeiCardId(9, 1, playerId), 17);
  // The heads follow the positions: the hero of position 5 comes first now.
  const auto ownHeads = host->findAll("ownhead");
  ASSERT_EQ(ownHeads.size(), 2u);
  EXPECT_EQ(ownHeads[0]->getTag(), 2);
  EXPECT_EQ(ownHeads[1]->getTag(), 17);
}

}  // namespace

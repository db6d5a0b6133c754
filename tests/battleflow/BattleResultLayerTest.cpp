/*
 * Opens the result pop-up over an empty scene in a headless host, taps its nodes by name and
 * checks the labels, the screen it leads to and the rows left in the save. The level type, level
 * and chapter reach the layer through globals, so they are set before it is opened. Taps count
 * from one second after opening, which is why ready() stands between opening and tapping. The
 * first half covers fought battles and the second half sweeps, where the rewards wait for a claim
 * and the return to the map is delayed by about two seconds.
 */
#include "src/battleflow/BattleResultLayer.h"

#include <gtest/gtest.h>

#include "FlowScreenTest.h"
#include "engine/scene/Label.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/heroes/AllXiaKeScene.h"
#include "src/heroes/XiaKeDetailScene.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/player/ZhuJueScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/GameDisplay.h"
#include "src/ui/RedDots.h"

namespace {

using core::textf;

class BattleResultLayerTest : public flowtest::FlowScreenTest {
 protected:
  void SetUp() override {
    FlowScreenTest::SetUp();
    // High enough that one fight raises no level: no level-up pop-up covers the result.
    player().set("level", "30");
  }
  // The globals must be written before go::battleResultLayer, because its arguments carry the
  // outcome but neither type nor level. g_currentchapter is left alone, so a test that depends on
  // the chapter sets it before calling this. The single step afterwards lets the layer be found by
  // name, yet leaves it inside its first second, when taps do nothing.
  BattleResultLayer* result(int type, bool win, int value, int kind = ResultKind::Fought, int level = 3) {
    g_currentfubentype = type;
    g_currentlevel = level;
    auto* r = static_cast<BattleResultLayer*>(go::battleResultLayer(freshScene(), win, value, kind));
    host->step();
    return r;
  }
  // Moves just past the one second in which taps are ignored; the extra 0.05 s keeps the test off
  // the exact edge.
  void ready() { host->stepSeconds(1.05f); }
  // Other pop-ups may use the same shade name, so the parent's type picks out the level-up layer
  // and the result's own nodes are not tapped by mistake.
  void closeLevelUp() {
    for (eng::Node* shade : host->findAll("popupshade"))
      if (dynamic_cast<ZhuJueLevelUpLayer*>(shade->getParent())) host->tapNode(shade);
  }
  int playerCell(const char* column) { return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, column); }
};

// Taps twice for each type: once right after opening, where the screen must stay, and once after
// ready(), where it must change. Without the first tap a layer that ignored the waiting time would
// pass.
TEST_F(BattleResultLayerTest, ATapAfterTheFirstSecondLeavesForTheLevelTypesScreen) {
  struct Case {
    int type;
    const char* screen;
  };
  const Case cases[] = {
      {LevelType::MainLine, "ZhuXianFuBenListScene"}, {LevelType::Elite, "JingYingFuBenListScene"},
      {LevelType::ChessFloor, "ZhenLongQiJuLevelScene"}, {LevelType::Daily, "JiangHuScene"},
      {LevelType::CityDefence, "ZhanXiangYangScene"},   {LevelType::SectConquest, "YiTongJiangHuScene"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // The value means different things by type: for Daily it is the share of damage in percent, so
    // 100 is a beaten beast, while the others take 3.
    result(c.type, true, c.type == LevelType::Daily ? 100 : 3);
    tap("resultshade");
    host->step();
    EXPECT_EQ(screenName(), "BattleResultLayer") << "taps wait a second";
    ready();
    tap("resultshade");
    host->step();
    EXPECT_EQ(screenName(), c.screen);
  }
}

// Opens the layer directly instead of through result(), because the floor's pointer is needed to
// show that the same scene is running afterwards. The listener is set once before the loop, so it
// collects both outcomes in order: "1" for the win, then "0" for the loss.
TEST_F(BattleResultLayerTest, ADungeonFightHandsItsOutcomeBackAndOpensNothing) {
  listen(Notify::kBattleResultClosed);
  for (bool win : {true, false}) {
    eng::Scene* floor = freshScene();
    g_currentfubentype = LevelType::Dungeon;
    go::battleResultLayer(floor, win, win ? 3 : 0, ResultKind::Fought);
    ready();
    tap("resultshade");
    host->stepSeconds(0.3f);
    EXPECT_EQ(host->runningScene(), floor);
    EXPECT_FALSE(has("resultshade"));
  }
  EXPECT_EQ(heard(Notify::kBattleResultClosed), (std::vector<std::string>{"1", "0"}));
}

// The same value is read by level type: stars for the main line and elite, waves for the city
// defence, a damage percentage for Daily. A null line in the table expects that the label does not
// exist at all, which is a stricter check than its text.
TEST_F(BattleResultLayerTest, TheRatingLineByLevelType) {
  struct Case {
    int type;
    bool win;
    int value;
    const char* line;  // nullptr: no rating line
  };
  const Case cases[] = {
      {LevelType::MainLine, true, 1, "星级评价：一星（阵亡二个英雄或者以上）"},
      {LevelType::MainLine, true, 2, "星级评价：二星（阵亡一个英雄）"},
      {LevelType::Elite, true, 3, "星级条件：三星（无英雄阵亡）"},
      {LevelType::Elite, false, 0, ""},
      {LevelType::CityDefence, true, 3, "坚持抗击敌人 3 波"},
      {LevelType::SectConquest, false, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line ? c.line : "none");
    result(c.type, c.win, c.value);
    if (c.line) {
      EXPECT_EQ(textOf("ratinglabel"), c.line);
    } else {
      EXPECT_FALSE(has("ratinglabel"));
    }
    // Gold stars belong to the star-rated types, and the comparison leans on the numeric order of
    // LevelType. A main-line win with 2 expects two stars; the city defence with 3 waves expects
    // none.
    EXPECT_EQ(host->findAll("ratingstargold").size(), c.type <= LevelType::MainLine ? size_t(c.value) : 0u);
  }
  // Level 7 differs from the default of 3, so the points match the table's row 7 only if the layer
  // took the level from the global.
  result(LevelType::SectConquest, true, 3, ResultKind::Fought, 7);
  CSVHelper sects;
  sects.openAndResolveFile("YiTongJiangHuMenPai.csv");
  EXPECT_EQ(textOf("ratinglabel"), textf("获得奇缘点数 %i 点", sects.getIntDataByIDandTitle(7, "QiYuan")));
  result(LevelType::Daily, true, 66, ResultKind::Fought, 3);
  EXPECT_EQ(textOf("beastlabel"), "对神兽造成66%的伤害");
  EXPECT_TRUE(has("bianqiangiconbutton")) << "a beast left alive shows the hints";
}

// Main-line level 10 pays 3 x 10 + 100 = 130 silver and 10 + 50 = 60 experience. The stock is
// compared as a whole, not as a difference, so it relies on a save that starts without silver.
TEST_F(BattleResultLayerTest, ItShowsWhatItGranted) {
  result(LevelType::MainLine, true, 3, ResultKind::Fought, 10);
  EXPECT_EQ(textOf("silverbase"), "130");
  EXPECT_EQ(textOf("silverbonus"), "+0");
  EXPECT_EQ(textOf("expbase"), "60");
  EXPECT_EQ(textOf("levellabel"), "等级: 30");
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                             textf("playerid=%i and itemid=2", playerId)),
            130);
  // A lost battle shows the same rows at nothing and grants nothing.
  result(LevelType::Elite, false, 0, ResultKind::Fought, 4);
  EXPECT_EQ(textOf("silverbase"), "0");
  EXPECT_EQ(textOf("expbonus"), "+0");
  EXPECT_TRUE(host->findAll("rewardcell").empty());
  EXPECT_TRUE(has("dropheading"));
}

// Undoes the level 30 of SetUp, since at level 1 the experience of a single fight is enough to
// rise. The layer is looked up again by type, which shows that it still stands beneath the pop-up.
TEST_F(BattleResultLayerTest, ALevelRiseOpensTheLevelUpPopUpOverTheResult) {
  player().set("level", "1");
  result(LevelType::MainLine, true, 3, ResultKind::Fought, 1);
  BattleResultLayer* r = screen<BattleResultLayer>();
  ASSERT_NE(r, nullptr);
  EXPECT_TRUE(r->foughtResult().level.rose);
  EXPECT_NE(screen<ZhuJueLevelUpLayer>(), nullptr);
}

// Level 15 closes chapter 1, so the win grants book pieces. The first tap removes the announcement
// and the second leaves; no new wait is needed between them, because the second of waiting runs
// from the opening of the layer.
TEST_F(BattleResultLayerTest, TheBookPiecesAnnouncementTakesTheFirstTap) {
  g_currentchapter = 1;
  result(LevelType::MainLine, true, 3, ResultKind::Fought, 15);
  EXPECT_EQ(textOf("tianshulabel"),
            textf("恭喜，获得天书残卷x%i", DataBaseHelper::getCellIntDataByConditionString(
                                              "TDddD", "count", textf("playerid=%i and itemid=20", playerId))));
  ready();
  tap("resultshade");
  host->step();
  EXPECT_FALSE(has("tianshunode"));
  EXPECT_EQ(screenName(), "BattleResultLayer") << "the result stays";
  tap("resultshade");
  host->step();
  EXPECT_EQ(screenName(), "ZhuXianFuBenListScene");
}

// Tag 1 leads to QiYuScene, tag 2 to ZhuJueScene and tag 3 to the heroes. Tag 3 depends on the
// line-up: with nobody fielded it opens the list, otherwise the details of the hero in the lowest
// position.
TEST_F(BattleResultLayerTest, TheHintsLeadWhereAHeroGrowsStronger) {
  struct Case {
    int tag;
    bool fielded;
    const char* screen;
    const int* global;  // what the screen was opened with
    int value;
  };
  const Case cases[] = {
      {1, false, "QiYuScene", nullptr, 0},
      {3, false, "AllXiaKeScene", &currentpagestatus, 1},  // browsing
      {3, true, "XiaKeDetailScene", &currentcardid, 2},     // the first by position
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.screen);
    // Card 17 is created first but stands at position 8, while card 2 stands at 4. Expecting card
    // 2 therefore proves the choice goes by position and not by row order.
    if (c.fielded) player().card(17).card(2).field(2, 4).field(17, 8);
    g_indixiacheng = true;
    result(LevelType::Dungeon, false, 0);
    EXPECT_EQ(host->findAll("bianqiangiconbutton").size(), 3u);
    ready();
    ASSERT_TRUE(host->tap("bianqiangiconbutton", c.tag));
    host->step();
    EXPECT_EQ(screenName(), c.screen);
    if (c.global) {
      EXPECT_EQ(*c.global, c.value);
    }
    EXPECT_FALSE(g_indixiacheng) << "leaving a dungeon fight leaves the dungeon";
  }
  result(LevelType::MainLine, false, 0);
  ready();
  ASSERT_TRUE(host->tap("bianqiangiconbutton", 2));
  host->step();
  EXPECT_NE(screen<ZhuJueScene>(), nullptr);
}

TEST_F(BattleResultLayerTest, EachHintCarriesTheDotOfWhereItLeads) {
  // A hero below the player's level can be levelled.
  player().card(17).field(17, 1).set("level", "10");
  // Asked before the layer opens; the fight is lost and grants nothing, so the answers still hold
  // when the buttons are checked. The order matches the tags 1 to 3, hence dots[tag - 1] below.
  const bool dots[] = {GameDataHelper::freeqiyuShouldHasHongDian(playerId),
                       GameDataHelper::playerheadShouldHasHongDian(playerId),
                       GameDataHelper::zhenrongShouldHasHongDian(playerId)};
  // Guards the loop below: if no dot were due, a layer that drew none would pass.
  ASSERT_TRUE(dots[2]) << "a hero of the line-up can grow";
  result(LevelType::MainLine, false, 0);
  for (int tag = 1; tag <= 3; ++tag) {
    eng::Node* button = host->find("bianqiangiconbutton", tag);
    ASSERT_NE(button, nullptr);
    bool dotted = false;
    button->walk([&](eng::Node* n) {
      dotted = dotted || n->getName() == "hongdian";
      return true;
    });
    EXPECT_EQ(dotted, dots[tag - 1]) << tag;
  }
}

// ---------------------------------------------------------------- sweeps

TEST_F(BattleResultLayerTest, AClaimGrantsOnceAndReturnsToTheSweptScreen) {
  // Ten sweeps use up 60 stamina, so 6 a run, and at level 2 the base silver is 10 x (3 x 2 + 100)
  // = 1060. The claim renames the button; the tap on the new name must leave the silver as it was,
  // and the screen changes only after the delay.
  g_currentchapter = 1;
  player().set("tili", "60");
  BattleResultLayer* r = result(LevelType::MainLine, true, 3, ResultKind::MainLineSweep, 2);
  // Read before the claim, so the stock is later compared with what the pop-up promised.
  const int silver = r->sweepTally().silver;
  EXPECT_EQ(r->sweepTally().count, 10);
  EXPECT_EQ(textOf("silverbase"), GameDataHelper::getWanFormatedNumberString(10 * (3 * 2 + 100)));
  tap("saodanglingqubutton");
  EXPECT_EQ(playerCell("tili"), 60) << "taps wait a second";
  ready();
  tap("saodanglingqubutton");
  EXPECT_EQ(playerCell("tili"), 0);
  EXPECT_EQ(textOf("resulttoasttext"), "恭喜，奖励已妥妥地放入少侠背包");
  EXPECT_TRUE(has("saodanglingqubuttondone"));
  host->tap("saodanglingqubuttondone");
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TDddD", "count",
                                                             textf("playerid=%i and itemid=2", playerId)),
            silver)
      << "granted once";
  host->stepSeconds(2.1f);
  EXPECT_EQ(screenName(), "ZhuXianFuBenListScene");
}

// A claim starts the delayed return, and closing the pop-up must cancel it. Waiting 2.5 s goes
// past the usual two seconds, so a return that was still pending would have replaced the map. The
// second half closes without claiming and compares the stamina cell.
TEST_F(BattleResultLayerTest, CloseBeforeTheReturnStaysAndCloseWithoutAClaimWritesNothing) {
  eng::Scene* map = freshScene();
  g_currentfubentype = LevelType::MainLine;
  go::battleResultLayer(map, true, 3, ResultKind::MainLineSweep);
  ready();
  tap("saodanglingqubutton");
  tap("saodangclosebutton");
  host->stepSeconds(2.5f);
  EXPECT_EQ(host->runningScene(), map) << "the pending return went with the pop-up";
  EXPECT_FALSE(has("saodangclosebutton"));
  const std::string before = DataBaseHelper::getCellDataByIDAndColName("TAaaA", playerId, "tili");
  result(LevelType::MainLine, true, 3, ResultKind::MainLineSweep, 1);
  ready();
  tap("saodangclosebutton");
  host->stepSeconds(0.3f);
  EXPECT_EQ(DataBaseHelper::getCellDataByIDAndColName("TAaaA", playerId, "tili"), before);
}

// One point short of the 60 that ten runs cost. Nine runs would cost 54 and could be paid, but the
// claim is refused as a whole and the stamina stays at 59.
TEST_F(BattleResultLayerTest, TooLittleStaminaIsRefusedWholeAndLeadsToTheShop) {
  player().set("tili", "59");
  listen(Notify::kShowAlertMessage);
  result(LevelType::MainLine, true, 3, ResultKind::MainLineSweep, 1);
  ready();
  tap("saodanglingqubutton");
  EXPECT_TRUE(has("saodanglingqubutton")) << "the button keeps its name";
  // While the screen waits to move, taps do nothing: no second toast, no second jump.
  host->stepSeconds(1.0f);
  tap("saodanglingqubutton");
  tap("saodangclosebutton");
  EXPECT_EQ(heard(Notify::kShowAlertMessage), std::vector<std::string>{"体力不足，正在跳转至奇遇立即获取"});
  EXPECT_EQ(playerCell("tili"), 59);
  host->stepSeconds(1.1f);
  EXPECT_EQ(screenName(), "QiYuScene");
  eng::Scene* shop = host->runningScene();
  // Waits out a second full delay, so a jump queued by the extra tap would show up as a different
  // scene.
  host->stepSeconds(2.1f);
  EXPECT_EQ(host->runningScene(), shop) << "one jump";
}

TEST_F(BattleResultLayerTest, NothingLeftToSweepIsSaidAndNothingWritten) {
  // This is an update, so it depends on the save already holding a row for level 1; a count of 999
  // uses up the day's runs.
  DataBaseHelper::updateCellDataByCondistionString("TCccC", "todaycount", "999",
                                                   textf("playerid=%i and level=1 and leveltype=2", playerId));
  result(LevelType::MainLine, true, 3, ResultKind::MainLineSweep, 1);
  ready();
  const int stamina = playerCell("tili");
  tap("saodanglingqubutton");
  EXPECT_EQ(textOf("resulttoasttext"), "今日次数已用完");
  EXPECT_EQ(playerCell("tili"), stamina);
  EXPECT_TRUE(has("saodanglingqubutton"));
}

// A drag from 600 to 500 would pull the list below its start, so it returns to 0; one from 500 to
// 700 leaves it at 200. The last drag moves 5 units inside the claim button and must not count as
// a tap.
TEST_F(BattleResultLayerTest, TheListDragsAndADragPressesNoButton) {
  BattleResultLayer* r = result(LevelType::MainLine, true, 3, ResultKind::MainLineSweep, 1);
  ready();
  const int stamina = playerCell("tili");
  dragFrom({320, 600}, {320, 500});
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(r->saoDangContentNode()->getPositionY(), 0) << "dragged below its start, it springs back";
  dragFrom({320, 500}, {320, 700});
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(r->saoDangContentNode()->getPositionY(), 200) << "dragged up, it stays";
  // A drag that began on the claim button and ends on it claims nothing.
  const eng::Vec2 button = eng::headless::HeadlessHost::worldCentre(host->find("saodanglingqubutton"));
  host->drag(button, button + eng::Vec2(0, 5));
  EXPECT_EQ(playerCell("tili"), stamina);
  EXPECT_TRUE(has("saodanglingqubutton"));
}

TEST_F(BattleResultLayerTest, AClaimThatRaisesTheLevelReturnsOnceItsPopUpCloses) {
  // Level 1 lets the claim raise the level, and a best floor of 30 gives the chess sweep something
  // to grant.
  player().set("level", "1").set("qijubest", "30");
  result(LevelType::ChessFloor, true, 3, ResultKind::ChessSweep, 1);
  ready();
  tap("saodanglingqubutton");
  ASSERT_NE(screen<ZhuJueLevelUpLayer>(), nullptr);
  // Three seconds is longer than the normal return delay, so staying here shows that the open
  // pop-up holds the return back.
  host->stepSeconds(3.f);
  EXPECT_EQ(screenName(), "BattleResultLayer") << "it waits for the pop-up";
  closeLevelUp();
  host->stepSeconds(0.5f);
  EXPECT_EQ(screenName(), "ZhenLongQiJuLevelScene");
}

// All three are raised in the same frame, yet after 2.1 s only the first has gone, so the later
// ones run behind it; by 3.2 s none is left.
TEST_F(BattleResultLayerTest, ToastsInQuickSuccessionStandOneBelowTheOther) {
  BattleResultLayer* r = result(LevelType::MainLine, true, 3, ResultKind::MainLineSweep, 1);
  for (int i = 0; i < 3; ++i) r->showAlerMessage(textf("%i", i));
  const auto toasts = host->findAll("resulttoast");
  ASSERT_EQ(toasts.size(), 3u);
  EXPECT_GT(toasts[0]->getPositionY(), toasts[1]->getPositionY());
  EXPECT_GT(toasts[1]->getPositionY(), toasts[2]->getPositionY());
  host->stepSeconds(2.1f);
  EXPECT_EQ(host->findAll("resulttoast").size(), 2u) << "the first goes after 0.2 + 1.5 + 0.4 s";
  host->stepSeconds(1.1f);
  EXPECT_TRUE(host->findAll("resulttoast").empty());
}

}  // namespace

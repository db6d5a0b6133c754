// The campaign hub's tabs, chapter list and daily panel, by taps and drags.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/scene/Label.h"
#include "src/battle/BattleLayer.h"
#include "src/campaign/JiangHuScene.h"
#include "src/campaign/JingYingFuBenListScene.h"
#include "src/campaign/ZhuXianFuBenListScene.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/core/TextFormat.h"
#include "src/player/VIPTeQuanLayer.h"
#include "src/rules/GameGlobals.h"
#include "src/ui/ScrollArea.h"
#include "tests/support/GameTest.h"
#include "tests/support/Touches.h"

namespace {

using core::textf;

// Opens the real hub screen and drives it with taps and drags on a headless host. The tab, beast
// and chapter are held in globals that the hub reads and writes, so the tests set them before
// opening and check them after a touch.
class JiangHuSceneTest : public support::GameTest {
 protected:
  // The type has to be set before the scene opens, since it decides the tab shown. Each call opens
  // the hub anew, so a pointer from an earlier call has to be replaced by the one returned.
  JiangHuScene* openHub(int type) {
    g_currentfubentype = type;
    open([] { go::jiangHuScene(); });
    host->stepSeconds(1.5f);  // the chapters slide in
    return screen<JiangHuScene>();
  }
  // A missing picture or label is recorded as a failure and read as an empty string, so the test
  // goes on without a null access.
  std::string chapterText(int chapter, const char* name) {
    eng::Node* picture = host->find("chapterpicture", chapter);
    auto* l = picture ? dynamic_cast<eng::Label*>(picture->getChildByName(name)) : nullptr;
    if (!l) ADD_FAILURE() << "no " << name << " on chapter " << chapter;
    return l ? l->getString() : "";
  }
  // This takes the plain daily level number, which runs on from beast to beast with seven
  // difficulties each: 8 to 14 are the second beast's.
  void setDaily(int level, const char* column, int value) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByCondistionString(
        "TCccC", column, textf("%i", value), textf("playerid=%i and level=%i and leveltype=3", playerId, level)));
  }
};

// Types other than 1 and 3 become 2, and the mended value is written back to the global, so the
// screens entered next see a valid type.
TEST_F(JiangHuSceneTest, EveryTypeButEliteAndDailyShowsTheMainLine) {
  struct Case { int type, shown; } cases[] = {{0, 2}, {1, 1}, {2, 2}, {3, 3}, {4, 2}, {8, 2}, {10, 2}, {11, 2}};
  for (const Case& c : cases) {
    openHub(c.type);
    EXPECT_EQ(g_currentfubentype, c.shown) << c.type;
    EXPECT_EQ(has("chapterpicture"), c.shown != 3) << c.type;
    EXPECT_EQ(has("fubenimage"), c.shown == 3) << c.type;
  }
  openHub(0);
  EXPECT_EQ(chapterText(1, "chaptertitle"), "主线第1章-初入江湖");
  host->tap("xingzoujianghubutton", 1);
  host->step();
  EXPECT_NE(screen<ZhuXianFuBenListScene>(), nullptr) << "a launch's type still enters the main line";
}

// The list starts raised by 180 for each finished chapter past the third: 60 wins finish 4 and
// give 180, 750 finish 50 and give 47 * 180 = 8460. The limit is 8100 in every case, so the last
// start lies beyond it until a drag lets the list settle.
TEST_F(JiangHuSceneTest, TheListStartsRaisedPastThreeChaptersAndSettlesWithinItsLimit) {
  struct Case { int won; size_t rows; float start; } cases[] = {
      {0, 5, 0}, {14, 5, 0}, {45, 5, 0}, {60, 6, 180}, {750, 50, 47 * 180}};
  for (const Case& c : cases) {
    player().set("lastpastlevel", textf("%i", c.won));
    JiangHuScene* hub = openHub(2);
    EXPECT_EQ(hub->chapterArea()->rowCount(), c.rows) << c.won;
    // Only the chapters about the start are built; the rest wait to be scrolled to.
    EXPECT_EQ(host->findAll("chapterpicture").size(), hub->chapterArea()->builtRowCount()) << c.won;
    // With 50 chapters listed, fewer than 12 may be built at once. The short lists are left out,
    // as all their rows may be built.
    if (c.rows > 10) {
      EXPECT_LT(hub->chapterArea()->builtRowCount(), 12u) << c.won;
    }
    EXPECT_FLOAT_EQ(hub->chapterList()->getPositionY(), c.start) << c.won;
    EXPECT_FLOAT_EQ(hub->scrollLimit(), 8100) << c.won;
  }
  JiangHuScene* hub = screen<JiangHuScene>();
  // Dragging down by 100 brings 8460 to 8360, still above the limit, so on release the list moves
  // to 8100 and not back to its start.
  host->drag({320, 600}, {320, 500}, 4);
  EXPECT_FLOAT_EQ(hub->chapterList()->getPositionY(), 47 * 180 - 100);
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(hub->chapterList()->getPositionY(), 8100) << "above the limit it settles back";
  // Now the list rests on the limit, and a pull of 400 beyond it is undone on release.
  host->drag({320, 500}, {320, 900}, 4);
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(hub->chapterList()->getPositionY(), 8100);
  player().set("lastpastlevel", "0");
  // The hub has to be opened again for the new progress, and the old pointer is replaced with it.
  hub = openHub(2);
  host->drag({320, 600}, {320, 400}, 4);
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(hub->chapterList()->getPositionY(), 0) << "below the top it settles back";
  host->drag({320, 400}, {320, 700}, 4);
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(hub->chapterList()->getPositionY(), 300) << "in between it stays";
}

TEST_F(JiangHuSceneTest, LockedChaptersRefuseAndOpenOnesEnterTheirMap) {
  // Fifteen wins finish chapter 1, so chapters 1 and 2 get the go button and chapter 3 the
  // disabled one.
  player().set("lastpastlevel", "15");
  openHub(2);
  EXPECT_EQ(host->findAll("xingzoujianghubutton").size(), 2u);
  host->tap("xingzoujianghubuttondisable", 3);
  EXPECT_EQ(textOf("toasttext"), "通关前一章节才可以进入");
  // The flag is raised beforehand to show that entering a chapter from the hub clears it.
  g_levelsaodang = true;
  host->tap("xingzoujianghubutton", 2);
  host->step();
  EXPECT_NE(screen<ZhuXianFuBenListScene>(), nullptr);
  EXPECT_EQ(g_currentchapter, 2);
  EXPECT_FALSE(g_levelsaodang);
}

TEST_F(JiangHuSceneTest, EliteChaptersNeedLevelFifteen) {
  // Five elite wins reach chapter 2, but level 14 is one short, so both chapters show the
  // level-locked button. No stars were written, hence 0/15.
  player().set("lastpassleveljingying", "5").set("level", "14");
  openHub(1);
  EXPECT_EQ(host->findAll("xingzoujianghubuttonlevellocked").size(), 2u);
  EXPECT_EQ(chapterText(1, "chapterstars"), "0/15");
  host->tap("xingzoujianghubuttonlevellocked", 1);
  EXPECT_EQ(textOf("toasttext"), "不满足主角等级条件，不能进入");
  player().set("zhuansheng", "1");
  // The hub is opened again so that its buttons are built with the rebirth in place.
  openHub(1);
  host->tap("xingzoujianghubutton", 2);
  host->step();
  EXPECT_NE(screen<JingYingFuBenListScene>(), nullptr);
  EXPECT_EQ(g_currentchapter, 2);
}

TEST_F(JiangHuSceneTest, AMovedTouchEntersNothing) {
  openHub(2);
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("xingzoujianghubutton", 1));
  // A single point of movement is enough to turn the tap into a drag, even though the finger is
  // still on the button.
  host->drag(at, {at.x, at.y + 1}, 1);
  EXPECT_NE(screen<JiangHuScene>(), nullptr);
}

// The tabs replace the hub's content and the global type without leaving the scene.
TEST_F(JiangHuSceneTest, TheTabsSwitchInPlace) {
  openHub(2);
  host->tap("fubentabbutton", 1);
  EXPECT_EQ(g_currentfubentype, 1);
  EXPECT_EQ(chapterText(1, "chaptertitle"), "精英第1章-初入江湖");
  host->tap("fubentabbutton", 3);
  EXPECT_EQ(g_currentfubentype, 3);
  EXPECT_TRUE(has("fubenimage"));
  EXPECT_FALSE(has("chapterpicture"));
}

// The tabs lie over the chapter list: a touch on a tab that moves drags the
// list and switches nothing, on the daily panel too; one that does not move
// switches, anywhere on the tab.
TEST_F(JiangHuSceneTest, ATouchThatMovesFromATabDragsTheChaptersAndSwitchesNothing) {
  JiangHuScene* hub = openHub(2);
  for (int tab : {1, 3}) support::slideInside(*host, support::shownTab(*host, "fubentabbutton", tab));
  EXPECT_EQ(g_currentfubentype, 2) << "a 6-point slide inside a tab";
  // Each pass ends on the tab it names and the next starts from there. The last pass, towards tab
  // 2, therefore begins on the daily panel and covers dragging there.
  for (int tab : {1, 3, 2}) {
    SCOPED_TRACE(tab);
    const eng::Vec2 from = support::corners(support::shownTab(*host, "fubentabbutton", g_currentfubentype))[tab];
    host->touchDown(from);
    host->touchMove({from.x, from.y - 100});
    host->touchMove({from.x, from.y - 200});
    // The offset is read while the finger is still down. After the release the list settles back
    // to 0, because -200 lies below its top.
    EXPECT_FLOAT_EQ(hub->chapterArea()->offset(), -200) << "the chapters follow the finger";
    host->touchUp({from.x, from.y - 200});
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(hub->chapterArea()->offset(), 0);
    // A slide inside the target tab must leave the type alone, so that the tap after it is what
    // switches.
    support::slideInside(*host, support::shownTab(*host, "fubentabbutton", tab));
    EXPECT_NE(g_currentfubentype, tab);
    // The corner changes with the tab: 2 for tab 1, 0 for tab 3 and 1 for tab 2.
    host->tapPoint(support::corners(support::shownTab(*host, "fubentabbutton", tab))[3 - tab]);
    host->step();
    EXPECT_EQ(g_currentfubentype, tab) << "a tap on a tab's corner switches";
  }
  EXPECT_TRUE(has("chapterpicture"));
}

// A finger anywhere on a tab that no neighbour's picture covers switches to
// it; a press on a tab that slides off it switches nothing.
TEST_F(JiangHuSceneTest, EveryPointOfATabSwitchesToItAndAPressSlidOffDoesNot) {
  openHub(2);
  for (int tab : {1, 3}) {
    const std::vector<eng::Vec2> points = support::pointsOn(host->find("fubentabbutton", tab));
    for (std::size_t i = 0; i < points.size(); ++i) {
      // Points 1 and 3 lie on the right edge. They are tried on tab 3 alone, which has no
      // neighbour to its right.
      const bool right = i == 1 || i == 3;
      if (right && tab != 3) continue;  // the next tab's picture lies over this one's right edge
      // Going back to tab 2 before each point means every press has a switch to make, and a dead
      // point cannot pass on the result of the one before.
      host->tap("fubentabbutton", 2);
      host->tapPoint(points[i]);
      EXPECT_EQ(g_currentfubentype, tab) << support::pointName(i);
    }
  }
  host->tap("fubentabbutton", 2);
  const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("fubentabbutton", 1));
  // The finger goes down on tab 1 and is lifted 150 points below it, so the press must not count
  // for the tab.
  host->drag(at, at + eng::Vec2{0, -150});
  EXPECT_EQ(g_currentfubentype, 2);
}

// The tabs sit over the chapter list: a touch that moves from a tab drags
// the list, however little it moved, and switches nothing.
TEST_F(JiangHuSceneTest, ADragFromATabMovesTheChaptersAndSwitchesNothing) {
  const struct Case {
    int tab;
    eng::Vec2 by;
    // Only the vertical part of a drag moves the list: 6 points sideways give 0, and 6 points down
    // give -6.
    float moved;
  } cases[] = {{1, {0, 100}, 100}, {3, {0, 100}, 100}, {2, {0, 100}, 100}, {1, {6, 0}, 0}, {3, {0, -6}, -6}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // Every case starts from fresh state, so no drag carries over into the next.
    freshState();
    JiangHuScene* hub = openHub(2);
    const float before = hub->chapterList()->getPositionY();
    const eng::Vec2 at = eng::headless::HeadlessHost::worldCentre(host->find("fubentabbutton", c.tab));
    host->touchDown(at);
    // The move is made in two steps that end at the full distance, and the list must add up to
    // that distance and no more.
    host->touchMove(at + c.by * 0.5f);
    host->touchMove(at + c.by);
    // This is checked before the finger lifts, because a list pulled below its top settles back
    // after the release.
    EXPECT_FLOAT_EQ(hub->chapterList()->getPositionY(), before + c.moved) << "the list follows the finger";
    host->touchUp(at + c.by);
    EXPECT_EQ(g_currentfubentype, 2);
    EXPECT_TRUE(has("chapterpicture"));
  }
}

TEST_F(JiangHuSceneTest, TheDailyPanelFollowsLocksDifficultiesAndAttempts) {
  // A beast of 0 is mended to 1 on opening, and the global is changed too, since the fight reads
  // its beast from state.
  g_currentrichangflag = 0;
  openHub(3);
  EXPECT_EQ(g_currentrichangflag, 1) << "no beast is the first";
  EXPECT_EQ(textOf("shenshounandu"), "入门弟子");
  // A new player is below level 25, so even the first beast is locked, and the button and the text
  // on the picture both name the level as the reason.
  EXPECT_TRUE(has("shenshoutiaozhanbuttonlevellocked"));
  EXPECT_EQ(textOf("shenshoulock"), "25级解锁");
  tap("shenshoutiaozhanbuttonlevellocked");
  EXPECT_EQ(textOf("toasttext"), "不满足等级条件，不能挑战");

  player().set("zhuansheng", "1");
  // Levels 8 to 10 are the first three difficulties of beast 2. With them cleared the panel
  // selects a later difficulty than the one shown for the uncleared beast.
  for (int d = 8; d <= 10; ++d) setDaily(d, "stargot", 100);
  openHub(3);
  host->tap("shenshouheadicon", 2);
  EXPECT_EQ(g_currentrichangflag, 2);
  EXPECT_EQ(textOf("shenshounandu"), "一流好手");
  // The beast itself is open after the rebirth, so picking a difficulty too far ahead shows the
  // other kind of lock.
  host->tap("nandubutton", 16);
  EXPECT_EQ(textOf("shenshoulock"), "通关前一难度解锁");
  tap("shenshoutiaozhanbuttonnandulocked");
  EXPECT_EQ(textOf("toasttext"), "通关前一难度才可以挑战");

  for (int d = 8; d <= 14; ++d) setDaily(d, "totalcount", 3);
  // The attempts are spent on one difficulty but are shared by the beast, so the panel shows 3 - 3
  // = 0 left whichever one is selected.
  setDaily(9, "todaycount", 3);
  // Beast 2 is still held in the global, so the reopened hub returns to it.
  openHub(3);
  EXPECT_EQ(textOf("shenshoucishu"), "今日剩余次数:0/3");
  tap("shenshoutiaozhanbuttoncishubuzu");
  EXPECT_EQ(textOf("toasttext"), "今日剩余挑战次数不足，请升级VIP等级");
  // The VIP page follows the toast after a short delay, so time has to pass before it is looked
  // for.
  host->stepSeconds(0.6f);
  EXPECT_NE(screen<VIPTeQuanLayer>(), nullptr);
}

TEST_F(JiangHuSceneTest, AFightStartsTheBattleAtTheChosenDifficulty) {
  // Without the rebirth the level lock would hide the fight button from a new player.
  player().set("zhuansheng", "1");
  openHub(3);
  host->tap("nandubutton", 1);
  EXPECT_EQ(textOf("shenshoucishu"), "今日剩余次数:2/2");
  tap("shenshoutiaozhanbutton");
  // The first beast's first difficulty is daily level 1, and the type must still be Daily when the
  // battle opens.
  EXPECT_EQ(g_currentlevel, 1);
  EXPECT_EQ(g_currentfubentype, LevelType::Daily);
  EXPECT_NE(screen<BattleLayer>(), nullptr);
}

TEST_F(JiangHuSceneTest, Screenshots) {
  // Twenty main-line wins and seven elite ones both finish one chapter and part of the second, so
  // the same layout check suits either tab.
  player().set("lastpastlevel", "20").set("lastpassleveljingying", "7");
  // Each chapter's title, stars and level range on its own picture, the
  // title clear of the go button; chapters 1 and 2 open, the third locked.
  auto chapterRows = [&](const char* title) {
    const std::vector<eng::Node*> pictures = host->findAll("chapterpicture");
    // A failed ASSERT leaves only this lambda, and the screenshots after it are still taken.
    ASSERT_GE(pictures.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE(i);
      for (const char* part : {"chaptertitle", "chapterstars", "chapterlevels"})
        expectWithin(descendant(pictures[i], part), pictures[i]);
      expectApart(descendant(pictures[i], "chapterstars"), descendant(pictures[i], "chapterlevels"));
      if (i > 0) expectApart(pictures[i - 1], pictures[i]);
    }
    // rfind with position 0 tests for a prefix, so the chapter's name may follow the title.
    EXPECT_EQ(static_cast<eng::Label*>(descendant(pictures[0], "chaptertitle"))->getString().rfind(title, 0), 0u);
    expectOnScreen("chaptertitle");
  };
  openHub(2);
  // The extra time lets the pictures come to rest, as positions are compared and a snapshot is
  // taken.
  host->stepSeconds(1.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("campaign-hub-main")), 1000u);
  chapterRows("主线第1章");
  // The count shows that no third chapter offers the go button, and the loop below then checks
  // where the two sit.
  EXPECT_EQ(host->findAll("xingzoujianghubutton").size(), 2u);
  for (eng::Node* picture : {host->find("chapterpicture", 1), host->find("chapterpicture", 2)}) {
    ASSERT_TRUE(picture);
    eng::Node* go = descendant(picture, "xingzoujianghubutton");
    expectWithin(go, picture);
    expectApart(go, descendant(picture, "chaptertitle"));
  }
  openHub(1);
  host->stepSeconds(1.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("campaign-hub-elite")), 1000u);
  chapterRows("精英第1章");
  // Beast 2 opens at level 35, which a new player has not reached, so its lock text is there to be
  // placed and read.
  g_currentrichangflag = 2;
  openHub(3);
  host->stepSeconds(1.5f);
  EXPECT_GT(std::filesystem::file_size(snapshot("campaign-hub-daily")), 1000u);
  // Four beasts' heads and seven difficulties side by side; the locked
  // beast says why on its picture; the reward's count on its frame.
  expectInARow("shenshouheadicon", 4);
  expectInARow("nandubutton", 7);
  expectOnScreen("shenshoucishu");
  expectWithin(host->find("shenshoulock"), host->find("fubenimage"));
  EXPECT_EQ(textOf("shenshoulock"), "35级解锁");
  expectWithin(host->find("shenshoujiangli"), host->find("shenshoujiangli")->getParent());
  expectApart(host->find("shenshoucishu"), host->findAll("nandubutton").front());
  // No step of the three screens may have logged an error, even where the layout checks passed.
  EXPECT_TRUE(errorLines().empty());
}

}  // namespace

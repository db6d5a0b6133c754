// The quests screen by taps: every go button's destination, claims that
// reorder the list, chests in order, the tabs and the bottom menu's notice.
#include "src/events/RenWuScene.h"

#include <gtest/gtest.h>

#include <functional>

#include "EventTestSupport.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "engine/platform/UserDefault.h"
#include "engine/scene/Label.h"
#include "src/core/TextFormat.h"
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
#include "engine/platform/Director.h"
#include "engine/scene/ClippingNode.h"
#include "tests/support/GameTest.h"
#include "tests/support/Legibility.h"
#include "tests/support/Touches.h"

namespace {

// Fixture that drives the quests screen by touches. Tests usually put task rows in the database
// first, then open the screen, since its lists are built from those rows, and afterwards read
// names, positions, toasts and stocks. Tab 1 holds the daily quests and the activity chests, tab 2
// the achievements.
class RenWuSceneTest : public support::GameTest {
 protected:
  // Opens the screen through the navigation call and lets half a second pass, so that nothing is
  // tapped while the rows are still sliding in.
  RenWuScene* openQuests() {
    open([] { go::renWuScene(); });
    host->stepSeconds(0.5f);
    return screen<RenWuScene>();
  }
  // Keeps the goal already stored for the quest and changes only progress and the claimed value.
  // Call it before openQuests, because it does not refresh a screen already shown.
  void quest(int type, int progress, int claimed = 0) {
    eventtest::setTask(playerId, type, progress, eventtest::taskColumn(playerId, type, "targetnumber"), claimed);
  }
  // Scrolls the current list so that board `p` (from the top) stands where the first does.
  void showBoard(int p) {
    RenWuScene* s = screen<RenWuScene>();
    // Boards stand 170 apart, and the offset stops at 1000, the daily list's lower bound. Board 3
    // scrolls to 510, while board 9 would need 1530 and gets 1000.
    s->list(s->currentTab())->scrollTo(std::min(170.f * p, 1000.f));
    host->step();
  }
  // Empty when no toast is showing, so a test can also check that an earlier message has gone.
  std::string toast() { return has("toasttext") ? textOf("toasttext") : ""; }
  // The rectangle on the screen that the node's list shows its rows in.
  static eng::Rect windowOf(const eng::Node* row) {
    // Walks up from the row to the nearest clipping ancestor, whose stencil is the visible window.
    for (const eng::Node* n = row; n; n = n->getParent())
      if (auto* clip = dynamic_cast<const eng::ClippingNode*>(n)) return clip->getStencilWorldRect();
    // Records a failure but does not stop the test. The full screen rectangle lets the caller go
    // on.
    ADD_FAILURE() << "the rows are not clipped";
    return {0, 0, 640, 1136};
  }
  // The findings for the running scene as one text, empty when there are none, so a failed
  // comparison prints what is wrong.
  std::string legibility() {
    return support::describe(
        support::legibilityFindings(host->runningScene(), eng::Director::getInstance()->getVisibleSize()));
  }
  // Where a node's anchor stands on the screen.
  static float screenY(const eng::Node* n) { return n->getParent()->convertToWorldSpace(n->getPosition()).y; }
  int stock(int kind) { return eventtest::stock(playerId, kind); }
  // Sets an exact amount by granting the difference, which may be negative: going from 100000 to
  // 99990 grants -10.
  void setYuanbao(int n) { player().grant(ResourceKind::Yuanbao, n - stock(ResourceKind::Yuanbao)); }
  // A finger on the node's upper right corner, through the dispatcher.
  void press(const std::string& name, int tag) {
    eng::Node* b = host->find(name, tag);
    // The assertion leaves press only, not the calling test, which continues with its own checks.
    ASSERT_NE(b, nullptr) << name << " " << tag;
    const eng::Rect box = boxOnScreen(b);
    // Four units inside the corner, so the point is still on the button. This also exercises the
    // edge of the touch area, which a tap in the middle would not.
    EXPECT_TRUE(host->tapPoint({box.getMaxX() - 4, box.getMaxY() - 4})) << name;
  }
  std::vector<std::string> shownCounts() { return eventtest::shownCounts(*host); }
  // One claim of each kind the screen pays: how it is reached, the button before and after.
  struct Claim {
    const char* what;
    // The tab to open before the button can be found: 1 for daily quests and chests, 2 for
    // achievements.
    int tab;
    // Prepares the database row that makes the reward claimable. It takes the test as a parameter
    // because the table is built by a static function.
    std::function<void(RenWuSceneTest&)> setUp;
    // Node name of the button while the reward can be claimed.
    const char* live;
    // Shared by the button before and after the claim, so the same reward can be found under both
    // names.
    int tag;
    // Node name after the claim. An achievement shows its go button again, since claiming moves it
    // on to its next target.
    const char* claimed;
  };
  // The order matters: the cap test skips the first entry, which pays no yuanbao, and pairs the
  // other three by index with its expected amounts. In the chest entry a claimed value of 100
  // counts the first chest as taken, which chest 1 needs because chests open in order.
  static std::vector<Claim> claims() {
    return {
        {"daily quest 8", 1, [](RenWuSceneTest& t) { t.quest(8, 1); }, "meirilingqubutton", 8, "meiriyilingqubutton"},
        {"the 300-point chest, 100 yuanbao", 1,
         [](RenWuSceneTest& t) { eventtest::setTask(t.playerId, TaskType::ActivityPoints, 320, 0, 100); },
         "meiribaoxiang", 1, "meiribaoxiangyilingqu"},
        {"500 kills, 80 yuanbao", 2, [](RenWuSceneTest& t) { eventtest::setTask(t.playerId, 16, 500, 0, 0); },
         "gochengjiubuttonlingqu", 5, "gochengjiubutton"},
        {"50 draws, 200 yuanbao", 2, [](RenWuSceneTest& t) { eventtest::setTask(t.playerId, 17, 50, 0, 0); },
         "gochengjiubuttonlingqu", 6, "gochengjiubutton"},
    };
  }
  // The screen opens on tab 1, so only tab 2 needs a tap, followed by time for its rows to slide
  // in.
  void openOn(int tab) {
    openQuests();
    if (tab == 2) {
      tap("tabbutton", 2);
      host->stepSeconds(0.5f);
    }
  }
  // The tables a claim writes.
  void refuseWrites() { eventtest::refuseWrites({"TGggG", "TDddD", "TAaaA"}); }
  // Undoes refuseWrites and must name the same tables, or a later claim would still be refused.
  void allowWrites() { eventtest::allowWrites({"TGggG", "TDddD", "TAaaA"}); }
  // Where the running scene leads, with what the campaign hub opens on.
  std::string landed() {
    // Several buttons lead to the same scene and differ only in a global that selects its page, so
    // the value is appended. Quest 2 gives JiangHuScene 1 and quest 4 gives JiangHuScene 3.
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
  // Gives the player a hero to show. The fourth achievement's button is expected to open the
  // details of this card 5.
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
    // Each landing leaves its page in the globals. Without the reset, a button that failed to set
    // its own page could pass on the value of the case before.
    resetGameGlobals();
    openQuests();
    if (c.tab == 2) {
      tap("tabbutton", 2);
      host->stepSeconds(0.5f);  // the rows slide in
    }
    // Tags start at 1 and boards at 0. With every quest open and none claimable, the boards stand
    // in tag order.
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
  // Set while the screen is already open; the button reads the line-up when it is tapped.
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
  // Quest 8 is compared with the bar, not with another row: the first board stands 80 below the
  // bar's anchor.
  EXPECT_EQ(screenY(host->find("meiriboard", 8)), screenY(host->find("renwubarback")) - 80)
      << "the claimable quest first";
  tap("meirilingqubutton", 8);
  host->step();
  EXPECT_TRUE(has("getbonuslayer"));
  EXPECT_EQ(textOf("meirijifen"), "当前积分:100");
  // Scrolls to the end of the list, where the claimed quest has moved, so that its button can be
  // tapped.
  s->list(1)->scrollTo(1000);
  host->step();
  ASSERT_NE(host->find("meiriyilingqubutton", 8), nullptr);
  EXPECT_LT(screenY(host->find("meiriboard", 8)), screenY(host->find("meiriboard", 9)))
      << "claimed quests go last";
  tap("meiriyilingqubutton", 8);
  host->step();
  EXPECT_EQ(toast(), "今日奖励已经领取");
}

// A quest counted past its goal reads as the goal reached, not beyond it.
TEST_F(RenWuSceneTest, ProgressPastTheGoalReadsAsTheGoal) {
  const int target = eventtest::taskColumn(playerId, 8, "targetnumber");
  ASSERT_GT(target, 0);
  // One below the goal, the goal itself and two beyond it. Quest 8 is claimable at progress 1, so
  // its goal is 1 and the labels read 0/1, 1/1 and 1/1.
  for (const int progress : {target - 1, target, target + 2}) {
    SCOPED_TRACE(progress);
    quest(8, progress);
    openQuests();
    // Searches inside board 8 only, so that another quest's progress label is not read by mistake.
    eng::Node* shown = descendant(host->find("meiriboard", 8), "meirijindu");
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(static_cast<eng::Label*>(shown)->getString(),
              core::textf("进度:%i/%i", std::min(progress, target), target));
  }
}

// A finger anywhere on a claim button claims the quest, and two touches in
// one frame claim it once; the second does not reach the go button of the
// quest that the claim's reordering brought under the finger.
TEST_F(RenWuSceneTest, EveryPointOfAClaimClaimsItOnce) {
  // The first five passes tap one point each. The sixth sends two touches in a single frame.
  for (std::size_t i = 0; i < 6; ++i) {
    SCOPED_TRACE(i < 5 ? support::pointName(i) : "twice in a frame");
    // The claim of the previous pass is saved, so each pass needs a new state in which quest 8 is
    // claimable again.
    freshState();
    quest(8, 1);
    openQuests();
    const std::vector<eng::Vec2> points = support::pointsOn(host->find("meirilingqubutton", 8));
    if (i < 5) host->tapPoint(points[i]);
    if (i == 5) support::tapTwiceInOneFrame(*host, points[2]);
    host->step();
    // If the second touch had reached a go button, another screen would be running. The points and
    // the single reward layer below show that the claim itself ran once.
    EXPECT_EQ(screenName(), "RenWuScene");
    EXPECT_EQ(textOf("meirijifen"), "当前积分:100");
    EXPECT_EQ(host->findAll("getbonuslayer").size(), 1u);
  }
}

// Two touches on a chest in one frame open it once.
TEST_F(RenWuSceneTest, AChestTappedTwiceInOneFramePaysOnce) {
  // 320 points with nothing claimed make the first two chests ready.
  eventtest::setTask(playerId, TaskType::ActivityPoints, 320, 400, 0);
  openQuests();
  // Chests must be opened in order, so chest 0 is taken before the double tap on chest 1.
  tap("meiribaoxiang", 0);
  host->stepSeconds(2.5f);
  const int stamina = DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili");
  support::tapTwiceInOneFrame(*host, support::pointsOn(host->find("meiribaoxiang", 1))[1]);
  // A second payment would make the difference 200.
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"), stamina + 100);
}

TEST_F(RenWuSceneTest, ChestsAnswerInOrderAndTheStaminaChestPaysItsStamina) {
  eventtest::setTask(playerId, TaskType::ActivityPoints, 320, 400, 0);
  openQuests();
  // Chest 1 has enough points but chest 0 is still closed, so the refusal concerns the order.
  // Chest 2 below lacks points and has a different message.
  tap("meiribaoxiang", 1);
  host->step();
  EXPECT_EQ(toast(), "请依次领取前面奖励");
  tap("meiribaoxiangdisable", 2);
  host->step();
  EXPECT_EQ(toast(), "不满足积分条件，不能领取");
  tap("meiribaoxiang", 0);
  host->step();
  // Read after chest 0 is opened, so that the difference belongs to chest 1 alone.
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
  // The observer is keyed by this and captures posted by reference. It must be removed before the
  // test returns, or a later notification would write to a variable that no longer exists.
  eng::NotificationCenter::getInstance()->addObserver(
      static_cast<const void*>(this), [&](const eng::Value*) { ++posted; }, Notify::kUpdateBottomMenu);
  openQuests();
  EXPECT_GE(posted, 1) << "a new day has nothing to claim";
  // The notice goes out when a rebuild finds nothing to claim, so it has to agree with the tab
  // showing no dot.
  EXPECT_EQ(host->find("tabbutton", 1)->getChildByName("hongdian"), nullptr);
  const int before = posted;
  tap("tabbutton", 1);
  host->step();
  EXPECT_EQ(posted, before + 1) << "the current tab rebuilds too";
  // Written behind the open screen. The screen learns of it at the next rebuild, which the tap on
  // tab 2 brings.
  eventtest::setTask(playerId, 12, 5, 0, 0);  // an achievement to claim
  tap("tabbutton", 2);
  host->stepSeconds(0.5f);
  // This rebuild finds a dot, so the count does not move. The claim below removes the dot and
  // raises the count to before + 2.
  EXPECT_EQ(posted, before + 1);
  EXPECT_NE(host->find("tabbutton", 2)->getChildByName("hongdian"), nullptr);
  tap("gochengjiubuttonlingqu", 1);
  host->step();
  EXPECT_EQ(posted, before + 2) << "the claim took the last dot";
  // The claim moved the target to 10 while progress is 5, so the go button replaces the claim
  // button.
  EXPECT_NE(host->find("gochengjiubutton", 1), nullptr) << "target 10 is not reached";
  eng::NotificationCenter::getInstance()->removeObserver(static_cast<const void*>(this), Notify::kUpdateBottomMenu);
}

TEST_F(RenWuSceneTest, ADragThatEndsOnAButtonStillTapsItAndTheListSpringsBackToItsBound) {
  quest(8, 1);
  RenWuScene* s = openQuests();
  // A point 20 units inside the button on both axes, converted to screen coordinates for the raw
  // touches.
  const eng::Vec2 at = host->find("meirilingqubutton", 8)->convertToWorldSpace({20, 20});
  host->touchDown(at);
  // The finger moves 30 up and returns to where it started, so the touch ends on the button with
  // no net movement.
  host->touchMove(at + eng::Vec2(0, 30));
  host->touchMove(at);
  host->touchUp(at);
  host->step();
  EXPECT_TRUE(has("getbonuslayer")) << "the quest was claimed";
  host->stepSeconds(3);
  // A drag of 1200 goes beyond the daily list's bound. After release the offset settles at 1000.
  host->drag({320, 300}, {320, 1500}, 20);
  host->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(s->list(1)->offset(), 1000);
  tap("tabbutton", 2);
  host->drag({320, 300}, {320, 900}, 20);
  host->stepSeconds(0.5f);
  // The achievement list is shorter: a drag of 600 ends at its bound of 150.
  EXPECT_FLOAT_EQ(s->list(2)->offset(), 150);
  EXPECT_FLOAT_EQ(s->list(1)->offset(), 1000) << "each tab keeps its own offset";
}

TEST_F(RenWuSceneTest, WithTheSoundOffNeitherTheMusicNorATapMakesASound) {
  eng::UserDefault::getInstance()->setBoolForKey(SettingsKeys::kSound, false);
  // An arbitrary mark set before opening. If the screen started its own music, the value would
  // change.
  g_bgno = 4;
  openQuests();
  EXPECT_EQ(g_bgno, 4) << "the track stays as it was";
  tap("tabbutton", 2);
  host->stepSeconds(0.5f);
  tap("gochengjiubutton", 1);
  host->step();
  // Covers both the tab tap and the go button tap above.
  EXPECT_EQ(buttonSounds(), 0);
}

// The tabs lie over the list shown: a touch on a tab that moves drags that
// list and switches nothing; one that does not move switches, anywhere on
// the tab.
TEST_F(RenWuSceneTest, ATouchThatMovesFromATabDragsTheListAndSwitchesNothing) {
  RenWuScene* s = openQuests();
  support::slideInside(*host, boxOnScreen(host->find("tabbutton", 2)));
  EXPECT_EQ(s->currentTab(), 1) << "a 6-point drag inside a tab";
  // The first pass starts on tab 2 while list 1 is shown, the second on tab 1 while list 2 is
  // shown. The touched tab is thus the one that a plain tap would switch to.
  for (int tab : {2, 1}) {
    const eng::Vec2 from = support::corners(boxOnScreen(host->find("tabbutton", tab)))[0];
    host->touchDown(from);
    host->touchMove({from.x, from.y - 75});
    host->touchMove({from.x, from.y - 150});
    // Checked while the finger is still down: the offset may pass the upper bound during a drag,
    // and returns to 0 only after release.
    EXPECT_FLOAT_EQ(s->list(s->currentTab())->offset(), -150) << "the list shown follows the finger";
    host->touchUp({from.x, from.y - 150});
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(s->list(s->currentTab())->offset(), 0);
    // The tabs are numbered 1 and 2, so 3 minus the current one gives the other.
    const int other = 3 - s->currentTab();
    const auto at = support::corners(boxOnScreen(host->find("tabbutton", other)));
    host->tapPoint(at[3]);
    host->step();
    EXPECT_EQ(s->currentTab(), other) << "a tap on a tab's corner switches";
  }
}

// The activity bar and its chests stand above the daily list's window: a
// scrolled list neither moves them nor covers them, and they take touches.
TEST_F(RenWuSceneTest, TheChestsStayInPlaceAndAnswerWhileTheListIsScrolled) {
  // 120 points make chest 0 ready and leave chests 1 and 2 disabled, so both kinds of answer can
  // be tried on the scrolled list.
  eventtest::setTask(playerId, TaskType::ActivityPoints, 120, 400, 0);
  RenWuScene* s = openQuests();
  // Taken before any scrolling, as the position the chest must still have afterwards.
  const eng::Rect chest = boxOnScreen(host->find("meiribaoxiang", 0));
  host->drag({320, 300}, {320, 700}, 10);
  host->stepSeconds(0.5f);
  // Asserted because the later result builds on it: from 400, a drag of 200 downwards leaves 200.
  ASSERT_FLOAT_EQ(s->list(1)->offset(), 400);
  EXPECT_EQ(boxOnScreen(host->find("meiribaoxiang", 0)), chest) << "the bar does not scroll";
  for (const eng::Vec2& p : support::corners(boxOnScreen(host->find("meiribaoxiangdisable", 1)))) {
    host->tapPoint(p);
    host->step();
    EXPECT_EQ(toast(), "不满足积分条件，不能领取");
  }
  // A drag that starts on a chest moves the list.
  const eng::Vec2 from = support::corners(boxOnScreen(host->find("meiribaoxiangdisable", 2)))[1];
  host->drag(from, {from.x, from.y - 200}, 10);
  host->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(s->list(1)->offset(), 200);
  // The list is still scrolled by 200 here, so the tap shows that the rows passing under the bar
  // do not take the touch.
  host->tapPoint(support::corners(boxOnScreen(host->find("meiribaoxiang", 0)))[2]);
  host->step();
  EXPECT_TRUE(has("getbonuslayer")) << "the ready chest paid";
  EXPECT_NE(host->find("meiribaoxiangyilingqu", 0), nullptr);
}

// Each list shows its rows in its own window, below the header (the bar and
// its points on tab 1, the tabs' separator on tab 2) and above the bottom
// menu, wherever it is dragged.
TEST_F(RenWuSceneTest, EachListKeepsItsRowsBetweenItsHeaderAndTheBottomMenu) {
  RenWuScene* s = openQuests();
  struct Case {
    int tab;
    const char* row;
    const char* header;  // the lowest of the header's pieces
  } cases[] = {{1, "meiriboard", "meirijifen"}, {2, "chengjiuboard", "tabbutton"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.tab);
    // Tab 1 is already shown in the first case, so no tap is needed there.
    if (s->currentTab() != c.tab) tap("tabbutton", c.tab);
    host->stepSeconds(0.5f);
    const eng::Rect window = windowOf(host->find(c.row));
    // Half a unit of tolerance absorbs rounding in the coordinate conversion.
    EXPECT_LE(window.getMaxY(), boxOnScreen(host->find(c.header)).getMinY() + 0.5f) << "below the header";
    float menuTop = 0;
    // The menu has several icon bases. The highest top edge among them is the limit that the
    // window must not go below.
    for (eng::Node* base : host->findAll("shouyeicondi")) menuTop = std::max(menuTop, boxOnScreen(base).getMaxY());
    EXPECT_GE(window.getMinY(), menuTop - 0.5f) << "above the bottom menu";
    // The distances include a pull past the top and, on tab 2, drags beyond its bound of 150, so
    // rows are also checked while the list is overstretched.
    for (float by : {-200.f, 85.f, 150.f, 400.f, 900.f}) {
      SCOPED_TRACE(by);
      // Every distance starts from the top, so one drag does not add to the one before.
      s->list(c.tab)->scrollTo(0);
      host->touchDown({320, 200});
      host->touchMove({320, 200 + by / 2});
      host->touchMove({320, 200 + by});
      host->step();
      // Checked before the finger lifts, because the list springs back afterwards and the
      // overstretched position would be gone.
      EXPECT_EQ(legibility(), "");
      host->touchUp({320, 200 + by});
      host->stepSeconds(0.5f);
    }
  }
}

TEST_F(RenWuSceneTest, AClaimAtTheCapShowsWhatWasStoredAndSaysTheCapCutIt) {
  const std::vector<Claim> cases = claims();
  struct Shown {
    // Yuanbao held before the claim. Room under the cap of 100000 is what remains: 50 of the
    // chest's 100, 10 of the 80 for kills and 100 of the 200 for draws.
    int before;
    // The counts on the reward layer. The chest also pays a second reward of 100, which the
    // yuanbao cap does not touch.
    std::vector<std::string> counts;
  } shown[] = {{99950, {"x50", "x100"}}, {99990, {"x10"}}, {99900, {"x100"}}};
  for (size_t i = 0; i < std::size(shown); ++i) {
    const Claim& c = cases[i + 1];  // the quest pays silver only
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    // Needed in each pass, since the previous claim left the stock at the cap.
    setYuanbao(shown[i].before);
    openOn(c.tab);
    host->stepSeconds(2);
    press(c.live, c.tag);
    host->step();
    EXPECT_EQ(stock(ResourceKind::Yuanbao), ResourceKind::kYuanbaoCap);
    EXPECT_EQ(shownCounts(), shown[i].counts);
    EXPECT_EQ(toast(), ResourceKind::kYuanbaoCapNotice);
    EXPECT_NE(scrollToShow(c.claimed, c.tag), nullptr) << "claimed all the same";
  }
  // The cap keeps the whole: the claim stands, no reward is shown.
  eventtest::setTask(playerId, 16, 1000, 500, 500);
  openOn(2);
  host->stepSeconds(2);
  press("gochengjiubuttonlingqu", 5);
  host->step();
  EXPECT_FALSE(has("getbonuslayer"));
  EXPECT_EQ(toast(), ResourceKind::kYuanbaoCapNotice);
  // The target has moved from 500 to 1000, which shows that the claim was saved although no
  // yuanbao was added.
  EXPECT_EQ(eventtest::taskColumn(playerId, 16, "targetnumber"), 1000);
}

TEST_F(RenWuSceneTest, EveryRefusedClaimIsToldEachTimeAndItsButtonStaysForAnotherTry) {
  for (const Claim& c : claims()) {
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    openOn(c.tab);
    // Saved before writes are refused, to show after each attempt that neither currency changed.
    const int yuanbao = stock(ResourceKind::Yuanbao), silver = stock(ResourceKind::Silver);
    refuseWrites();
    // The second attempt shows that a refusal leaves the button working and is reported again, not
    // just the first time.
    for (int attempt = 1; attempt <= 2; ++attempt) {
      // Waits for the previous toast to go. The empty check that follows ensures the message read
      // after the press is a new one.
      host->stepSeconds(2);
      ASSERT_EQ(toast(), "");
      press(c.live, c.tag);
      host->step();
      EXPECT_EQ(toast(), "领取未能保存，请再试一次") << "attempt " << attempt;
      EXPECT_FALSE(has("getbonuslayer"));
      EXPECT_NE(host->find(c.live, c.tag), nullptr) << "attempt " << attempt;
      EXPECT_EQ(stock(ResourceKind::Yuanbao), yuanbao);
      EXPECT_EQ(stock(ResourceKind::Silver), silver);
    }
    allowWrites();
    // Presses the button on the same screen, without reopening it, so the earlier refusals must
    // not have left it blocked.
    press(c.live, c.tag);
    host->step();
    EXPECT_TRUE(has("getbonuslayer")) << "the same button claims once the save works";
    EXPECT_NE(scrollToShow(c.claimed, c.tag), nullptr);
  }
}

// On a save that cannot be written the storage notice tells a claim
// refused, and the tab's own line does not cover it.
TEST_F(RenWuSceneTest, EveryRefusedClaimOnAnUnwritableSaveLeavesTheStorageNoticeUncovered) {
  for (const Claim& c : claims()) {
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    openOn(c.tab);
    // The helper receives the claim as an action and the player's wealth as one number. The cast
    // comes before the addition, so the sum is made in 64 bits.
    support::expectTheStorageNoticeNotCovered(
        *host, [&] { press(c.live, c.tag); },
        [this] { return static_cast<long long>(stock(ResourceKind::Yuanbao)) + stock(ResourceKind::Silver); });
    // The claim button is still in place, so the player can try again later.
    EXPECT_NE(host->find(c.live, c.tag), nullptr);
  }
}

TEST_F(RenWuSceneTest, TheScreenItsTabsAndDotsWriteNothingAndAClaimIsOneUnit) {
  for (const Claim& c : claims()) {
    SCOPED_TRACE(c.what);
    c.setUp(*this);
    // Read after setUp, which writes to the database itself and would otherwise be counted as the
    // screen's commit.
    const uint64_t beforeOpen = DataBaseHelper::commitCount();
    openOn(c.tab);
    EXPECT_EQ(DataBaseHelper::commitCount(), beforeOpen) << "the build, its lists and dots";
    press(c.live, c.tag);
    host->step();
    EXPECT_NE(scrollToShow(c.claimed, c.tag), nullptr);
    // Exactly one commit more: the reward and the claimed mark are saved together, and the rebuild
    // after them only reads.
    EXPECT_EQ(DataBaseHelper::commitCount(), beforeOpen + 1) << "the claim, then its rebuild";
  }
}

}  // namespace

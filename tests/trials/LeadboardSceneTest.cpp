// The leaderboards by taps and scripted replies of the service: the waiting
// state, the rows with their medals, errors, tabs, the refresh and scrolling.
#include "src/trials/LeadboardScene.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Label.h"
#include "src/core/Navigation.h"
#include "engine/platform/UserDefault.h"
#include "src/rules/GameDataHelper.h"
#include "src/trials/LeaderboardRules.h"
#include "src/trials/LocalLeaderboards.h"
#include "src/trials/TrialData.h"
#include "src/ui/ScrollArea.h"

#include "tests/support/Touches.h"

namespace {

using namespace trialtest;
using GameDataHelper::boardIdentifier;

class LeadboardSceneTest : public TrialsTest {
 protected:
  void SetUp() override {
    TrialsTest::SetUp();
    player().finishedGuide(1).set("qijubest", "7").set("xiangyangbest", "4");
    service = &RecordingLeaderboard::install();
  }
  void openBoard(int board) {
    open([board] { go::leadboardScene(board); });
    host->step();
  }
  static eng::ValueMapList records(int n) {
    eng::ValueMapList out;
    for (int i = 1; i <= n; ++i)
      out.push_back({{"playername", textf("侠客%i", i)}, {"scorevalue", textf("%i", 1000 - i)},
                     {"scorerank", textf("%i", i)}, {"date", "2026-02-28"}});
    return out;
  }
  void reply(const eng::ValueMapList& rows) {
    eng::NotificationCenter::getInstance()->postNotification(GameDataHelper::kGotTopScores, eng::Value(rows));
    host->stepSeconds(0.3f);
  }
  void fail() {
    eng::NotificationCenter::getInstance()->postNotification(GameDataHelper::kTopScoresError);
    host->step();
  }
  ui::ScrollArea* list() { return dynamic_cast<ui::ScrollArea*>(host->find("lblist")); }
  std::string label(const char* name, size_t i = 0) {
    const auto all = host->findAll(name);
    return i < all.size() ? dynamic_cast<eng::Label*>(all[i])->getString() : "";
  }
  bool waiting() { return host->find("lbwaiting")->getOpacity() == 255 && host->find("hourglass")->getOpacity() == 255; }
  RecordingLeaderboard* service = nullptr;
};

TEST_F(LeadboardSceneTest, OpeningSubmitsTheThreeBestsAndAsksForTheBoardWithoutAnAnswer) {
  openBoard(2);
  ASSERT_EQ(service->submissions.size(), 3u);
  EXPECT_EQ(service->submissions[0].board, boardIdentifier(1));
  EXPECT_EQ(service->submissions[1].score, 7);
  EXPECT_EQ(service->submissions[2].score, 4);
  ASSERT_EQ(service->requests.size(), 1u);
  EXPECT_EQ(service->requests[0].board, boardIdentifier(2));
  EXPECT_EQ(service->requests[0].count, 100);
  EXPECT_EQ(service->requests[0].from, 1);
  EXPECT_EQ(currentlbtab, 2);
  host->stepSeconds(5);
  EXPECT_TRUE(waiting()) << "nothing answers: the screen keeps waiting";
  EXPECT_EQ(textOf("lbwaiting"), "排行榜加载中...请确认已登陆Game Center");
  EXPECT_FALSE(has("lbrow"));
}

TEST_F(LeadboardSceneTest, AReplyListsItsRowsWithMedalsForTheFirstThree) {
  openBoard(3);
  reply(records(4));
  EXPECT_FALSE(waiting());
  const auto names = host->findAll("lbplayername");
  ASSERT_EQ(names.size(), 4u);
  EXPECT_EQ(dynamic_cast<eng::Label*>(names[3])->getString(), "侠客4");
  EXPECT_EQ(host->findAll("lbmedal").size(), 3u);
  const auto ranks = host->findAll("lbrank");
  EXPECT_EQ(dynamic_cast<eng::Label*>(ranks[0])->getString(), "");
  EXPECT_EQ(dynamic_cast<eng::Label*>(ranks[3])->getString(), "排名：4");
  EXPECT_EQ(dynamic_cast<eng::Label*>(host->findAll("lbscore")[0])->getString(), "最高记录：999波");
  reply({});
  EXPECT_FALSE(has("lbrow")) << "an empty reply shows no rows";
}

TEST_F(LeadboardSceneTest, AHundredRowsScrollSoTheLastRestsSevenHundredSeventyBelowTheTop) {
  openBoard(1);
  reply(records(100));
  ui::ScrollArea* area = list();
  ASSERT_NE(area, nullptr);
  EXPECT_EQ(area->rowCount(), 100u);
  EXPECT_LT(area->builtRowCount(), 100u) << "rows off the screen are not built yet";
  EXPECT_FLOAT_EQ(area->limit(), 16300);
  host->drag({320, 300}, {320, 900});
  host->stepSeconds(0.3f);
  area->scrollTo(area->limit() + 500);
  host->drag({320, 500}, {320, 501});
  host->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(area->offset(), 16300) << "the list glides back to its bound";
  host->stepSeconds(2.5f);  // the last row slides in after 1.98 s
  const auto names = host->findAll("lbplayername");
  eng::Node* last = nullptr;
  for (eng::Node* n : names)
    if (dynamic_cast<eng::Label*>(n)->getString() == "侠客100") last = n;
  ASSERT_NE(last, nullptr);
  const eng::Rect frame = worldBox(last->getParent());
  EXPECT_NEAR(frame.getMaxY(), 1136 - 770, 0.5f);
  EXPECT_NEAR(frame.getMidX(), 320, 0.5f);
}

TEST_F(LeadboardSceneTest, AnErrorToastsTheBoardAndLeavesTheRowsAndAnEmptyWaitingText) {
  openBoard(2);
  reply(records(2));
  fail();
  EXPECT_EQ(textOf("toasttext"), "获取珍珑棋局排行榜失败，请重试");
  EXPECT_EQ(textOf("lbwaiting"), "");
  EXPECT_EQ(host->find("hourglass")->getOpacity(), 0);
  EXPECT_EQ(host->findAll("lbplayername").size(), 2u) << "the rows shown stay";
  tap("tabbutton", 3);
  EXPECT_EQ(currentlbtab, 3);
  EXPECT_EQ(service->requests.back().board, boardIdentifier(3));
  EXPECT_EQ(textOf("lbtitle"), "守卫襄阳Top100");
  EXPECT_FALSE(has("lbrow")) << "a new board starts empty";
  EXPECT_EQ(host->find("hourglass")->getOpacity(), 255);
  EXPECT_EQ(textOf("lbwaiting"), "") << "the text stays emptied";
  fail();
  EXPECT_EQ(textOf("toasttext"), "获取守卫襄阳排行榜失败，请重试");
}

TEST_F(LeadboardSceneTest, TheRefreshSubmitsTwoScoresAndAsksAgainAndMoreShowsTheBoard) {
  openBoard(1);
  tap("retrybutton");
  ASSERT_EQ(service->submissions.size(), 5u);
  EXPECT_EQ(service->submissions[3].board, boardIdentifier(1));
  EXPECT_EQ(service->submissions[4].board, boardIdentifier(2));
  EXPECT_EQ(service->requests.size(), 2u);
  tap("morebutton");
  ASSERT_EQ(service->shown.size(), 1u);
  EXPECT_EQ(service->shown[0], boardIdentifier(1));
  tap("tabbutton", 1);
  EXPECT_EQ(service->requests.size(), 3u) << "the selected tab asks again";
}

// A finger anywhere on the refresh asks for the board again, and anywhere
// on "more" shows the service's board.
TEST_F(LeadboardSceneTest, EveryPointOfTheRefreshAndOfMoreActs) {
  openBoard(1);
  const std::vector<eng::Vec2> retry = support::pointsOn(host->find("retrybutton"));
  const std::vector<eng::Vec2> more = support::pointsOn(host->find("morebutton"));
  for (std::size_t i = 0; i < retry.size(); ++i) {
    SCOPED_TRACE(support::pointName(i));
    host->tapPoint(retry[i]);
    EXPECT_EQ(service->requests.size(), i + 2);
    host->tapPoint(more[i]);
    EXPECT_EQ(service->shown.size(), i + 1);
  }
}

TEST_F(LeadboardSceneTest, AnEmptyListGlidesBackAndADragFromAButtonPressesNothing) {
  openBoard(2);
  ui::ScrollArea* area = list();
  host->drag({320, 400}, {320, 700});
  host->stepSeconds(0.3f);
  EXPECT_FLOAT_EQ(area->offset(), 0);
  const eng::Rect retry = worldBox(host->find("retrybutton"));
  host->drag({retry.getMidX(), retry.getMidY()}, {retry.getMidX(), retry.getMidY() + 200});
  host->stepSeconds(0.3f);
  EXPECT_EQ(service->requests.size(), 1u) << "the drag did not refresh";
}

// The tabs lie over the list: a touch on a tab that moves drags the list
// and neither switches the board nor asks again.
TEST_F(LeadboardSceneTest, ATouchThatMovesFromATabDragsTheListAndAsksForNothing) {
  openBoard(1);
  reply(records(10));
  support::slideInside(*host, boxOnScreen(host->find("tabbutton", 3)));
  EXPECT_EQ(currentlbtab, 1);
  EXPECT_EQ(service->requests.size(), 1u) << "a 6-point drag inside a tab";
  const eng::Vec2 from = support::corners(boxOnScreen(host->find("tabbutton", 2)))[0];
  host->touchDown(from);
  host->touchMove({from.x, from.y - 100});
  host->touchMove({from.x, from.y - 200});
  EXPECT_FLOAT_EQ(list()->offset(), -200) << "the list follows the finger";
  host->touchUp({from.x, from.y - 200});
  host->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(list()->offset(), 0);
  EXPECT_EQ(service->requests.size(), 1u);
  host->tapPoint(support::corners(boxOnScreen(host->find("tabbutton", 3)))[3]);
  EXPECT_EQ(currentlbtab, 3);
  ASSERT_EQ(service->requests.size(), 2u);
  EXPECT_EQ(service->requests.back().board, boardIdentifier(3));
}

// Rows are made as they near the view; each slides in on the time the list
// gave it, so a row made after that time is already in place, and one made
// before it still waits its turn.
TEST_F(LeadboardSceneTest, RowsReachedByScrollingStandWhereTheirSlideHasTakenThem) {
  openBoard(1);
  reply(records(100));
  host->stepSeconds(3);
  host->drag({320, 200}, {320, 1000}, 20);
  host->step();
  const auto rows = host->findAll("lbrow");
  ASSERT_GT(rows.size(), 8u);
  for (eng::Node* row : rows) EXPECT_NEAR(boxOnScreen(row).getMidX(), 320, 0.5f) << "three seconds on, in place";

  reply(records(100));  // a new list: its slides begin now
  host->drag({320, 1000}, {320, 200}, 4);
  list()->scrollTo(12 * 170);  // rows 12.. come near at once, before their turn (0.24 s)
  host->step();
  eng::Node* late = nullptr;
  for (eng::Node* n : host->findAll("lbplayername"))
    if (dynamic_cast<eng::Label*>(n)->getString() == "侠客17") late = n->getParent();
  ASSERT_NE(late, nullptr);
  EXPECT_LT(boxOnScreen(late).getMaxX(), 0) << "still waiting off the left edge";
  host->stepSeconds(0.6f);
  EXPECT_NEAR(boxOnScreen(late).getMidX(), 320, 0.5f);
}

// On this machine the boards are local: each holds the player's own best,
// kept in the settings store with the day it was reached, and answers on
// the next frame as a board of one with its medal.
TEST_F(LeadboardSceneTest, TheLocalBoardsShowThePlayersOwnBestsAndRefreshThem) {
  trials::installLocalLeaderboards();
  openBoard(2);
  host->step();
  EXPECT_FALSE(waiting());
  EXPECT_EQ(host->findAll("lbrow").size(), 1u);
  EXPECT_EQ(label("lbplayername"), trials::LocalLeaderboards::kPlayerName);
  EXPECT_EQ(label("lbscore"), "最高层记录：7层");
  EXPECT_EQ(label("lbdate"), "2026-03-01");
  EXPECT_EQ(host->findAll("lbmedal").size(), 1u);
  EXPECT_EQ(label("lbrank"), "") << "the medal stands for the rank";
  struct Case {
    int board;
    std::string score;
  } cases[] = {{3, "最高记录：4波"},
               {1, textf("战力：%lld", static_cast<long long>(GameDataHelper::getTeamZhanLi(
                                          trials::playerInt("zhenrong", playerId), playerId)))}};
  for (const Case& c : cases) {
    host->tapPoint(support::corners(boxOnScreen(host->find("tabbutton", c.board)))[0]);
    EXPECT_TRUE(waiting()) << "asked, not yet answered";
    host->step();
    EXPECT_FALSE(waiting());
    EXPECT_EQ(label("lbscore"), c.score);
  }
  // The refresh sends the chess floor again, and the board shows the new best.
  player().set("qijubest", "12");
  host->tapPoint(support::corners(boxOnScreen(host->find("tabbutton", 2)))[1]);
  host->step();
  host->tapPoint(support::corners(boxOnScreen(host->find("retrybutton")))[2]);
  host->step();
  EXPECT_EQ(label("lbscore"), "最高层记录：12层");
  // "更多排名" shows the board again: its row slides in anew.
  host->stepSeconds(1);
  host->tapPoint(support::corners(boxOnScreen(host->find("morebutton")))[3]);
  host->step();
  ASSERT_EQ(host->findAll("lbrow").size(), 1u);
  EXPECT_LT(boxOnScreen(host->find("lbrow")).getMidX(), 320);
  // A lower result keeps the best, across a restart of the settings store.
  player().set("qijubest", "3");
  eng::UserDefault::destroyInstance();
  openBoard(2);
  host->step();
  EXPECT_EQ(label("lbscore"), "最高层记录：12层");
}

}  // namespace

// What a player sees of the trial screens, drawn to build/tests/screenshots/
// for a person to look at: each picture's figures lie on the screen, clear of
// their neighbours, with the marks the state calls for.
#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "engine/scene/Label.h"
#include "engine/platform/NotificationCenter.h"
#include "engine/scene/Sprite.h"
#include "engine/render/SpriteFrame.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/trials/LeaderboardRules.h"

namespace {

using namespace trialtest;

// Draws the trial screens in prepared states and checks their layout by measuring nodes. A test
// fills the save, opens a screen, steps the host so that movement can play out, takes the picture,
// and then asks whether nodes lie on the screen, keep apart and carry their marks. The leaderboard
// rows also need a posted reply after the screen has opened. Which tab is selected is read from
// the name of its sprite's frame; a node that is null, no sprite or without a frame reads as an
// empty name, so the comparison fails without a crash.
std::string pictureOf(eng::Node* n) {
  auto* s = dynamic_cast<eng::Sprite*>(n);
  return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
}

class TrialScreenshots : public TrialsTest {
 protected:
  void SetUp() override {
    TrialsTest::SetUp();
    player().finishedGuide(1).set("level", "60");
  }
  // An empty result from snapshot means that no picture was made. This is an expectation and not
  // an assertion, so the layout checks after it still run.
  void shot(const std::string& name) { EXPECT_FALSE(snapshot(name).empty()) << name; }
};

TEST_F(TrialScreenshots, TheTowerMidRunWithItsChestToClaim) {
  player().set("qijubest", "12");
  records(LevelType::ChessFloor, 11);
  // Three chest records leave chest 4 as the one to claim, which is the icon looked up below.
  records(LevelType::ChessChest, 3);
  // A best of 12 is past the reward steps 5 and 10, which puts the dot on zuigaocengbutton.
  task(TaskType::BestChessFloor, 12, 0);
  open([] { go::zhenLongQiJuLevelScene(); });
  host->stepSeconds(1);
  shot("trials-tower");
  // Floors 10 and 11 cleared with their stamps, the chest selected, floor 12 waiting.
  EXPECT_EQ(host->findAll("levelicondefeated").size(), 2u);
  ASSERT_NE(host->find("leveliconbaoxiang", 4), nullptr);
  for (const char* row : {"levelicondefeated", "leveliconbaoxiang", "leveliconbaoxiangweilingqu"})
    EXPECT_TRUE(onScreen(row)) << row;
  EXPECT_TRUE(onScreen("qijubesttext"));
  EXPECT_EQ(textOf("qijubesttext"), "最高纪录 第12层");
  EXPECT_TRUE(onScreen("qijuresetcount"));
  EXPECT_NE(host->find("zuigaocengbutton")->getChildByName("hongdian"), nullptr) << "steps 5 and 10 wait";
  const auto labels = host->findAll("qijulevellabel");
  // The count is asserted first because the loop compares neighbours: four labels make three
  // pairs, while an empty list would pass without comparing anything.
  ASSERT_EQ(labels.size(), 4u);
  for (size_t i = 1; i < labels.size(); ++i) EXPECT_TRUE(apart(labels[i - 1], labels[i])) << i;
  EXPECT_TRUE(apart(host->find("chongzhibutton"), host->find("yijianbutton")));
}

TEST_F(TrialScreenshots, TheTowersShortLineUpQuestion) {
  player().set("qijubest", "0");
  open([] { go::zhenLongQiJuLevelScene(); });
  host->stepSeconds(1);
  // The tap on floor 1 brings up a prompt with two answers, so the picture and the measurements
  // have to come after it.
  tap("levelicon", 1);
  host->stepSeconds(0.3f);
  shot("trials-tower-short-lineup");
  EXPECT_TRUE(onScreen("prompttext"));
  EXPECT_TRUE(onScreen("kaizhanbutton"));
  EXPECT_TRUE(apart(host->find("kaizhanbutton"), host->find("shangzhenbutton")));
}

TEST_F(TrialScreenshots, TheCityDefenceAndItsWaveRewards) {
  // The best wave is stored twice for this screen: this field gives the best shown, and the task
  // record below drives the reward steps and their dots.
  player().set("xiangyangbest", "23");
  task(TaskType::BestDefenceWave, 23, 0);
  open([] { go::zhanXiangYangScene(); });
  host->stepSeconds(0.5f);
  shot("trials-city-defence");
  for (const char* n : {"xiangyangbesttext", "xiangyangtriestext", "tiaozhanbutton", "bocijianglibutton",
                        "paihangbangbutton", "yijiansaodangbutton"})
    EXPECT_TRUE(onScreen(n)) << n;
  EXPECT_TRUE(apart(host->find("xiangyangbesttext"), host->find("yijiansaodangbutton")));
  EXPECT_TRUE(apart(host->find("tiaozhanbutton"), host->find("xiangyangtriestext")));
  tap("bocijianglibutton");
  host->stepSeconds(0.3f);
  shot("trials-city-defence-rewards");
  const auto claims = host->findAll("zuigaocenglingqu");
  // Four claim buttons stand against five step texts, so one of the listed steps has no button at
  // wave 23.
  ASSERT_EQ(claims.size(), 4u);
  for (eng::Node* c : claims) EXPECT_NE(c->getChildByName("hongdian"), nullptr) << "a reached step has its dot";
  const auto needs = host->findAll("zuigaocengneed");
  ASSERT_EQ(needs.size(), 5u);
  // Every text is measured against the first button, so the row that has no button of its own is
  // checked too.
  for (eng::Node* n : needs) EXPECT_TRUE(worldBox(n).getMaxX() < worldBox(claims[0]).getMinX()) << "text left of its button";
}

TEST_F(TrialScreenshots, TheSectMapWithDueLootAndARevolt) {
  // The arguments are the sect, its status, the seconds since its wait began and its revolts. Sect
  // 1 has waited three hours and is due, sect 2 is in revolt, and sect 3 has waited ten minutes,
  // so it must show no dot.
  sect(1, 1, 3 * 3600);
  sect(2, 2, 10, 1);
  sect(3, 1, 600);
  open([] { go::yiTongJiangHuScene(); });
  host->stepSeconds(0.3f);
  shot("trials-sect-map");
  for (int n = 1; n <= 10; ++n) EXPECT_TRUE(onScreen("levelicon", n)) << n;
  EXPECT_NE(host->find("levelicon", 1)->getChildByName("hongdian"), nullptr) << "due loot";
  EXPECT_EQ(host->find("levelicon", 3)->getChildByName("hongdian"), nullptr);
  // The arrows hug the edges: their middles stand on the screen.
  for (const char* arrow : {"leftarrowbutton", "rightarrowbutton"}) {
    // An arrow's box may reach past the edge, so only its middle has to lie inside the 640 by 1136
    // screen.
    const eng::Rect r = worldBox(host->find(arrow));
    EXPECT_TRUE(r.getMidX() > 0 && r.getMidX() < 640 && r.getMidY() > 0 && r.getMidY() < 1136) << arrow;
  }
  EXPECT_TRUE(onScreen("qiyuanhuoqubutton"));
  for (int n = 2; n <= 10; ++n)
    EXPECT_TRUE(apart(host->find("levelicon", n - 1), host->find("levelicon", n))) << n;
}

TEST_F(TrialScreenshots, TheLeaderboardWaitsForAServiceThatNeverAnswers) {
  open([] { go::leadboardScene(2); });
  host->stepSeconds(0.5f);
  shot("trials-leaderboard-waiting");
  EXPECT_EQ(textOf("lbtitle"), "珍珑棋局Top100");
  EXPECT_EQ(textOf("lbbasis"), "排名依据：珍珑棋局最高层记录");
  // Board 2 was opened, so its tab shows the selected picture and tab 1 the plain one.
  EXPECT_EQ(pictureOf(host->find("tabbutton", 2)), "kuantab1.png") << "the tower's board is selected";
  EXPECT_EQ(pictureOf(host->find("tabbutton", 1)), "kuantab2.png");
  EXPECT_TRUE(onScreen("lbwaiting"));
  // Opacity is what tells waiting from answered: the waiting text stays in the scene after a reply
  // and merely turns to 0, as the rows' test shows, so finding the node proves nothing.
  EXPECT_EQ(host->find("lbwaiting")->getOpacity(), 255);
  EXPECT_EQ(host->find("hourglass")->getOpacity(), 255);
  EXPECT_FALSE(has("lbrow"));
  EXPECT_TRUE(apart(host->find("lbtitle"), host->find("lbbasis")));
  EXPECT_TRUE(apart(host->find("morebutton"), host->find("lbtitle")));
}

TEST_F(TrialScreenshots, TheLeaderboardsRowsWithTheirMedals) {
  open([] { go::leadboardScene(1); });
  eng::ValueMapList records;
  // Five records are two more than there are medals, so a count of exactly three shows that the
  // later rows go without.
  for (int i = 1; i <= 5; ++i)
    records.push_back({{"playername", textf("侠客%i", i)}, {"scorevalue", textf("%i", 90000 - i * 1000)},
                       {"scorerank", textf("%i", i)}, {"date", "2026-02-28"}});
  // The reply is posted by hand, and only after the screen is open, because the screen has to be
  // listening when it arrives.
  eng::NotificationCenter::getInstance()->postNotification(GameDataHelper::kGotTopScores, eng::Value(records));
  host->stepSeconds(0.5f);
  shot("trials-leaderboard-rows");
  EXPECT_EQ(host->find("lbwaiting")->getOpacity(), 0);
  EXPECT_EQ(host->findAll("lbmedal").size(), 3u);
  const auto rows = host->findAll("lbrow");
  // The list builds rows as they near the view, so the test asks for at least four and not for all
  // five.
  ASSERT_GE(rows.size(), 4u);
  // Rows slide in from beyond the left edge one after another, so a left side at 0 or more means
  // that the row has arrived within the half second.
  for (size_t i = 0; i < 4; ++i) EXPECT_GE(worldBox(rows[i]).getMinX(), 0) << "row " << i << " slid into place";
  for (size_t i = 1; i < rows.size(); ++i) EXPECT_TRUE(apart(rows[i - 1], rows[i])) << i;
  for (eng::Node* m : host->findAll("lbmedal"))
    EXPECT_TRUE(worldBox(m).getMaxX() <= 640) << "the medal stands inside the row";
}

}  // namespace

// The tower screen by taps: its rows and refusals, instant clears and the
// chest, the short line-up, the best-floor rewards, restarts and the sweep.
#include "src/trials/ZhenLongQiJuLevelScene.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "engine/scene/Label.h"
#include "src/battle/BattleLayer.h"
#include "src/battleflow/BattleResultLayer.h"
#include "src/battleflow/StartLevelGameLayer.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/player/ZhuJueLevelUpLayer.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/RefusedWrites.h"
#include "tests/support/Touches.h"

namespace {

using namespace trialtest;

// Fixture for the tower tests: a test seeds floor and chest records, reset counters or the best
// floor, then opens the screen and works it by node name and tag. Seeding comes before openTower()
// wherever the first build has to show it.
class ZhenLongQiJuLevelSceneTest : public trialtest::TrialsTest {
 protected:
  void SetUp() override {
    TrialsTest::SetUp();
    // A finished guide and level 30 are the defaults; a test that needs another level sets it
    // again before opening.
    player().finishedGuide(1).set("level", "30");
  }
  void openTower() {
    open([] { go::zhenLongQiJuLevelScene(); });
    host->stepSeconds(1);  // the chain has dropped in
  }
  // Empties the chess line-up for every card, then fields cards 1 to count, each at the place with
  // its own number. The last argument, 4, is the line-up the tower selects in g_currentzhenrong.
  void chessLineup(int count) {
    exec("update TBbbB set companyqiju=0");
    for (int card = 1; card <= count; ++card) player().card(card).field(card, card, 4);
  }
};

TEST_F(ZhenLongQiJuLevelSceneTest, ANewRunShowsFloorOneAndRefusesWhatLiesAhead) {
  openTower();
  EXPECT_EQ(screenName(), "ZhenLongQiJuLevelScene");
  EXPECT_EQ(g_currentzhenrong, 4) << "the tower fights with the chess line-up";
  EXPECT_EQ(textOf("qijubesttext"), "最高纪录 第0层");
  // Resets read as left over allowed, so an untouched counter gives 2/2 and one used reset gives
  // 1/2. The restart button keeps its dot while a reset is left.
  EXPECT_EQ(textOf("qijuresetcount"), "2/2");
  EXPECT_TRUE(hasDot("chongzhibutton"));
  EXPECT_FALSE(hasDot("zuigaocengbutton"));
  ASSERT_NE(host->find("levelicon", 1), nullptr);
  const struct {
    const char* name;
    const char* toast;
  } refusals[] = {{"levelicondisable", "还需通过前一层挑战"}, {"leveliconbaoxiangdisable", "还需通过前一层挑战"}};
  for (const auto& r : refusals) {
    tap(r.name);
    EXPECT_EQ(textOf("toasttext"), r.toast) << r.name;
  }
}

// Ten floors and three chests done put the run in the group of floors 10 to 12. Chest 4 stands
// after floor 11, the group's second floor, and floor 12 waits for it. A best of 20 makes floor 11
// an instant clear.
TEST_F(ZhenLongQiJuLevelSceneTest, FloorsUpToTheBestClearAtATapAndTheChestOpensTheThird) {
  player().set("qijubest", "20");
  records(LevelType::ChessFloor, 10);
  records(LevelType::ChessChest, 3);
  openTower();
  const int silver = held(ResourceKind::Silver);
  tap("levelicon", 11);
  // Floor 11 pays 1050 silver where floor 1 pays 550, which fits 500 plus 50 for the floor number.
  EXPECT_EQ(held(ResourceKind::Silver), silver + 1050);
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 11);
  EXPECT_EQ(screen<BattleLayer>(), nullptr);
  // Chest 4 is within reach but still closed here, so the tap is answered with the unclaimed
  // toast. Once the chest is opened, floor 12 is found as an ordinary floor icon.
  tap("leveliconbaoxiangweilingqu");
  EXPECT_EQ(textOf("toasttext"), "宝箱奖励尚未领取");
  tap("leveliconbaoxiang", 4);
  EXPECT_EQ(recordCount(LevelType::ChessChest), 4);
  EXPECT_NE(host->find("levelicon", 12), nullptr) << "the third floor of the group is open";
  tap("leveliconbaoxiangyilingqu");
  EXPECT_EQ(textOf("toasttext"), "宝箱奖励已经领取");
  tap("levelicondefeated");
  EXPECT_EQ(textOf("toasttext"), "你已经通过此层挑战");
}

// A finger anywhere on a floor below the best clears it at once and pays
// once, two touches in one frame included; a press slid off it pays nothing.
TEST_F(ZhenLongQiJuLevelSceneTest, EveryPointOfAFloorClearsItOnceAndAPressSlidOffDoesNot) {
  for (std::size_t way = 0; way < support::kPressWays; ++way) {
    SCOPED_TRACE(support::pressName(way));
    // Each way of pressing needs its own untouched run, because a clear adds a record and silver.
    // The reset also drops what SetUp() stored, so the guide and level are set again.
    freshState();
    player().finishedGuide(1).set("level", "30").set("qijubest", "20");
    records(LevelType::ChessFloor, 10);
    records(LevelType::ChessChest, 3);
    openTower();
    const int silver = held(ResourceKind::Silver);
    // The offset is how far a sliding press travels, here 120 to the side; the press that slides
    // off is the one that must leave 10 records and the silver as they were.
    support::press(*host, host->find("levelicon", 11), way, {120, 0});
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(held(ResourceKind::Silver), silver + (acts ? 1050 : 0));
    EXPECT_EQ(recordCount(LevelType::ChessFloor), acts ? 11 : 10);
  }
}

// An instant clear or a restart whose save is refused says so every time
// (or lets the storage notice say it), pays or wipes nothing, and the same
// button acts once the save works.
TEST_F(ZhenLongQiJuLevelSceneTest, ARefusedClearOrRestartIsToldEachTimeAndTheButtonStaysLive) {
  // The clear is pressed directly on the screen, while the restart's button exists only after its
  // dialog has been opened by the opener.
  const struct Case {
    const char* opener;  // nullptr: the button is on the screen
    const char* button;
    int tag;
    const char* line;
  } cases[] = {
      {nullptr, "levelicon", 11, "挑战未能保存，请再试一次"},
      {"chongzhibutton", "chongzhiyesbutton", eng::Node::INVALID_TAG, "重置未能保存，请再试一次"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.button);
    freshState();
    player().finishedGuide(1).set("level", "30").set("qijubest", "20");
    records(LevelType::ChessFloor, 10);
    records(LevelType::ChessChest, 3);
    openTower();
    if (c.opener) tap(c.opener);
    const int silver = held(ResourceKind::Silver);
    // The floor count tells a refused save from a good one: it stays at 10 while writes are
    // refused, then becomes 11 after the clear or 0 after the restart.
    support::expectRefusedButtonTold(*host, c.button, c.tag, c.line,
                                     [&] { return static_cast<long long>(recordCount(LevelType::ChessFloor)); });
    EXPECT_EQ(held(ResourceKind::Silver) > silver, c.opener == nullptr) << "paid only by the clear that was saved";
  }
}

// A chest whose save is refused says so every time (or lets the storage
// notice say it), stays unopened, and opens once the save works.
TEST_F(ZhenLongQiJuLevelSceneTest, ARefusedChestIsToldEachTimeAndStaysForAnotherTry) {
  // Two cleared floors are what brings chest 1 within reach; no chest record is seeded, so its
  // count starts at zero.
  records(LevelType::ChessFloor, 2);
  openTower();
  support::expectRefusedButtonTold(*host, "leveliconbaoxiang", 1, "领取未能保存，请再试一次",
                                   [this] { return static_cast<long long>(recordCount(LevelType::ChessChest)); });
}

// The reward is split in the ratio 1 to 2 to 3 to 4, in tenths of the whole: 5000 flies as 500,
// 1000, 1500 and 2000, 50 as 5, 10, 15 and 20, and 20 as 2, 4, 6 and 8. The scripted roll picks
// which reward comes.
TEST_F(ZhenLongQiJuLevelSceneTest, AChestsRewardFliesAsFourShares) {
  const struct {
    int roll;
    std::vector<std::string> labels;
  } cases[] = {{50, {"+500", "+1000", "+1500", "+2000"}}, {10, {"+5", "+10", "+15", "+20"}}, {30, {"+2", "+4", "+6", "+8"}}};
  for (const auto& c : cases) {
    // Types 4 and 5 are the floor and chest records. Without this the chest opened in the round
    // before would still count as opened.
    exec("delete from TCccC where leveltype in (4, 5)");
    records(LevelType::ChessFloor, 2);
    openTower();
    // The script has to be in place before the tap, since opening the chest draws the roll, and it
    // lasts until the end of this round.
    ScriptedRolls rolls({c.roll});
    tap("leveliconbaoxiang", 1);
    std::vector<std::string> shown;
    for (eng::Node* n : host->findAll("rewardflightlabel")) shown.push_back(dynamic_cast<eng::Label*>(n)->getString());
    EXPECT_EQ(shown, c.labels) << c.roll;
    host->stepSeconds(2);
    EXPECT_FALSE(has("rewardflightlabel")) << "the icons fly away";
  }
}

// A best of 5 lets floor 1 clear without a fight. Its 70 experience on top of 15016 carries the
// player over two levels at once, from 29 to 31, and the globals must hold both ends of that jump.
TEST_F(ZhenLongQiJuLevelSceneTest, AnInstantClearThatRaisesTheLevelShowsTheLevelUp) {
  player().set("qijubest", "5").set("level", "29").set("expsum", "15016");
  openTower();
  tap("levelicon", 1);
  host->step();
  EXPECT_NE(screen<ZhuJueLevelUpLayer>(), nullptr);
  EXPECT_EQ(currentfromlevel, 29);
  EXPECT_EQ(currenttolevel, 31);
  std::vector<std::string> shown;
  for (eng::Node* n : host->findAll("rewardflightlabel")) shown.push_back(dynamic_cast<eng::Label*>(n)->getString());
  // The silver comes first in its four shares, 55 + 110 + 165 + 220 = 550, and the experience
  // follows as one label.
  EXPECT_EQ(shown, (std::vector<std::string>{"+55", "+110", "+165", "+220", "+70"})) << "floor 1: 550 silver, 70 experience";
}

// Floor 13 lies just above the best of 12, so it has to be fought; chest 4 is seeded as well
// because it closes the group before. Three fielded heroes against four possible places bring up
// the question.
TEST_F(ZhenLongQiJuLevelSceneTest, AShortLineUpAsksFirstAndTheFightCountsQuestThreeOnce) {
  player().set("qijubest", "12").set("level", "15");
  records(LevelType::ChessFloor, 12);
  records(LevelType::ChessChest, 4);
  chessLineup(3);
  openTower();
  // Read before the first tap, so that both later checks measure against the same start: no change
  // on the pre-battle screen, one more after the challenge button.
  const int quest = drawtest::task(playerId, 3);
  tap("levelicon", 13);
  EXPECT_EQ(textOf("prompttext"), "当前棋局阵容侠客数3，可上阵4（本轮挑战已阵亡侠客需重置挑战后再可上阵）");
  tap("kaizhanbutton");
  host->step();
  ASSERT_NE(screen<StartLevelGameLayer>(), nullptr);
  EXPECT_FALSE(has("kaizhanbutton"));
  EXPECT_EQ(drawtest::task(playerId, 3), quest) << "opening the pre-battle screen counts nothing";
  tap("tiaozhanbutton");
  host->stepSeconds(0.5f);
  EXPECT_EQ(drawtest::task(playerId, 3), quest + 1);
  EXPECT_NE(screen<BattleLayer>(), nullptr);
  EXPECT_EQ(g_currentlevel, 13);
}

// A best of 0 keeps floor 1 from clearing at once, so the tap reaches the line-up question. Cards
// 1 to 3 fill the first three places, and the other button of the question leaves for the hero
// list instead of the fight.
TEST_F(ZhenLongQiJuLevelSceneTest, TheShortLineUpLeadsToTheHeroListOnTheFirstFreePlace) {
  player().set("qijubest", "0").set("level", "15");
  chessLineup(3);
  openTower();
  tap("levelicon", 1);
  tap("shangzhenbutton");
  host->step();
  EXPECT_EQ(screenName(), "AllXiaKeScene");
}

TEST_F(ZhenLongQiJuLevelSceneTest, ABestFloorStepIsClaimedFromTheRewardsDialog) {
  // Progress 12 with nothing claimed reaches two of the five steps the dialog shows.
  task(TaskType::BestChessFloor, 12, 0);
  openTower();
  EXPECT_TRUE(hasDot("zuigaocengbutton"));
  tap("zuigaocengbutton");
  EXPECT_EQ(textOf("zuigaocengtitle"), "最高层奖励");
  EXPECT_EQ(host->findAll("zuigaocenglingqu").size(), 2u);
  EXPECT_EQ(host->findAll("zuigaocenglingqudisable").size(), 3u);
  tap("zuigaocenglingqudisable");
  EXPECT_EQ(textOf("toasttext"), "条件未达成，不能领取");
  const int yuanbao = held(ResourceKind::Yuanbao);
  // Claiming step 10 leaves no claimable button at all, the lower step's included. The dialog then
  // shows the next steps, 15 to 35, and the dot goes out once it has nothing to offer.
  tap("zuigaocenglingqu", 10);
  EXPECT_EQ(held(ResourceKind::Yuanbao), yuanbao + 120);
  EXPECT_EQ(host->findAll("zuigaocenglingqu").size(), 0u) << "steps 15 to 35 are out of reach";
  tap("zuigaocengclosebutton");
  EXPECT_FALSE(has("zuigaocengtitle"));
  EXPECT_FALSE(hasDot("zuigaocengbutton"));
}

TEST_F(ZhenLongQiJuLevelSceneTest, ARestartWipesTheRunOrIsRefusedWithTheVipPanel) {
  records(LevelType::ChessFloor, 4);
  // One of two resets is already used, so the first restart below takes the last one and the
  // second is refused.
  setCounter(playerId, GameDataHelper::kChessResets, 1, 2);
  openTower();
  EXPECT_EQ(textOf("qijuresetcount"), "1/2");
  tap("chongzhibutton");
  EXPECT_EQ(textOf("prompttext"), "重置挑战将退出当前幻境，从第一层开始新的挑战，剩余次数1/2（提升VIP等级可增加）");
  tap("chongzhiyesbutton");
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 0);
  EXPECT_FALSE(has("prompttext"));
  EXPECT_EQ(textOf("qijuresetcount"), "0/2");
  EXPECT_FALSE(hasDot("chongzhibutton"));
  // New floors are recorded so that the refused restart has something to lose; the count of 2 at
  // the end shows it wiped nothing.
  records(LevelType::ChessFloor, 2);
  tap("chongzhibutton");
  tap("chongzhiyesbutton");
  EXPECT_EQ(textOf("toasttext"), "今日剩余挑战次数不足，请升级VIP等级");
  EXPECT_TRUE(has("prompttext")) << "the dialog stays";
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 2);
  EXPECT_TRUE(vipPanelAfterHalfASecond());
}

// The restart's confirmation spends a reset: two touches on it in one frame
// spend one, and a press slid off it spends none.
TEST_F(ZhenLongQiJuLevelSceneTest, TheRestartsConfirmationSpendsOneResetForTwoTouchesInAFrame) {
  // Two touches in one frame must count once, the slide must not count, and a further press way
  // serves as the ordinary case. Counter and label move in opposite directions: one used gives
  // 1/2.
  for (const std::size_t way : {support::kTwiceInOneFrame, support::kSlidOff, std::size_t{3}}) {
    SCOPED_TRACE(support::pressName(way));
    freshState();
    player().finishedGuide(1).set("level", "30");
    records(LevelType::ChessFloor, 4);
    setCounter(playerId, GameDataHelper::kChessResets, 0, 2);
    openTower();
    tap("chongzhibutton");
    support::press(*host, host->find("chongzhiyesbutton"), way, {0, -120});
    const bool acts = way != support::kSlidOff;
    EXPECT_EQ(counter(playerId, GameDataHelper::kChessResets), acts ? 1 : 0);
    EXPECT_EQ(recordCount(LevelType::ChessFloor), acts ? 0 : 4);
    EXPECT_EQ(textOf("qijuresetcount"), acts ? "1/2" : "2/2");
  }
}

// An allowance of -1 means no limit: caption and count stay blank, the dot stays lit and the
// prompt drops its numbers.
TEST_F(ZhenLongQiJuLevelSceneTest, UnlimitedRestartsShowNoCountsAndAlwaysRestart) {
  setCounter(playerId, GameDataHelper::kChessResets, 6, -1);
  records(LevelType::ChessFloor, 2);
  openTower();
  EXPECT_EQ(textOf("qijuresetcaption"), "");
  EXPECT_EQ(textOf("qijuresetcount"), "");
  EXPECT_TRUE(hasDot("chongzhibutton"));
  tap("chongzhibutton");
  EXPECT_EQ(textOf("prompttext"), "重置挑战，将退出当前珍珑棋局幻境，重新从第一层开始新的挑战");
  tap("chongzhiyesbutton");
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 0);
  // The counter stood at 6 and reads 1 after the restart, so it is not simply counted up to 7.
  EXPECT_EQ(counter(playerId, GameDataHelper::kChessResets), 1);
}

TEST_F(ZhenLongQiJuLevelSceneTest, TheSweepNeedsFloorsBelowTheBestAndTheUnlockingVip) {
  player().set("qijubest", "30");
  // With 29 floors cleared the next one is the best floor itself, and the sweep finds nothing
  // below it.
  records(LevelType::ChessFloor, 29);
  openTower();
  tap("yijianbutton");
  EXPECT_EQ(textOf("toasttext"), "当前关卡之前已无可扫荡关卡");
  // Dropping floor 29 leaves one floor to sweep. The screen is not reopened, so the second tap
  // shows that the records are read when the button is pressed.
  exec("delete from TCccC where leveltype=4 and level=29");
  vip(2);
  tap("yijianbutton");
  EXPECT_EQ(textOf("prompttext"), "最高挑战到第30层,系统将自动为少侠挑战到该层（VIP3解锁，少侠当前VIP等级为2)");
  tap("yijianyesbuttondisable");
  EXPECT_EQ(textOf("toasttext"), "不能一键扫荡，请先提高VIP等级");
  EXPECT_TRUE(vipPanelAfterHalfASecond());
  closeVipPanel();
  vip(3);
  // The open dialog was built for VIP 2; closing and tapping again builds it for VIP 3, without
  // the unlock note and with the live button.
  tap("yijianclosebutton");
  tap("yijianbutton");
  EXPECT_EQ(textOf("prompttext"), "最高挑战到第30层,系统将自动为少侠挑战到该层");
  tap("yijianyesbutton");
  host->step();
  EXPECT_NE(screen<BattleResultLayer>(), nullptr);
  EXPECT_EQ(currentresulttype, ResultKind::ChessSweep);
}

TEST_F(ZhenLongQiJuLevelSceneTest, TheTowerLeadsBackAndToItsLeaderboard) {
  openTower();
  tap("paihangbangbutton");
  host->step();
  EXPECT_EQ(screenName(), "LeadboardScene");
  // The leaderboard has replaced the tower, so it is opened anew before its back button is tried.
  openTower();
  tap("fanhuibutton");
  host->step();
  EXPECT_EQ(screenName(), "LiLianScene");
}

}  // namespace

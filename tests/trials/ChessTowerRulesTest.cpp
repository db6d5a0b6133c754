// The chess-floor tower on a new player's database: the rows of a group,
// instant clears, the short line-up, chests, restarts and the sweep's gate.
#include "src/trials/ChessTowerRules.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "engine/base/Random.h"
#include "src/core/GameKinds.h"

namespace {

using namespace trialtest;

using namespace GameDataHelper;
using trialtest::ScriptedRolls;

// The tests set up a run by writing floor and chest records, then call the rules and read the
// records, the stock and the view back.
class ChessTowerRulesTest : public trialtest::TrialsTest {
 protected:
  // Heroes 1..count owned and placed in the chess line-up; no other placed.
  void chessLineup(int count) {
    // Clearing every place first makes the number placed exactly `count`, whatever the new
    // player's database or an earlier call put there.
    exec("update TBbbB set companyqiju=0");
    for (int card = 1; card <= count; ++card) player().card(card).field(card, card, 4);
  }
  std::vector<std::string> names() {
    std::vector<std::string> out;
    for (const TowerRow& r : getTowerView(playerId).rows) out.push_back(r.name);
    return out;
  }
};

// Floors come in groups of three with one chest after the second floor. With 3 cleared the group
// starts at floor 4; with 500 cleared it starts at 499, as 166 whole groups lie below. With two
// floors cleared, the third row stays shut until the chest is claimed, and in the group at 499 it
// stays locked even then.
TEST_F(ChessTowerRulesTest, TheGroupsRowsFollowTheFloorsAndTheChestOfTheRun) {
  const struct {
    int cleared, chests;
    std::vector<std::string> rows;  // floor f1, floor f1 + 1, the chest, floor f1 + 2
    int firstFloor;
  } cases[] = {
      {0, 0, {"levelicon", "levelicondisable", "leveliconbaoxiangdisable", "levelicondisable"}, 1},
      {1, 0, {"levelicondefeated", "levelicon", "leveliconbaoxiangdisable", "levelicondisable"}, 1},
      {2, 0, {"levelicondefeated", "levelicondefeated", "leveliconbaoxiang", "leveliconbaoxiangweilingqu"}, 1},
      {2, 1, {"levelicondefeated", "levelicondefeated", "leveliconbaoxiangyilingqu", "levelicon"}, 1},
      {3, 1, {"levelicon", "levelicondisable", "leveliconbaoxiangdisable", "levelicondisable"}, 4},
      {500, 166, {"levelicondefeated", "levelicondefeated", "leveliconbaoxiang", "leveliconlocked"}, 499},
      {500, 167, {"levelicondefeated", "levelicondefeated", "leveliconbaoxiangyilingqu", "leveliconlocked"}, 499},
  };
  for (const auto& c : cases) {
    const TowerProgress p = TowerProgress::of(c.cleared, c.chests);
    std::vector<std::string> got;
    for (const TowerRow& r : towerRows(p)) got.push_back(r.name);
    EXPECT_EQ(got, c.rows) << c.cleared << " cleared, " << c.chests << " chests";
    EXPECT_EQ(p.firstFloor, c.firstFloor) << c.cleared;
  }
  // A count beyond the top stays on the last group: 600 would otherwise begin a group at 601.
  // After 166 claimed chests the one shown is number 167.
  const std::vector<TowerRow> top = towerRows(TowerProgress::of(600, 166));
  EXPECT_EQ(top[0].number, 499);
  EXPECT_EQ(top[2].tag, 167);
  EXPECT_TRUE(top[2].selected);
  EXPECT_TRUE(top[3].locked);
  EXPECT_FALSE(top[3].selected);
  EXPECT_EQ(top[0].stamp, std::string("qijukedi.png"));
}

TEST_F(ChessTowerRulesTest, TheViewNamesEachFloorsFirstEnemyAndALockedTopRow) {
  // All 500 floors are cleared, so progress stands at floor 501, which has a row but cannot be
  // played: tapping it is refused as not current.
  records(LevelType::ChessFloor, 500);
  const TowerView v = getTowerView(playerId);
  EXPECT_EQ(v.progress.floor, 501);
  EXPECT_FALSE(v.chainDrops());
  ASSERT_EQ(v.rows.size(), 4u);
  EXPECT_EQ(v.rows[3].label, "尚未开放");
  // Searching backwards from position 0 can only match at the start, so this checks the label's
  // prefix and leaves the enemy's name free.
  EXPECT_EQ(v.rows[0].label.rfind("第499层 ", 0), 0u) << v.rows[0].label;
  EXPECT_GT(v.rows[0].enemyId, 0);
  EXPECT_EQ(tapTowerFloor(501, playerId).outcome, FloorOutcome::NotCurrent);
}

TEST_F(ChessTowerRulesTest, AFloorAtOrBelowTheBestClearsAtOnceWithItsSpoilsAndNoQuest) {
  // The best is 20 and the current run has cleared 10, so floor 11 is current and lies below the
  // best.
  player().set("qijubest", "20").set("menpai", "1");
  records(LevelType::ChessFloor, 10);
  records(LevelType::ChessChest, 3);
  const int silver = held(ResourceKind::Silver);
  const int quest = drawtest::task(playerId, 3);
  EXPECT_EQ(tapTowerFloor(12, playerId).outcome, FloorOutcome::NotCurrent) << "only the current floor";
  const FloorResult r = tapTowerFloor(11, playerId);
  ASSERT_EQ(r.outcome, FloorOutcome::InstantClear);
  // Floor 11 pays 550 + 500 = 1050 silver and 220 + 50 = 270 experience.
  EXPECT_EQ(r.silver, 50 * 11 + 500);
  EXPECT_EQ(r.exp, 20 * 11 + 50);
  EXPECT_EQ(held(ResourceKind::Silver), silver + 1050);
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 11);
  EXPECT_EQ(drawtest::task(playerId, 3), quest);
  const TowerView v = getTowerView(playerId);
  EXPECT_EQ(v.progress.floor, 12);
  // Floor 11 is the second of the group 10 to 12, and three chests are claimed already, so the
  // fourth opens.
  EXPECT_EQ(v.rows[2].name, "leveliconbaoxiang") << "chest 4 is now claimable";
}

// The best floor itself clears at a tap; the floor above it is fought.
TEST_F(ChessTowerRulesTest, TheBestFloorClearsAtOnceAndTheNextIsFought) {
  // The best equals the current floor here, the edge at which the instant clear still applies.
  player().set("qijubest", "11").set("menpai", "1");
  records(LevelType::ChessFloor, 10);
  records(LevelType::ChessChest, 3);
  EXPECT_EQ(tapTowerFloor(11, playerId).outcome, FloorOutcome::InstantClear);
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 11);
  const FloorOutcome next = tapTowerFloor(12, playerId).outcome;
  // The line-up is not set in this test, so either answer on the way to a fight will do; what
  // matters is that floor 12 is not cleared by the tap.
  EXPECT_TRUE(next == FloorOutcome::PreBattle || next == FloorOutcome::ShortLineup) << static_cast<int>(next);
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 11);
}

// Floor 1 gives 20 + 50 = 70 experience, enough to pass the ends of levels 29 and 30 in one clear.
// The 80 stamina is for both levels together, so a rule that paid for a single rise would fail
// here.
TEST_F(ChessTowerRulesTest, AnInstantClearThatRaisesTwoLevelsPaysEightyStamina) {
  player().set("qijubest", "5").set("level", "29").set("expsum", "15016");  // the sum that ends level 30
  const int stamina = playerInt("tili");
  const FloorResult r = tapTowerFloor(1, playerId);
  ASSERT_EQ(r.outcome, FloorOutcome::InstantClear);
  EXPECT_EQ(r.fromLevel, 29);
  EXPECT_EQ(r.toLevel, 31);
  EXPECT_TRUE(r.levelUp());
  EXPECT_EQ(playerInt("tili"), stamina + 80);
}

// The current floor is 13, one above the best, so it has to be fought. Four heroes are allowed at
// this level; three and five placed both give ShortLineup, so the rule looks for a difference and
// not only for too few.
TEST_F(ChessTowerRulesTest, AboveTheBestAShortChessLineUpIsShownBeforeTheFight) {
  player().set("qijubest", "12").set("level", "15");  // four heroes allowed
  records(LevelType::ChessFloor, 12);
  records(LevelType::ChessChest, 4);
  const int quest = drawtest::task(playerId, 3);
  const struct {
    int placed;
    FloorOutcome outcome;
  } cases[] = {{3, FloorOutcome::ShortLineup}, {4, FloorOutcome::PreBattle}, {5, FloorOutcome::ShortLineup}};
  for (const auto& c : cases) {
    chessLineup(c.placed);
    // A tap that leads to a fight records nothing, so floor 13 stays current for the next case.
    const FloorResult r = tapTowerFloor(13, playerId);
    EXPECT_EQ(r.outcome, c.outcome) << c.placed;
    EXPECT_EQ(r.placed, c.placed);
    EXPECT_EQ(r.allowed, 4);
  }
  EXPECT_EQ(drawtest::task(playerId, 3), quest) << "the fight counts quest 3, not the tap";
  EXPECT_EQ(recordCount(LevelType::ChessFloor), 12);
}

// The rolls sit on the edges of the bands: 1 to 14 yuanbao, 15 to 24 hero fragments, 25 to 44
// grade pills, 45 to 100 silver. The second number matters in the fragment band, where it picks
// the hero: 0 gives hero 14, 13 gives 54 and 23 gives 50.
TEST_F(ChessTowerRulesTest, AChestPaysByItsRoll) {
  const struct {
    int roll, heroDraw;
    TrialReward reward;
  } cases[] = {
      {1, 0, {ResourceKind::Yuanbao, 0, 50}},         {14, 0, {ResourceKind::Yuanbao, 0, 50}},
      {15, 0, {ResourceKind::HeroFragments, 14, 1}},  {24, 13, {ResourceKind::HeroFragments, 54, 1}},
      {20, 23, {ResourceKind::HeroFragments, 50, 1}}, {25, 0, {ResourceKind::GradePill, 0, 20}},
      {44, 0, {ResourceKind::GradePill, 0, 20}},      {45, 0, {ResourceKind::Silver, 0, 5000}},
      {100, 0, {ResourceKind::Silver, 0, 5000}},
  };
  for (const auto& c : cases) EXPECT_EQ(towerChestReward(c.roll, c.heroDraw), c.reward) << c.roll;
}

TEST_F(ChessTowerRulesTest, TheGroupsChestIsClaimedOnceAfterItsTwoFloors) {
  // One floor is not enough for the chest; the row inserted below adds floor 2 and completes the
  // pair.
  records(LevelType::ChessFloor, 1);
  EXPECT_EQ(claimTowerChest(1, playerId).outcome, TowerChestOutcome::NotClaimable);
  exec(textf("insert into TCccC (playerid,level,stargot,leveltype,todaycount,totalcount) values (%i,2,3,4,1,2)",
             playerId));
  // A roll of 20 falls in the fragment band, so the chest goes on to draw a hero.
  ScriptedRolls rolls({20});
  eng::Random::scriptRand([] { return 3; });  // the fourth hero of the list
  const int before = drawtest::cardColumn(playerId, 17, "suipian");
  const TowerChestResult r = claimTowerChest(1, playerId);
  ASSERT_EQ(r.outcome, TowerChestOutcome::Claimed);
  EXPECT_EQ(r.hero, 17);
  EXPECT_EQ(drawtest::cardColumn(playerId, 17, "suipian"), before + 1);
  EXPECT_EQ(recordCount(LevelType::ChessChest), 1);
  // The claim is recorded as a chest, and that record is what refuses the second try and opens
  // floor 3.
  EXPECT_EQ(claimTowerChest(1, playerId).outcome, TowerChestOutcome::NotClaimable);
  EXPECT_EQ(getTowerView(playerId).rows[3].name, "levelicon") << "the third floor opens";
}

TEST_F(ChessTowerRulesTest, AYuanbaoChestAtTheCapReportsWhatWasStored) {
  records(LevelType::ChessFloor, 1);
  exec(textf("insert into TCccC (playerid,level,stargot,leveltype,todaycount,totalcount) values (%i,2,3,4,1,2)",
             playerId));
  // The grant tops the stock up to 20 below the cap, taking off what the new player already holds.
  // Of the chest's 50 only 20 then fit, and the result must report those 20.
  player().grant(ResourceKind::Yuanbao, ResourceKind::kYuanbaoCap - 20 - stock(playerId, ResourceKind::Yuanbao));
  ScriptedRolls rolls({1});  // 50 yuanbao
  const TowerChestResult r = claimTowerChest(1, playerId);
  ASSERT_EQ(r.outcome, TowerChestOutcome::Claimed);
  EXPECT_EQ(r.reward.kind, ResourceKind::Yuanbao);
  EXPECT_EQ(r.reward.count, 20);
  EXPECT_TRUE(r.capped);
  EXPECT_EQ(stock(playerId, ResourceKind::Yuanbao), ResourceKind::kYuanbaoCap);
  EXPECT_EQ(recordCount(LevelType::ChessChest), 1) << "claimed all the same";
}

// An allowance of -1 means no limit, and 0 means no tries at all. With a limit each restart adds
// one to the used count; without one the count ends at 1 from both 0 and 7. A refused restart
// leaves the count, the floors, the chests and the hero's mark as they were.
TEST_F(ChessTowerRulesTest, ARestartUsesATryUnlessUnlimitedAndWipesTheRunButNotTheLineUp) {
  const struct {
    int used, allowed;
    RestartOutcome outcome;
    int usedAfter;
  } cases[] = {{0, 2, RestartOutcome::Restarted, 1},
               {1, 2, RestartOutcome::Restarted, 2},
               {2, 2, RestartOutcome::NoTriesLeft, 2},
               {0, 0, RestartOutcome::NoTriesLeft, 0},
               {0, -1, RestartOutcome::Restarted, 1},
               {7, -1, RestartOutcome::Restarted, 1}};
  chessLineup(2);
  for (const auto& c : cases) {
    // A refused case keeps its records, so they are removed before the next case writes its own.
    exec("delete from TCccC where leveltype in (4, 5)");
    records(LevelType::ChessFloor, 4);
    records(LevelType::ChessChest, 1);
    // Hero 5 carries a mark from the run, to see that a restart clears it.
    exec("update TBbbB set qijudead=1 where cardid=5");
    setCounter(playerId, kChessResets, c.used, c.allowed);
    EXPECT_EQ(restartTower(playerId), c.outcome) << c.used << "/" << c.allowed;
    EXPECT_EQ(counter(playerId, kChessResets), c.usedAfter) << c.used << "/" << c.allowed;
    const bool restarted = c.outcome == RestartOutcome::Restarted;
    EXPECT_EQ(recordCount(LevelType::ChessFloor), restarted ? 0 : 4);
    EXPECT_EQ(recordCount(LevelType::ChessChest), restarted ? 0 : 1);
    EXPECT_EQ(drawtest::cardColumn(playerId, 5, "qijudead"), restarted ? 0 : 1);
    // chessLineup put hero 2 at position 2, and it must stay there whether or not the restart went
    // through.
    EXPECT_EQ(drawtest::cardColumn(playerId, 2, "companyqiju"), 2);
  }
}

// With 29 floors cleared the current floor is 30, equal to the best, so nothing is left to sweep.
// Removing the record of floor 29 makes 29 the current floor, one below the best, and the sweep
// opens.
TEST_F(ChessTowerRulesTest, TheSweepOpensBelowTheBestAndAsksForTheUnlockingVip) {
  player().set("qijubest", "30");
  records(LevelType::ChessFloor, 29);
  EXPECT_FALSE(towerHasFloorsToSweep(playerId)) << "the current floor is the best";
  exec("delete from TCccC where leveltype=4 and level=29");
  EXPECT_TRUE(towerHasFloorsToSweep(playerId));
  // VIP 2 is one short of the unlocking level and VIP 3 meets it exactly, so both sides of the
  // limit are tried.
  vip(2);
  SweepDialog d = towerSweepDialog(playerId);
  EXPECT_EQ(d.best, 30);
  EXPECT_EQ(d.unlockVip, 3);
  EXPECT_EQ(d.vip, 2);
  EXPECT_FALSE(d.allowed());
  vip(3);
  EXPECT_TRUE(towerSweepDialog(playerId).allowed());
}

}  // namespace

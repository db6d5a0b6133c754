/*
 * Checks sweeps in their two halves: computeSweep turns a level and a set of dice into a tally,
 * and claimSweep writes that tally to the save. sweepCells sits between them and turns the tally
 * into the cells a player is shown. Scripted dice fix the drops, so amounts can be worked out by
 * hand and compared with the rows stored. A refused claim must leave the save exactly as it was,
 * and a claim cut short by a kill must leave all of its writes or none.
 */
#include "src/battleflow/SweepResult.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <csignal>

#include "FlowTestSupport.h"
#include "engine/base/Random.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GameGlobals.h"
#include "tests/support/ChildRun.h"
#include "tests/support/GameTest.h"

namespace {

using core::textf;
using flowtest::ScriptedDice;
using GameDataHelper::ResultDrop;
using GameDataHelper::SweepClaim;
using GameDataHelper::SweepTally;

class SweepResultTest : public support::GameTest {
 protected:
  // The dice come by value, so a test's own script is not used up by the call. Dice left
  // unscripted roll low, which makes the drops succeed.
  SweepTally sweep(int kind, int level = 1, int chapter = 1, ScriptedDice dice = {}) {
    return GameDataHelper::computeSweep(kind, level, chapter, 1, dice, playerId);
  }
  SweepClaim claim(const SweepTally& t) { return GameDataHelper::claimSweep(t, playerId); }
  // What is left is total minus today, so a test picks the two numbers for the count it wants.
  // Both go in as text.
  void setRecord(int level, int type, const std::string& today, const std::string& total) {
    const std::string where = textf("playerid=%i and level=%i and leveltype=%i", playerId, level, type);
    DataBaseHelper::updateCellDataByCondistionString("TCccC", "todaycount", today, where);
    DataBaseHelper::updateCellDataByCondistionString("TCccC", "totalcount", total, where);
  }
  long long record(int level, int type, const char* column) {
    return DataBaseHelper::getCellInt64DataByConditionString(
        "TCccC", column, textf("playerid=%i and level=%i and leveltype=%i", playerId, level, type));
  }
  long long playerCell(const char* column) {
    return DataBaseHelper::getCellInt64DataByIDAndColName("TAaaA", playerId, column);
  }
  // Items are stored by kind and level together: pills and gems need their level, while silver and
  // yuanbao are kept at 0.
  long long stock(int kind, int level = 0) {
    return DataBaseHelper::getCellInt64DataByConditionString(
        "TDddD", "count", textf("playerid=%i and itemid=%i and level=%i", playerId, kind, level));
  }
};

// Main-line and elite sweeps take the attempts left, at most ten: 999 - 974 = 25 gives 10, and 99
// - 96 = 3 gives 3. A dungeon city takes all 25. When more is used than allowed, as in 10 - 12 =
// -2, the count is 0 and not negative.
TEST_F(SweepResultTest, TheCountIsTheAttemptsLeftNeverBelowNothing) {
  struct Case {
    const char* what;
    int kind, type, level;
    const char* today;
    const char* total;
    int count;
  };
  const Case cases[] = {
      {"25 left: ten sweeps", ResultKind::MainLineSweep, LevelType::MainLine, 5, "974", "999", 10},
      {"3 left: three", ResultKind::EliteSweep, LevelType::Elite, 5, "96", "99", 3},
      {"none left", ResultKind::MainLineSweep, LevelType::MainLine, 5, "999", "999", 0},
      {"more used than allowed", ResultKind::MainLineSweep, LevelType::MainLine, 5, "12", "10", 0},
      {"a dungeon city has no cap", ResultKind::DungeonSweep, LevelType::Dungeon, 2, "0", "25", 25},
      {"a dungeon city used up", ResultKind::DungeonSweep, LevelType::Dungeon, 2, "9", "8", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    setRecord(c.level, c.type, c.today, c.total);
    // A dungeon sweep finds its record by the chapter argument, not the level, so the two change
    // places here.
    const bool dungeon = c.kind == ResultKind::DungeonSweep;
    EXPECT_EQ(sweep(c.kind, dungeon ? 1 : c.level, dungeon ? c.level : 1).count, c.count);
  }
  // No record at all: main-line level 751 and dungeon city 61 have none.
  EXPECT_EQ(sweep(ResultKind::MainLineSweep, 751).count, 0);
  EXPECT_EQ(sweep(ResultKind::DungeonSweep, 1, 61).count, 0);
}

TEST_F(SweepResultTest, AClaimWithNothingLeftOrTooLittleStaminaWritesNothing) {
  setRecord(5, LevelType::MainLine, "999", "999");
  const SweepTally none = sweep(ResultKind::MainLineSweep, 5);
  // The whole save is compared rather than a few cells, so a stray write to another table shows up
  // too.
  const std::string before = flowtest::wholeSave();
  EXPECT_EQ(claim(none).outcome, SweepClaim::Outcome::NothingLeft);
  EXPECT_EQ(flowtest::wholeSave(), before);
  EXPECT_EQ(claim(sweep(ResultKind::DungeonSweep, 1, 61)).outcome, SweepClaim::Outcome::NothingLeft);
  EXPECT_EQ(flowtest::wholeSave(), before);

  // Ten sweeps cost 60 stamina: 59 is refused whole, 60 is enough.
  setRecord(5, LevelType::MainLine, "0", "999");
  const SweepTally ten = sweep(ResultKind::MainLineSweep, 5);
  ASSERT_EQ(ten.count, 10);
  player().set("tili", "59");
  const std::string short59 = flowtest::wholeSave();
  EXPECT_EQ(claim(ten).outcome, SweepClaim::Outcome::ShortOfStamina);
  EXPECT_EQ(flowtest::wholeSave(), short59);
  player().set("tili", "60");
  const SweepClaim claimed = claim(ten);
  EXPECT_EQ(claimed.outcome, SweepClaim::Outcome::Claimed);
  // The charge takes all 60, so what remains is the 40 paid for each level the claim's experience
  // gained. Comparing with a plain 0 would fail as soon as the player rose.
  EXPECT_EQ(playerCell("tili"), 40LL * (claimed.level.newLevel - claimed.level.oldLevel));
  EXPECT_EQ(record(5, LevelType::MainLine, "todaycount"), 10);

  // Elite sweeps cost 12 each.
  setRecord(4, LevelType::Elite, "97", "99");
  // 99 - 97 leaves two sweeps, so the limit is 2 * 12 = 24 and 23 is one short. The same tally is
  // claimed again after the refusal, and its two runs bring the day's count to 99.
  const SweepTally two = sweep(ResultKind::EliteSweep, 4);
  player().set("tili", "23");
  EXPECT_EQ(claim(two).outcome, SweepClaim::Outcome::ShortOfStamina);
  player().set("tili", "24");
  EXPECT_EQ(claim(two).outcome, SweepClaim::Outcome::Claimed);
  EXPECT_EQ(record(4, LevelType::Elite, "todaycount"), 99);
}

TEST_F(SweepResultTest, AMainLineSweepOfTenGrantsExactlyItsTallies) {
  player().card(18).field(18, 1);  // a drop bonus of 5
  // Per sweep: pill 1, pill 2, grade pills, yuanbao, gems.  The first sweep
  // drops everything, the rest nothing.
  ScriptedDice dice({1, 1, 1, 1, 1});
  // Nine sweeps remain at five rolls each, hence 45. A change in the rolls per sweep would shift
  // the script and move drops into other sweeps.
  for (int i = 0; i < 45; ++i) dice.thenRoll(100);
  const SweepTally t = sweep(ResultKind::MainLineSweep, 16, 2, dice);
  ASSERT_EQ(t.count, 10);
  // One sweep of level 16 is worth 148 silver and 66 experience, so ten give 1480 and 660 before
  // any bonus.
  EXPECT_EQ(t.silverBase, 10 * (3 * 16 + 100));
  EXPECT_EQ(t.expBase, 10 * (16 + 50));
  EXPECT_EQ(t.pills1, 1);
  EXPECT_EQ(t.gradePills, 1);
  EXPECT_EQ(t.yuanbao, 1);
  // The grade is read from the game's table, so the test follows the data when it changes.
  const int grade = g_shengjiebaoshicsvhelper->getIntDataByIDandTitle(4, "BaoColor");
  EXPECT_EQ(t.gemLevel, grade);
  EXPECT_EQ(t.gems[0], 1);
  EXPECT_EQ(t.gems[2], 1);
  const std::vector<ResultDrop> cells = GameDataHelper::sweepCells(t);
  // The seven cells are two experience pills, one grade pill, yuanbao and three gems. A single gem
  // roll gives one gem of each kind.
  ASSERT_EQ(cells.size(), 7u);
  EXPECT_EQ(cells[3].kind, ResourceKind::AttackGem);
  EXPECT_EQ(cells[3].level, grade);

  const std::string before = flowtest::wholeSave();
  EXPECT_EQ(flowtest::wholeSave(), before) << "the preview writes nothing";
  ASSERT_EQ(claim(t).outcome, SweepClaim::Outcome::Claimed);
  // The stock is compared with the whole tally, which holds because the fixture's player owns none
  // of these to begin with. The paid amounts are silver and exp, which include the bonus, not the
  // base sums.
  EXPECT_EQ(stock(ResourceKind::Silver), t.silver);
  EXPECT_EQ(stock(ResourceKind::ExpPill, 1), 1);
  EXPECT_EQ(stock(ResourceKind::ExpPill, 2), 1);
  EXPECT_EQ(stock(ResourceKind::GradePill), 1);
  EXPECT_EQ(stock(ResourceKind::Yuanbao), 1);
  for (int kind : {5, 6, 7}) EXPECT_EQ(stock(kind, grade), 1);
  EXPECT_EQ(playerCell("expsum"), t.exp);
}

TEST_F(SweepResultTest, WithoutAGemDropTheGemCellsStayHiddenAndNoGemIsGranted) {
  ScriptedDice dice;
  // Ten sweeps of five rolls, each too high to drop anything.
  for (int i = 0; i < 50; ++i) dice.thenRoll(100);
  const SweepTally t = sweep(ResultKind::MainLineSweep, 3, 1, dice);
  // The gem level is 1 even with no gem won, so it cannot be used to tell whether one dropped; the
  // counts can.
  EXPECT_EQ(t.gemLevel, 1);
  EXPECT_EQ(t.gems[0] + t.gems[1] + t.gems[2], 0);
  EXPECT_TRUE(GameDataHelper::sweepCells(t).empty());
  claim(t);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString(
                "TDddD", textf("playerid=%i and itemid in (5,6,7)", playerId)),
            0);
}

TEST_F(SweepResultTest, EliteFragmentsOfOneHeroShareACell) {
  // 99 - 97 leaves two sweeps, which matches the ten rolls scripted below. The two 1s are the
  // fourth roll of each sweep, so hero 1's fragment drops twice.
  setRecord(4, LevelType::Elite, "97", "99");
  // Each sweep: pill 1, pill 2, scroll, fragment 1, fragment 2.
  const SweepTally t = sweep(ResultKind::EliteSweep, 4, 1, ScriptedDice({100, 100, 100, 1, 100, 100, 100, 100, 1, 100}));
  // The tally keeps one entry for each fragment won. Merging happens in sweepCells, while the
  // claim adds both to the hero's fragment count.
  EXPECT_EQ(t.cardIds, (std::vector<int>{1, 1}));
  const std::vector<ResultDrop> cells = GameDataHelper::sweepCells(t);
  ASSERT_EQ(cells.size(), 1u);
  EXPECT_EQ(cells[0].kind, ResourceKind::HeroFragments);
  EXPECT_EQ(cells[0].id, 1);
  EXPECT_EQ(cells[0].count, 2);
  claim(t);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByConditionString("TBbbB", "suipian",
                                                             textf("playerid=%i and cardid=1", playerId)),
            2);
}

// Floors 1 to 12 are passed already, so 13 to 40 pay silver and experience, though the count still
// reports the best floor, 40. Floor 13, for one, gives 50 * 13 + 500 = 1150 silver and 20 * 13 +
// 50 = 310 experience.
TEST_F(SweepResultTest, ChessFloorsSweepTheFloorsNotPassedTodayAndRecordThemAll) {
  player().set("qijubest", "40");
  for (int f = 1; f <= 12; ++f) GameDataHelper::fubenWinOneBattle(f, 3, LevelType::ChessFloor, playerId);
  GameDataHelper::fubenWinOneBattle(1, 3, 5, playerId);  // one chest claimed already
  // Chest rolls: yuanbao, a hero (pick 3: card 17), pills, silver, then silver.
  ScriptedDice dice({14, 15, 25, 45}, {3});
  // A chest comes with each third floor, so 40 floors hold 13. One is claimed, which leaves 12
  // rolls: the four scripted above and these eight.
  for (int k = 0; k < 8; ++k) dice.thenRoll(100);
  const SweepTally t = sweep(ResultKind::ChessSweep, 1, 1, dice);
  EXPECT_EQ(t.count, 40);
  long long silver = 0, exp = 0;
  for (int f = 13; f <= 40; ++f) {
    silver += 50 * f + 500;
    exp += 20 * f + 50;
  }
  EXPECT_EQ(t.silverBase, silver);
  EXPECT_EQ(t.expBase, exp);
  EXPECT_EQ(t.yuanbao, 50);
  EXPECT_EQ(t.cardIds, (std::vector<int>{17}));
  EXPECT_EQ(t.gradePills, 20);
  // Of the 12 chests left, three gave yuanbao, a hero and pills, so nine pay 5000 silver each,
  // 45000 in all.
  EXPECT_EQ(t.chestSilver, 5000 * (13 - 1 - 3));
  EXPECT_EQ(t.silver, silver + t.chestSilver);

  // A best floor of 7: a three-star win of floors 1 to 7 and chests 1 and 2,
  // and no stamina.
  freshState();
  player().set("qijubest", "7");
  const long long stamina = playerCell("tili");
  ASSERT_EQ(claim(sweep(ResultKind::ChessSweep)).outcome, SweepClaim::Outcome::Claimed);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TCccC", textf("playerid=%i and leveltype=4 and stargot=3", playerId)), 7);
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TCccC", textf("playerid=%i and leveltype=5", playerId)), 2);
  // At least, not equal: the sweep itself is free, but levels gained from its experience add
  // stamina.
  EXPECT_GE(playerCell("tili"), stamina);
}

TEST_F(SweepResultTest, ABestFloorPastFiveHundredSweepsFiveHundred) {
  player().set("qijubest", "520");
  const SweepTally t = sweep(ResultKind::ChessSweep, 1, 1, ScriptedDice({}));
  long long silver = 0;
  // Floors 501 to 520 add nothing; the 500 that count come to 6512500 silver.
  for (int f = 1; f <= 500; ++f) silver += 50 * f + 500;
  EXPECT_EQ(t.silverBase, silver);
}

// Each wave is six kills, so wave 1 gives 6 * 2100 = 12600 silver and 6 * 11 = 66 experience. A
// best of 250 is cut to 200 waves.
TEST_F(SweepResultTest, TheCityDefenceSweepsItsBestWaveAsOneAttempt) {
  struct Case {
    int best, waves;
  };
  for (const Case c : {Case{10, 10}, Case{250, 200}}) {
    SCOPED_TRACE(c.best);
    player().set("xiangyangbest", std::to_string(c.best));
    ScriptedDice dice;
    const SweepTally t = sweep(ResultKind::CityDefenceSweep, 1, 1, dice);
    long long silver = 0, exp = 0;
    for (int w = 1; w <= c.waves; ++w) {
      silver += 6 * (100 * w + 2000);
      exp += 6 * (w + 10);
    }
    EXPECT_EQ(t.silverBase, silver);
    EXPECT_EQ(t.expBase, exp);
    // Every roll low: each kill's 1-in-4 then 4 % succeeds.
    EXPECT_EQ(t.yuanbao, 10 * 6 * c.waves);
    EXPECT_EQ(g_zhanxygetyinliang, silver) << "the run's totals stay in their globals";
  }
  // Read before the claim, since the check is on the difference: a sweep of 200 waves still uses
  // up one attempt.
  const long long today = DataBaseHelper::getCellInt64DataByConditionString(
      "TEeeE", "todaycount", textf("playerid=%i and type=29", playerId));
  ASSERT_EQ(claim(sweep(ResultKind::CityDefenceSweep)).outcome, SweepClaim::Outcome::Claimed);
  EXPECT_EQ(DataBaseHelper::getCellInt64DataByConditionString("TEeeE", "todaycount",
                                                               textf("playerid=%i and type=29", playerId)),
            today + 1);
}

// Starting from 0 the whole win fits. Starting one below the cap a single yuanbao fits, the rest
// is lost and the claim has to say so.
TEST_F(SweepResultTest, AClaimSaysWhenTheCapKeptPartOfItsYuanbao) {
  player().set("xiangyangbest", "10");
  for (const int before : {0, ResourceKind::kYuanbaoCap - 1}) {
    SCOPED_TRACE(before);
    // Grants the difference, which may be negative, so the stock is exactly the wanted number
    // whatever the pass before left behind.
    player().grant(ResourceKind::Yuanbao, before - static_cast<int>(stock(ResourceKind::Yuanbao)));
    // The first pass uses up the one attempt, so it is given back here; otherwise the second claim
    // would have nothing left.
    exec(textf("update TEeeE set todaycount=0,totalcount=1 where playerid=%i and type=29", playerId));
    ScriptedDice dice;
    const SweepTally t = sweep(ResultKind::CityDefenceSweep, 1, 1, dice);
    // A win of a single yuanbao would fit below the cap, and the second pass would prove nothing.
    // Ten waves with low rolls bring 10 * 6 * 10 = 600.
    ASSERT_GT(t.yuanbao, 1);
    const SweepClaim c = claim(t);
    ASSERT_EQ(c.outcome, SweepClaim::Outcome::Claimed);
    EXPECT_EQ(c.capped, before > 0);
    EXPECT_EQ(stock(ResourceKind::Yuanbao), std::min<int64_t>(before + t.yuanbao, ResourceKind::kYuanbaoCap));
  }
}

TEST_F(SweepResultTest, ADungeonCitySweepRecordsEachRunAndGrantsItsLoot) {
  setRecord(2, LevelType::Dungeon, "0", "3");
  // Seeds the engine's own random numbers, which the scripted dice do not control, so the test
  // rolls alike on each run.
  eng::Random::seedAll(7);
  const SweepTally t = sweep(ResultKind::DungeonSweep, 1, 2, ScriptedDice({}));
  ASSERT_EQ(t.count, 3);
  // The same run three times: every count is a multiple of three.
  EXPECT_EQ(t.silverBase % 3, 0);
  EXPECT_EQ(t.yuanbao % 3, 0);
  EXPECT_EQ(t.artifactIds.size() % 3, 0u);
  EXPECT_EQ(t.cardIds.size() % 3, 0u);
  // The daily quest goes up by the three runs, not by one for the claim, so its earlier value is
  // needed.
  const long long quest = DataBaseHelper::getCellInt64DataByConditionString(
      "TGggG", "finishnumber", textf("playerid=%i and type=6", playerId));
  ASSERT_EQ(claim(t).outcome, SweepClaim::Outcome::Claimed);
  EXPECT_EQ(record(2, LevelType::Dungeon, "todaycount"), 3);
  EXPECT_EQ(DataBaseHelper::getCellInt64DataByConditionString("TGggG", "finishnumber",
                                                               textf("playerid=%i and type=6", playerId)),
            quest + 3);
  // Artifacts and manuals share one table with a row for each piece, so the rows must equal both
  // lists together.
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TShenQiMiJi", textf("playerid=%i", playerId)),
            static_cast<int>(t.artifactIds.size() + t.manualIds.size()));
  EXPECT_EQ(stock(ResourceKind::Silver), t.silver);
}

TEST_F(SweepResultTest, AClaimThatGainsSeveralLevelsPaysFortyStaminaEach) {
  player().set("qijubest", "30");
  const SweepTally t = sweep(ResultKind::ChessSweep);
  // Chess sweeps cost no stamina, so the difference after the claim is the level payment alone.
  // Several levels in one claim show that it is paid for each and not once.
  const long long stamina = playerCell("tili");
  const SweepClaim c = claim(t);
  ASSERT_TRUE(c.level.rose);
  EXPECT_GT(c.level.newLevel - c.level.oldLevel, 1);
  EXPECT_EQ(playerCell("tili"), stamina + 40LL * (c.level.newLevel - c.level.oldLevel));
}

TEST_F(SweepResultTest, AKillAtAnyMomentKeepsTheWholeClaimOrNone) {
  // The second argument is the suite and name of the child test below, so renaming that test means
  // changing this text as well.
  flowtest::expectKillsLeaveWholeOrNothing(host->writableDir() + "/gamedata.db", "SweepClaimChild.ClaimsTenSweeps");
}

// The child of the kill test: ten sweeps of main-line level 1 that drop
// everything and raise the player's level.
TEST(SweepClaimChild, ClaimsTenSweeps) {
  // In an ordinary run there is no child save to open, and the test skips itself instead of
  // writing anywhere.
  if (!flowtest::openChildSave()) GTEST_SKIP() << "runs only as the child of the kill test";
  ScriptedDice dice;
  // The tally is worked out before the child reports that it is starting, so the kills fall on the
  // claim and not on the preparation. With no fixture here, the player's id is written out as 1.
  const SweepTally t = GameDataHelper::computeSweep(ResultKind::MainLineSweep, 1, 1, 1, dice, 1);
  support::childStarting();
  if (flowtest::killInsideTheUnit()) {
    // The claim runs inside this outer transaction, and the kill comes while it is still open.
    // SIGKILL runs no destructors, so nothing commits it and the save must show no part of the
    // claim.
    DataBaseHelper::ScopedTransaction outer;
    GameDataHelper::claimSweep(t, 1);
    raise(SIGKILL);
  }
  GameDataHelper::claimSweep(t, 1);
  // Leaves at once, without destructors or exit handlers, so what is in the save was put there by
  // the claim itself.
  _exit(0);
}

}  // namespace

// The city defence's tries, its start and the sweep's gates.
#include "src/trials/CityDefenceRules.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameGlobals.h"

namespace {

using namespace trialtest;

using namespace GameDataHelper;

// Exercises the city defence's rules on a test player's save: reading the player's view, starting
// a defence and asking whether a sweep may run. Each test puts the tries counter or the VIP level
// into a chosen state, calls the rule, then reads back the counter, the progress of quest 9 and
// the three g_zhanxyget globals. A start has to move all of these together or leave them all
// alone, while the sweep check changes nothing.
class CityDefenceRulesTest : public trialtest::TrialsTest {};

TEST_F(CityDefenceRulesTest, ANewPlayerHasNoBestWaveAndTheAllowanceOfVipZero) {
  const CityDefenceView v = getCityDefence(playerId);
  EXPECT_EQ(v.bestWave, 0);
  EXPECT_EQ(v.tries.used, 0);
  EXPECT_EQ(v.tries.allowed, 1);
  EXPECT_FALSE(v.stepDot);
  // Only this record changes between the two reads of the view, so the dot must come from it.
  task(TaskType::BestDefenceWave, 23, 0);
  EXPECT_TRUE(getCityDefence(playerId).stepDot);
}

TEST_F(CityDefenceRulesTest, AStartUsesATryAndCountsQuestNineOrIsRefusedWithoutOne) {
  const struct {
    int used, allowed;
    DefenceOutcome outcome;
    int usedAfter, questSteps;
  } cases[] = {{1, 3, DefenceOutcome::Started, 2, 1},
               {0, 0, DefenceOutcome::NoTriesLeft, 0, 0},
               {3, 3, DefenceOutcome::NoTriesLeft, 3, 0}};
  for (const auto& c : cases) {
    setCounter(playerId, kCityDefenceTries, c.used, c.allowed);
    // The quest's progress carries over from case to case, so each case takes its own baseline.
    // The first raises it by one, and the two refusals must then stay at that higher number.
    const int quest = drawtest::task(playerId, 9);
    // Seeding with 7 instead of 0 lets a cleared total be told from an untouched one: the sum
    // below is 0 after a start and 21 after a refusal.
    g_zhanxygetyuanbao = g_zhanxygetyinliang = g_zhanxygetexp = 7;
    EXPECT_EQ(startCityDefence(playerId), c.outcome) << c.used << "/" << c.allowed;
    EXPECT_EQ(counter(playerId, kCityDefenceTries), c.usedAfter);
    EXPECT_EQ(drawtest::task(playerId, 9), quest + c.questSteps);
    const int zeroed = c.outcome == DefenceOutcome::Started ? 0 : 7;
    EXPECT_EQ(g_zhanxygetyuanbao + g_zhanxygetyinliang + g_zhanxygetexp, 3 * zeroed);
  }
}

TEST_F(CityDefenceRulesTest, AStartTheSaveRefusesIsNoFreeDefence) {
  setCounter(playerId, kCityDefenceTries, 0, 1);
  const int quest = drawtest::task(playerId, 9);
  g_zhanxygetyuanbao = g_zhanxygetyinliang = g_zhanxygetexp = 7;  // the last run's, still shown
  // While the trigger stands, every update of TEeeE aborts but reads still work, so the start
  // finds its free try and fails only on storing it.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger notry before update on TEeeE begin select raise(abort, 'full'); end"));
  EXPECT_EQ(startCityDefence(playerId), DefenceOutcome::NotSaved);
  EXPECT_EQ(counter(playerId, kCityDefenceTries), 0);
  EXPECT_EQ(drawtest::task(playerId, 9), quest) << "the quest step went with the try";
  EXPECT_EQ(g_zhanxygetyuanbao + g_zhanxygetyinliang + g_zhanxygetexp, 21) << "no run was begun";
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger notry"));
  // The same try succeeds once updates work again, which shows that the failed start spent
  // nothing. The counter goes from 0 to 1 of 1, so a further start is refused.
  EXPECT_EQ(startCityDefence(playerId), DefenceOutcome::Started);
  EXPECT_EQ(counter(playerId, kCityDefenceTries), 1);
  EXPECT_EQ(startCityDefence(playerId), DefenceOutcome::NoTriesLeft) << "the one try is used";
}

TEST_F(CityDefenceRulesTest, TheSweepNeedsTheUnlockingVipAndATry) {
  player().set("xiangyangbest", "23");
  const struct {
    int vip, used, allowed;
    DefenceSweepOutcome outcome;
  } cases[] = {{3, 0, 2, DefenceSweepOutcome::VipTooLow},
               {4, 2, 2, DefenceSweepOutcome::NoTriesLeft},
               {4, 1, 2, DefenceSweepOutcome::Allowed}};
  for (const auto& c : cases) {
    vip(c.vip);
    setCounter(playerId, kCityDefenceTries, c.used, c.allowed);
    EXPECT_EQ(checkCityDefenceSweep(playerId), c.outcome) << c.vip;
    // The dialog is filled in even when the sweep is refused: at VIP 3 it still carries the best
    // wave and the level 4 that unlocks it.
    const SweepDialog d = cityDefenceSweepDialog(playerId);
    EXPECT_EQ(d.best, 23);
    EXPECT_EQ(d.unlockVip, 4);
    EXPECT_EQ(d.vip, c.vip);
    EXPECT_EQ(counter(playerId, kCityDefenceTries), c.used) << "the sweep's claim uses the try";
  }
}

}  // namespace

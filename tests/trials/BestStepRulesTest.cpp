// The best-record rewards of the tower and the city defence: five steps
// above the last claimed, any reached one claimable, the lower ones gone.
#include "src/trials/BestStepRules.h"

#include <gtest/gtest.h>

#include "TrialsTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/trials/ChessTowerRules.h"
#include "src/trials/CityDefenceRules.h"

namespace {

using namespace trialtest;

using namespace GameDataHelper;

class BestStepRulesTest : public trialtest::TrialsTest {};

// A step pays its number times the mode's rate, plus 100: step 5 gives 110 in the tower at 2 a
// step and 105 in the defence at 1. The last number of a case is how many of its five rows the
// record has reached, so a best of 12 reaches 5 and 10.
TEST_F(BestStepRulesTest, StepsLieEveryFiveAboveTheLastClaimedAndPayByTheirMode) {
  const struct {
    int taskType, perStep, best, claimed;
    std::vector<int> steps, yuanbao;
    int reachable;
  } cases[] = {
      {TaskType::BestChessFloor, kTowerStepYuanbao, 12, 0, {5, 10, 15, 20, 25}, {110, 120, 130, 140, 150}, 2},
      {TaskType::BestDefenceWave, kDefenceStepYuanbao, 0, 0, {5, 10, 15, 20, 25}, {105, 110, 115, 120, 125}, 0},
      {TaskType::BestDefenceWave, kDefenceStepYuanbao, 23, 10, {15, 20, 25, 30, 35}, {115, 120, 125, 130, 135}, 2},
      // a record on a step reaches it
      {TaskType::BestChessFloor, kTowerStepYuanbao, 15, 0, {5, 10, 15, 20, 25}, {110, 120, 130, 140, 150}, 3},
      {TaskType::BestDefenceWave, kDefenceStepYuanbao, 20, 10, {15, 20, 25, 30, 35}, {115, 120, 125, 130, 135}, 2},
  };
  for (const auto& c : cases) {
    // Each case writes its own record and last claimed step before reading, so the cases that
    // share a task type do not lean on each other.
    task(c.taskType, c.best, c.claimed);
    const std::vector<StepRow> rows = bestStepRows(c.taskType, c.perStep, playerId);
    ASSERT_EQ(rows.size(), 5u);
    int reachable = 0;
    for (size_t i = 0; i < rows.size(); ++i) {
      EXPECT_EQ(rows[i].step, c.steps[i]) << c.taskType << " row " << i;
      EXPECT_EQ(rows[i].yuanbao, c.yuanbao[i]) << c.taskType << " row " << i;
      // A claimable row adds 1, a row out of reach adds 0.
      reachable += rows[i].claimable;
    }
    EXPECT_EQ(reachable, c.reachable) << c.taskType;
  }
}

// The record is 23 with nothing claimed, so 25 is out of reach while 5, 10, 15 and 20 are open.
// Claiming 10 passes over 5 for good.
TEST_F(BestStepRulesTest, ClaimingAHigherStepPaysItAndDropsTheLowerOnes) {
  for (const auto& mode : {std::pair{TaskType::BestChessFloor, kTowerStepYuanbao},
                           std::pair{TaskType::BestDefenceWave, kDefenceStepYuanbao}}) {
    task(mode.first, 23, 0);
    const int yuanbao = held(ResourceKind::Yuanbao);
    // The balance was read before this refused claim, so the check after the good claim also shows
    // that the refusal paid nothing.
    EXPECT_EQ(claimBestStep(mode.first, mode.second, 25, playerId).outcome, StepOutcome::NotReached);
    const StepResult r = claimBestStep(mode.first, mode.second, 10, playerId);
    ASSERT_EQ(r.outcome, StepOutcome::Claimed);
    // Step 10 pays 120 in the tower and 110 in the defence.
    EXPECT_EQ(r.yuanbao, mode.second * 10 + 100);
    EXPECT_EQ(held(ResourceKind::Yuanbao), yuanbao + r.yuanbao);
    // Both columns of the task move to the claimed step, and the rows are then counted from there,
    // which is why the first one left is 15.
    EXPECT_EQ(taskInt(mode.first, "bonusnumber"), 10);
    EXPECT_EQ(taskInt(mode.first, "targetnumber"), 10);
    EXPECT_EQ(claimBestStep(mode.first, mode.second, 5, playerId).outcome, StepOutcome::NotReached)
        << "a step below the claimed one is gone";
    EXPECT_EQ(claimBestStep(mode.first, mode.second, 10, playerId).outcome, StepOutcome::NotReached)
        << "the claimed step itself is gone too";
    EXPECT_EQ(held(ResourceKind::Yuanbao), yuanbao + r.yuanbao) << "paid once";
    EXPECT_EQ(bestStepRows(mode.first, mode.second, playerId).front().step, 15);
  }
}

// Paying and marking the step must succeed or fail together. If the payment stayed when the mark
// was refused, the same step could be claimed again for a second payment.
TEST_F(BestStepRulesTest, AClaimTheSaveRefusesPaysNothingAndStaysClaimable) {
  task(TaskType::BestChessFloor, 12, 0);
  const int yuanbao = held(ResourceKind::Yuanbao);
  // The trigger aborts updates of this one table, so the claim fails at its own record while other
  // tables still accept writes.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger nostep before update on TGggG begin select raise(abort, 'full'); end"));
  const StepResult refused = claimBestStep(TaskType::BestChessFloor, kTowerStepYuanbao, 10, playerId);
  EXPECT_EQ(refused.outcome, StepOutcome::NotSaved);
  EXPECT_EQ(refused.yuanbao, 0);
  EXPECT_EQ(held(ResourceKind::Yuanbao), yuanbao);
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger nostep"));
  // The same claim now goes through, so the refusal left no trace that blocks a later try.
  EXPECT_EQ(claimBestStep(TaskType::BestChessFloor, kTowerStepYuanbao, 10, playerId).outcome, StepOutcome::Claimed);
}

}  // namespace

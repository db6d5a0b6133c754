/*
 * Lists the next five yuanbao steps after the last claimed one and pays them out, both from the
 * same stored progress.
 */
#include "src/trials/BestStepRules.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/trials/TrialData.h"

namespace GameDataHelper {

std::vector<StepRow> bestStepRows(int taskType, int perStep, int playerId) {
  const trials::BestSteps s = trials::bestSteps(taskType, playerId);
  std::vector<StepRow> rows;
  for (int k = 1; k <= 5; ++k) {
    // With 10 claimed and perStep 20, k = 1 gives step 15, worth 400.
    const int d = 5 * k + s.claimed;
    rows.push_back({d, perStep * d + 100, s.finish >= d});
  }
  return rows;
}

StepResult claimBestStep(int taskType, int perStep, int step, int playerId) {
  const trials::BestSteps s = trials::bestSteps(taskType, playerId);
  // Refusing steps up to the claimed one keeps a repeated claim from paying twice.
  if (s.finish < step || step <= s.claimed) return {StepOutcome::NotReached, 0};
  const int worth = perStep * step + 100;
  // One transaction holds the grant and the claimed mark, so neither is stored alone.
  DataBaseHelper::ScopedTransaction tx;
  const StoredGrant stored = grantCounted(ResourceKind::Yuanbao, 0, worth, playerId);
  trials::setClaimedStep(taskType, step, playerId);
  if (!tx.commit()) return {StepOutcome::NotSaved, 0};
  return {StepOutcome::Claimed, stored.count, stored.capped};
}

}  // namespace GameDataHelper

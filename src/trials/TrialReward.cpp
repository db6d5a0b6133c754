/*
 * Turns reward lines into string-valued records for the reward pop-up, in the same order; an empty
 * list gives no records.
 */
#include "src/trials/TrialReward.h"

#include "src/core/TextFormat.h"

namespace GameDataHelper {

eng::ValueMapList rewardRecords(const std::vector<TrialReward>& rewards) {
  eng::ValueMapList records;
  for (const TrialReward& r : rewards)
    records.push_back({{"itemid", core::textf("%i", r.kind)},
                       {"level", core::textf("%i", r.level)},
                       {"count", core::textf("%i", r.count)}});
  return records;
}

}  // namespace GameDataHelper

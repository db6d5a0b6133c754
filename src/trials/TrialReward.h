#pragma once

#include <vector>

#include "engine/base/Value.h"

namespace GameDataHelper {

// One line of a reward pop-up: a ResourceKind, its level and the count.
struct TrialReward {
  int kind = 0;
  int level = 0;
  int count = 0;
  bool operator==(const TrialReward&) const = default;
};

// The records the reward pop-up takes (keys itemid, level, count).
eng::ValueMapList rewardRecords(const std::vector<TrialReward>& rewards);

}  // namespace GameDataHelper

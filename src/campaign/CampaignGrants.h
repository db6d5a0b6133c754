#pragma once

#include <vector>

#include "engine/base/Value.h"
#include "src/campaign/CampaignRules.h"

namespace campaign {

// A chest's grants as the reward pop-up's records (itemid, level, count).
inline eng::ValueMapList bonusRecords(const std::vector<GameDataHelper::Grant>& grants) {
  eng::ValueMapList out;
  for (const GameDataHelper::Grant& g : grants)
    out.push_back({{"itemid", std::to_string(g.kind)}, {"level", std::to_string(g.level)},
                   {"count", std::to_string(g.count)}});
  return out;
}

}  // namespace campaign

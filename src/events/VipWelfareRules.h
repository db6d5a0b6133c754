#pragma once

#include <vector>

#include "src/events/EventRows.h"

// VIP welfare: one daily gift for each VIP level 0 to 10 (silver, grade-up
// pills or a hero's fragments, yuanbao, universal fragments from
// "VIPLiBaoConfig.csv"); every level up to the player's own is claimable
// once a day, and each claim counts one step of daily quest 7.
namespace GameDataHelper {

inline constexpr int kVipWelfareRows = 11;

enum class VipWelfareState { AboveVipLevel, Claimable, Claimed };
struct VipWelfareRow {
  int vipLevel = 0;
  int silverWan = 0;   // silver in units of 10000
  int gradePills = 0;  // rows without a hero
  int heroCardId = 0;  // VIP 5 and VIP 10: ten fragments of this hero instead of the pills
  int yuanbao = 0;
  int fragments = 0;   // universal fragments
  VipWelfareState state = VipWelfareState::AboveVipLevel;
};
struct VipWelfare {
  int vipLevel = 0;
  std::vector<VipWelfareRow> rows;
};
VipWelfare getVipWelfare(int playerId);

enum class VipWelfareClaim { Claimed, AlreadyClaimed, AboveVipLevel, NotSaved };
struct VipWelfareResult {
  VipWelfareClaim outcome = VipWelfareClaim::Claimed;
  std::vector<EventReward> rewards;  // as stored: silver, pills or fragments, then yuanbao and fragments when any
  bool capped = false;               // the yuanbao cap kept part of the yuanbao
};
// Claims row `vipLevel`: the counter, the grants and the quest as one unit.
VipWelfareResult claimVipWelfare(int vipLevel, int playerId);

}  // namespace GameDataHelper

#pragma once

#include <vector>

#include "src/events/EventRows.h"

// The membership daily allowance: each of the three permanent tiers the
// player holds (independently of the others) pays yuanbao, silver, VIP
// experience and, for tiers 1 and 2, a hero's fragments once a day.
namespace GameDataHelper {

inline constexpr int kMembershipTiers = 3;

struct MembershipTierRow {
  int tier = 0;  // 1 "至尊", 2 "超级", 3 "普通"
  int held = 0;  // the inventory count of the tier
  bool claimedToday = false;
  int heroCardId = 0;                  // tiers 1 and 2
  std::vector<EventReward> allowance;  // yuanbao, silver, VIP experience, then the fragments
  bool claimable() const { return held >= 1 && !claimedToday; }
};
// The allowance of tier 1 to 3 (the same every day).
MembershipTierRow membershipAllowance(int tier);
std::vector<MembershipTierRow> getMembership(int playerId);

enum class MembershipClaim { Claimed, NotHeld, AlreadyClaimed, NotSaved };
struct MembershipResult {
  MembershipClaim outcome = MembershipClaim::Claimed;
  std::vector<EventReward> rewards;  // as stored: yuanbao the cap kept whole is left out
  bool capped = false;               // the cap kept part of the yuanbao
};
// The grants and the day's counter as one unit.
MembershipResult claimMembership(int tier, int playerId);

}  // namespace GameDataHelper

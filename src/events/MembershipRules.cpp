/*
 * Works out what each membership tier pays and whether the player can still take it today, and
 * pays it out. A fixed table gives the amounts, the inventory tells which tiers are held, and one
 * activity counter per tier records the claim. Listing and claiming both build on
 * membershipAllowance, so the page shows the same amounts that are requested from grantAll.
 */
#include "src/events/MembershipRules.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"

namespace GameDataHelper {

namespace {

constexpr int kTierCounterFirst = 24;  // ActivityType of tier 1; tier n is 23 + n
constexpr int kHeroFragments = 10;

// A heroCardId of 0 means the tier pays no fragments.
struct TierAllowance {
  int yuanbao, silver, vipExp, heroCardId;
};
// clang-format off
const TierAllowance kTiers[kMembershipTiers] = {
    // yuanbao  silver    VIP exp  hero
    {8000,      8000000,  200,     68},
    {3000,      3000000,  80,      60},
    {500,       500000,   30,      0},
};
// clang-format on

int tierKind(int tier) { return ResourceKind::MembershipMonth + tier - 1; }
int tierCounter(int tier) { return kTierCounterFirst + tier - 1; }

}  // namespace

// A tier out of range returns before the table is indexed, with an empty allowance.
MembershipTierRow membershipAllowance(int tier) {
  MembershipTierRow row;
  row.tier = tier;
  if (tier < 1 || tier > kMembershipTiers) return row;
  const TierAllowance& a = kTiers[tier - 1];
  row.heroCardId = a.heroCardId;
  row.allowance = {{ResourceKind::Yuanbao, 0, a.yuanbao},
                   {ResourceKind::Silver, 0, a.silver},
                   {ResourceKind::VipExp, 0, a.vipExp}};
  // The card id travels in the level field, the fragment count in the count field: tier 1 gives
  // level 68, count 10.
  if (a.heroCardId) row.allowance.push_back({ResourceKind::HeroFragments, a.heroCardId, kHeroFragments});
  return row;
}

std::vector<MembershipTierRow> getMembership(int playerId) {
  std::vector<MembershipTierRow> rows;
  for (int tier = 1; tier <= kMembershipTiers; ++tier) {
    MembershipTierRow row = membershipAllowance(tier);
    row.held = static_cast<int>(events::held(tierKind(tier), playerId));
    row.claimedToday = events::counterRow(tierCounter(tier), playerId).usedUp();
    rows.push_back(row);
  }
  return rows;
}

MembershipResult claimMembership(int tier, int playerId) {
  // The range is tested first, so held is not asked about a kind outside the three tiers.
  if (tier < 1 || tier > kMembershipTiers || events::held(tierKind(tier), playerId) < 1)
    return {MembershipClaim::NotHeld, {}};
  const events::CounterRow c = events::counterRow(tierCounter(tier), playerId);
  if (c.usedUp()) return {MembershipClaim::AlreadyClaimed, {}};
  // Opened after the refusals, so a refused claim grants nothing and leaves the counter alone.
  DataBaseHelper::ScopedTransaction tx;
  const events::Granted g = events::grantAll(membershipAllowance(tier).allowance, playerId);
  events::setCounterUsed(tierCounter(tier), c.used + 1, playerId);
  if (!tx.commit()) return {MembershipClaim::NotSaved, {}};
  return {MembershipClaim::Claimed, g.rewards, g.capped};
}

}  // namespace GameDataHelper

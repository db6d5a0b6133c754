/*
 * Builds the VIP gift rows for display and pays one of them out. Both paths take the amounts from
 * giftRow and the state from stateOf, so the page and the claim follow the same rules. A claim
 * checks the state first, gathers the gifts, then records the use, the grants and the quest step
 * in one transaction.
 */
#include "src/events/VipWelfareRules.h"

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

namespace GameDataHelper {

namespace {

constexpr const char* kGiftTable = "VIPLiBaoConfig.csv";
// The eleven rows take the consecutive counters 9 to 19, so none of these may serve another
// activity.
constexpr int kWelfareCounterFirst = 9;  // ActivityType of the VIP 0 row; VIP r is 9 + r
constexpr int kWelfareQuest = 7;
constexpr int kHeroFragments = 10;

int heroOfRow(int vipLevel) {
  if (vipLevel == 5) return 70;
  return vipLevel == 10 ? 74 : 0;
}

// Table ids start at 1 while VIP levels start at 0: VIP 0 reads id 1 and VIP 10 reads id 11.
VipWelfareRow giftRow(const CSVHelper& table, int vipLevel) {
  VipWelfareRow row;
  row.vipLevel = vipLevel;
  row.silverWan = table.getIntDataByIDandTitle(vipLevel + 1, "Yinliang");
  row.gradePills = table.getIntDataByIDandTitle(vipLevel + 1, "Shengjiedan");
  row.yuanbao = table.getIntDataByIDandTitle(vipLevel + 1, "YuanBao");
  row.fragments = table.getIntDataByIDandTitle(vipLevel + 1, "SuiPian");
  row.heroCardId = heroOfRow(vipLevel);
  return row;
}

bool openGifts(CSVHelper& table) {
  if (table.openAndResolveFile(kGiftTable) && table.getRowLength() > kVipWelfareRows) return true;
  eng::logTagged(eng::LogLevel::Error, "events", "%s is missing or short; the welfare gifts read as 0", kGiftTable);
  return false;
}

VipWelfareState stateOf(int vipLevel, int playerVip, int playerId) {
  // Tested first, so a level out of reach reports AboveVipLevel whatever its counter holds.
  if (vipLevel > playerVip) return VipWelfareState::AboveVipLevel;
  const events::CounterRow c = events::counterRow(kWelfareCounterFirst + vipLevel, playerId);
  return c.usedUp() ? VipWelfareState::Claimed : VipWelfareState::Claimable;
}

}  // namespace

VipWelfare getVipWelfare(int playerId) {
  CSVHelper table;
  openGifts(table);
  VipWelfare w;
  w.vipLevel = rules::sql::vipLevel(playerId);
  for (int r = 0; r < kVipWelfareRows; ++r) {
    VipWelfareRow row = giftRow(table, r);
    row.state = stateOf(r, w.vipLevel, playerId);
    w.rows.push_back(row);
  }
  return w;
}

VipWelfareResult claimVipWelfare(int vipLevel, int playerId) {
  // Checked before a counter is looked up: level -1 would otherwise read counter 8, which belongs
  // to no welfare row.
  if (vipLevel < 0 || vipLevel >= kVipWelfareRows) return {VipWelfareClaim::AboveVipLevel, {}};
  switch (stateOf(vipLevel, rules::sql::vipLevel(playerId), playerId)) {
    case VipWelfareState::AboveVipLevel: return {VipWelfareClaim::AboveVipLevel, {}};
    case VipWelfareState::Claimed: return {VipWelfareClaim::AlreadyClaimed, {}};
    case VipWelfareState::Claimable: break;
  }
  CSVHelper table;
  openGifts(table);
  const VipWelfareRow row = giftRow(table, vipLevel);
  std::vector<EventReward> gifts;
  // The table holds silver in ten-thousands, so a silverWan of 5 grants 50000.
  gifts.push_back({ResourceKind::Silver, 0, row.silverWan * 10000});
  if (row.heroCardId) {
    gifts.push_back({ResourceKind::HeroFragments, row.heroCardId, kHeroFragments});
  } else {
    gifts.push_back({ResourceKind::GradePill, 0, row.gradePills});
  }
  if (row.yuanbao > 0) gifts.push_back({ResourceKind::Yuanbao, 0, row.yuanbao});
  if (row.fragments > 0) gifts.push_back({ResourceKind::UniversalFragment, 0, row.fragments});

  const events::CounterRow c = events::counterRow(kWelfareCounterFirst + vipLevel, playerId);
  DataBaseHelper::ScopedTransaction tx;
  events::setCounterUsed(kWelfareCounterFirst + vipLevel, c.used + 1, playerId);
  const events::Granted g = events::grantAll(gifts, playerId);
  addOneTimeForMeiRiRenWu(kWelfareQuest, playerId);
  // Rewards are reported only after the commit succeeds; on failure the result carries none, so
  // nothing is shown as received.
  if (!tx.commit()) return {VipWelfareClaim::NotSaved, {}};
  return {VipWelfareClaim::Claimed, g.rewards, g.capped};
}

}  // namespace GameDataHelper

/*
 * Keeps the gift's state in the player's NewcomerGift task row, where bonus counts claims and
 * finish sets how many are allowed. A claim raises bonus in the same transaction as the grants.
 */
#include "src/events/NewbieGiftRules.h"

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"

namespace GameDataHelper {

namespace {

std::vector<EventReward> giftRewards() {
  return {{ResourceKind::Yuanbao, 0, kNewbieGiftYuanbao}, {ResourceKind::Silver, 0, kNewbieGiftSilver}};
}

}  // namespace

NewbieGift getNewbieGift(int playerId) {
  const events::TaskRow row = events::taskRow(TaskType::NewcomerGift, playerId);
  // With finish 1, bonus 0 is claimable and bonus 1 is not.
  return {row.bonus < row.finish, giftRewards()};
}

NewbieGiftResult claimNewbieGift(int playerId) {
  const events::TaskRow row = events::taskRow(TaskType::NewcomerGift, playerId);
  if (row.bonus >= row.finish) return {NewbieGiftClaim::AlreadyClaimed, {}};
  DataBaseHelper::ScopedTransaction tx;
  events::setTaskColumn(TaskType::NewcomerGift, "bonusnumber", row.bonus + 1, playerId);
  const events::Granted g = events::grantAll(giftRewards(), playerId);
  if (!tx.commit()) return {NewbieGiftClaim::NotSaved, {}};
  return {NewbieGiftClaim::Claimed, g.rewards, g.capped};
}

}  // namespace GameDataHelper

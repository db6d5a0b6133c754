/*
 * Prices and books purchases in two shops, one paid in yuanbao and one in points. The read
 * functions build the rows for display; the purchase functions take a row number that starts at 1,
 * refuse before a transaction is opened, then put the good, the charge and the counters into one
 * ScopedTransaction. buyEssential builds its rows afresh from the database and takes price and
 * limit from them, so an outdated screen cannot set the price. exchangePoints works from the
 * constant table kPointsGoods, which also feeds getPointsShop. When the commit fails the reward is
 * cleared along with the outcome, so the caller holds no goods that were not stored.
 */
#include "src/draws/ShopRules.h"

#include <algorithm>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/Notifications.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr int kStaminaPurchases = 2;  // ActivityType
constexpr int kSilverPurchases = 3;
constexpr int kStaminaQuest = 5;
constexpr int kPointsQuest = 9;
// Both shops grant this amount. The row titles and kStaminaDescription spell out 240 as text, so a
// change here has to be made there as well.
constexpr int kStaminaPack = 240;

const char* const kSilverDescription = "闯荡江湖，怎能少了银两，银两主要用于侠客升级和装备强化";
const char* const kStaminaDescription = "体力大还丹，立即补充体力240点（系统每3分钟自动增加1点体力）";

int64_t stock(int playerId, int kind) {
  return DataBaseHelper::getCellInt64DataByConditionString(GameSchema::kInventory, "count",
                                                           textf("playerid=%i and itemid=%i", playerId, kind));
}

std::string counterCondition(int playerId, int type) { return textf("playerid=%i and type=%i", playerId, type); }

int counterValue(int playerId, int type, const char* column) {
  return DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, column,
                                                         counterCondition(playerId, type));
}

// Counts up even when the row has no limit, because the stamina price is worked out from the same
// todaycount. It reads and then writes the value; buyEssential calls it inside its transaction,
// next to the grant and the charge.
void countPurchase(int playerId, int type) {
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount",
                                                   textf("%i", counterValue(playerId, type, "todaycount") + 1),
                                                   counterCondition(playerId, type));
}

// A row with a daily counter: an allowance of -1 is no limit and no count line.
void readCounter(EssentialsRow& r, int playerId, int type) {
  // Leaving early keeps the row's defaults, used 0 and allowance 1, so soldOut() stays false. An
  // allowance of 0 goes on and is sold out at once, as 0 >= 0.
  const int allowance = counterValue(playerId, type, "totalcount");
  if (allowance == -1) return;
  r.counted = true;
  r.used = counterValue(playerId, type, "todaycount");
  r.allowance = allowance;
}

struct PointsGood {
  const char* title;        // rows 5 to 8: what follows the hero's name
  const char* picture;
  const char* description;  // rows 5 to 8: what goes before the hero's name
  int cost;
  ShopReward reward;
};

// Row n of the shop is entry n - 1. The length comes from the header's kPointsRows, so a list that
// is too short still compiles and leaves null strings in the last rows. In the fragment rows the
// reward's level field is the hero's card id, for example 9, and not a level.
const PointsGood kPointsGoods[kPointsRows] = {
    {"银两x10万", "yinbibig.png", kSilverDescription, 500, {ResourceKind::Silver, 0, 100000}},
    {"体力x240", "tiliiconbig.png", kStaminaDescription, 1000, {ResourceKind::Stamina, 0, kStaminaPack}},
    {"元宝x100", "yuanbaobig.png", "元宝可是个好东西啊！", 1000, {ResourceKind::Yuanbao, 0, 100}},
    {"VIP经验x10", "vip.png", "用于升级VIP等级的经验，可提升VIP等级", 1500, {ResourceKind::VipExp, 0, 10}},
    {"碎片x15", "", "收集碎片，可招募／升星幸运Buff侠客", 1000, {ResourceKind::HeroFragments, 9, 15}},
    {"碎片x15", "", "收集碎片，可招募／升星幸运Buff侠客", 1500, {ResourceKind::HeroFragments, 7, 15}},
    {"碎片x15", "", "收集碎片，可招募强力侠客", 1500, {ResourceKind::HeroFragments, 61, 15}},
    {"碎片x15", "", "收集碎片，可招募强力侠客", 1500, {ResourceKind::HeroFragments, 59, 15}},
};

bool sellsFragments(const PointsGood& g) { return g.reward.itemId == ResourceKind::HeroFragments; }

// Returns the count the player received.
int grantPointsGood(const PointsGood& g, int playerId) {
  const ShopReward& r = g.reward;
  if (sellsFragments(g)) {
    playerGetCardSuiPian(r.level, r.count, playerId);
    return r.count;
  }
  if (r.itemId == ResourceKind::Stamina) {
    playerGetTiLi(r.count, playerId);
    return r.count;
  }
  // The grant can return less than was asked for, and exchangePoints compares the result with the
  // row's count to set capped. The other two branches report the full count.
  return static_cast<int>(playerGetResource(r.itemId, r.level, r.count, playerId));
}

}  // namespace

int staminaPrice(int bought) { return std::min(100 * (bought + 1), 300); }

std::vector<EssentialsRow> getEssentialsRows(int playerId) {
  std::vector<EssentialsRow> rows(kEssentialsRows);
  rows[0] = {1, "银两x10万", "yinbibig.png", kSilverDescription, 50};
  readCounter(rows[0], playerId, kSilverPurchases);
  rows[1] = {2, "体力x240", "tiliiconbig.png", kStaminaDescription, 0};
  readCounter(rows[1], playerId, kStaminaPurchases);
  // The price follows today's stored count, with or without a limit.
  rows[1].price = staminaPrice(counterValue(playerId, kStaminaPurchases, "todaycount"));
  rows[2] = {3, "升阶丹x40", "shenjiedan.png", "江湖必备，升阶丹，用于侠客升品", 100};
  return rows;
}

EssentialsPurchase buyEssential(int row, int playerId) {
  EssentialsPurchase out;
  const std::vector<EssentialsRow> rows = getEssentialsRows(playerId);
  // A row outside 1 to 3 is reported as sold out, so callers need no extra outcome. The test has
  // to come before row - 1 is used as an index.
  if (row < 1 || row > kEssentialsRows) {
    out.outcome = ShopPurchase::SoldOut;
    return out;
  }
  // r keeps the price from before this purchase: with one stamina pack bought today it is 200, and
  // 200 is charged below although countPurchase has stored 2 by then.
  const EssentialsRow& r = rows[static_cast<size_t>(row - 1)];
  if (r.soldOut()) {
    out.outcome = ShopPurchase::SoldOut;
    return out;
  }
  if (stock(playerId, ResourceKind::Yuanbao) < r.price) {
    out.outcome = ShopPurchase::NotEnoughYuanbao;
    return out;
  }
  DataBaseHelper::ScopedTransaction tx;
  switch (row) {
    case 1:
      out.reward = {ResourceKind::Silver, 0, 100000};
      playerGetResource(ResourceKind::Silver, 0, out.reward.count, playerId);
      countPurchase(playerId, kSilverPurchases);
      break;
    case 2:
      out.reward = {ResourceKind::Stamina, 0, kStaminaPack};
      playerGetTiLi(kStaminaPack, playerId);
      countPurchase(playerId, kStaminaPurchases);
      addOneTimeForMeiRiRenWu(kStaminaQuest, playerId);
      break;
    // After the range check this can only be row 3. It has no daily counter, so nothing is counted
    // here.
    default:
      out.reward = {ResourceKind::GradePill, 0, 40};
      playerGetResource(ResourceKind::GradePill, 0, out.reward.count, playerId);
      break;
  }
  playerGetResource(ResourceKind::Yuanbao, 0, -r.price, playerId);
  if (!tx.commit()) out = {ShopPurchase::NotSaved, {}};
  return out;
}

PointsShop getPointsShop(int playerId) {
  PointsShop shop;
  shop.balance = stock(playerId, ResourceKind::Points);
  for (int i = 0; i < kPointsRows; ++i) {
    const PointsGood& g = kPointsGoods[i];
    PointsRow r;
    r.row = i + 1;
    r.cost = g.cost;
    r.priceLabel = textf("%i积分", g.cost);
    r.reward = g.reward;
    r.picture = g.picture;
    if (sellsFragments(g)) {
      // The caption names the hero the fragments belong to, as the card
      // table names it.
      r.cardId = g.reward.level;
      const std::string name = g_cardfactorcsvhelper->getDataByIDandTitle(r.cardId, "CardName");
      r.title = name + g.title;
      r.description = g.description + name;
    } else {
      r.title = g.title;
      r.description = g.description;
    }
    shop.rows.push_back(std::move(r));
  }
  return shop;
}

PointsExchangeResult exchangePoints(int row, int playerId) {
  PointsExchangeResult out;
  if (row < 1 || row > kPointsRows) {
    out.outcome = PointsExchange::NotEnoughPoints;
    return out;
  }
  const PointsGood& g = kPointsGoods[row - 1];
  // The balance is read again instead of being taken from the PointsShop on screen, which may be
  // older than the last purchase.
  if (stock(playerId, ResourceKind::Points) < g.cost) {
    out.outcome = PointsExchange::NotEnoughPoints;
    return out;
  }
  DataBaseHelper::ScopedTransaction tx;
  const int received = grantPointsGood(g, playerId);
  playerGetResource(ResourceKind::Points, 0, -g.cost, playerId);
  // The bars show stamina too, and the stock change above posts nothing.
  if (g.reward.itemId == ResourceKind::Stamina) DataBaseHelper::postAfterCommit(Notify::kUpdateTopInfo);
  addOneTimeForMeiRiRenWu(kPointsQuest, playerId);
  // The record starts as the row's good and then takes the count received: if 40 of the 100
  // yuanbao fit under the cap, the pop-up shows 40 and capped is true.
  out.reward = g.reward;
  out.reward.count = received;
  out.capped = received < g.reward.count;
  if (!tx.commit()) out = {PointsExchange::NotSaved, {}};
  return out;
}

}  // namespace GameDataHelper

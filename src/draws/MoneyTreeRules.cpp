/*
 * Reads and writes the money tree's state, which lives in two columns of the player row and in the
 * player's daily counter row for type 30. Watering raises jiaoshuitimes for yuanbao; a shake turns
 * that count into a yield and resets it, so a further shake needs a new watering. Both work out
 * their figures first and then make their writes inside one ScopedTransaction, answering NotSaved
 * with zero amounts when the commit fails.
 */
#include "src/draws/MoneyTreeRules.h"

#include <algorithm>
#include <cstdint>

#include "engine/base/Random.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr int kShakes = 30;  // ActivityType of the money-tree shakes
constexpr int kWateringPrice = 100;

std::string shakeCondition(int playerId) { return textf("playerid=%i and type=%i", playerId, kShakes); }

int playerInt(int playerId, const char* column) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, column);
}

void setPlayerInt(int playerId, const char* column, int value) {
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, column, textf("%i", value));
}

int64_t yuanbao(int playerId) {
  return DataBaseHelper::getCellInt64DataByConditionString(
      GameSchema::kInventory, "count", textf("playerid=%i and itemid=%i", playerId, ResourceKind::Yuanbao));
}

// Brings a 64-bit value into the range of a non-negative int; anything below 0 becomes 0.
int clampInt(int64_t v) { return static_cast<int>(std::clamp<int64_t>(v, 0, INT32_MAX)); }

}  // namespace

MoneyTreeFigures getMoneyTree(int playerId) {
  MoneyTreeFigures f;
  f.waterings = playerInt(playerId, "jiaoshuitimes");
  f.shakesUsed =
      DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "todaycount", shakeCondition(playerId));
  f.shakesAllowed =
      DataBaseHelper::getCellIntDataByConditionString(GameSchema::kDailyCounters, "totalcount", shakeCondition(playerId));
  return f;
}

WaterResult waterMoneyTree(Watering how, int playerId) {
  WaterResult r;
  const int64_t have = yuanbao(playerId);
  const int j = playerInt(playerId, "jiaoshuitimes");
  int64_t k = 1;
  if (how == Watering::Ten) k = 10;
  // At 480 waterings with 5000 yuanbao, k starts at 50 and is cut to 20, so 2000 is spent; at 510
  // waterings k becomes -10 and spent -1000, which the grant below pays back.
  if (how == Watering::Max) {
    k = have / kWateringPrice;
    if (j + k >= kMostWaterings) k = kMostWaterings - j;
  }
  // Max is held to the price of one watering, so past this test its k started at 1 or more.
  const int64_t needed = how == Watering::Ten ? 10 * kWateringPrice : kWateringPrice;
  if (have < needed) {
    r.outcome = WaterOutcome::NotEnoughYuanbao;
    return r;
  }
  r.spent = static_cast<int>(k * kWateringPrice);
  r.waterings = clampInt(j + k);
  DataBaseHelper::ScopedTransaction tx;
  playerGetResource(ResourceKind::Yuanbao, 0, -r.spent, playerId);
  setPlayerInt(playerId, "jiaoshuitimes", r.waterings);
  if (!tx.commit()) return {WaterOutcome::NotSaved, 0, j};
  return r;
}

// Shake 1 gives 410 to 420 and shake 4 still 110 to 120, so the first four shakes always pay from
// the upper band; shake 10 gives 50 to 60.
int upperBandChance(int shakeNumber, int extra) {
  return static_cast<int>(400.0 / std::max(shakeNumber, 1) + extra);
}

ShakeResult shakeMoneyTree(int playerId) {
  ShakeResult r;
  const MoneyTreeFigures f = getMoneyTree(playerId);
  if (f.waterings < 1) {
    r.outcome = ShakeOutcome::NotWatered;
    return r;
  }
  if (f.shakesUsed >= f.shakesAllowed) {
    r.outcome = ShakeOutcome::NoShakesLeft;
    return r;
  }
  const int shakeNumber = playerInt(playerId, "yaoqiantimes") + 1;
  const int chance = upperBandChance(shakeNumber, eng::random(10, 20));
  r.upperBand = eng::random(1, 100) <= chance;
  // With 10 waterings the upper band is 1000 to 2000 and the lower 500 to 1000; the 64-bit j lets
  // the products be formed before clampInt narrows them.
  const int64_t j = f.waterings;
  r.yield = r.upperBand ? eng::random(clampInt(100 * j), clampInt(200 * j))
                        : eng::random(clampInt(50 * j), clampInt(100 * j));
  DataBaseHelper::ScopedTransaction tx;
  r.received = static_cast<int>(playerGetResource(ResourceKind::Yuanbao, 0, r.yield, playerId));
  setPlayerInt(playerId, "yaoqiantimes", shakeNumber);
  setPlayerInt(playerId, "jiaoshuitimes", 0);
  DataBaseHelper::updateCellDataByCondistionString(GameSchema::kDailyCounters, "todaycount",
                                                   textf("%i", f.shakesUsed + 1), shakeCondition(playerId));
  if (!tx.commit()) return {ShakeOutcome::NotSaved, 0, 0, false};
  return r;
}

}  // namespace GameDataHelper

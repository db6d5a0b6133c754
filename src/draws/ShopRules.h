#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The two shops of the draw screen: the essentials shop sells silver,
// stamina and grade-up pills for yuanbao within the day's VIP allowances;
// the points shop exchanges points for goods and hero fragments.  One read
// per build, one call per purchase.
namespace GameDataHelper {

// What a purchase gave, as the reward pop-up's record (itemid, level, count).
struct ShopReward {
  int itemId = 0, level = 0, count = 0;
};

// ---- Essentials shop
inline constexpr int kEssentialsRows = 3;
struct EssentialsRow {
  int row = 0;  // 1 silver, 2 stamina, 3 grade-up pills
  std::string title, picture, description;
  int price = 0;
  bool counted = false;  // shows "今日剩余购买次数" (a limited daily counter)
  int used = 0, allowance = 1;
  bool soldOut() const { return used >= allowance; }
};
std::vector<EssentialsRow> getEssentialsRows(int playerId);
// The stamina price after `bought` purchases today: 100, 200, then 300.
int staminaPrice(int bought);

enum class ShopPurchase { Bought, NotEnoughYuanbao, SoldOut, NotSaved };
struct EssentialsPurchase {
  ShopPurchase outcome = ShopPurchase::Bought;
  ShopReward reward;
};
// Buys row `row`: the price (the stamina price from today's stored count),
// the good, the day's counter and the quest as one unit.
EssentialsPurchase buyEssential(int row, int playerId);

// ---- Points shop
inline constexpr int kPointsRows = 8;
struct PointsRow {
  int row = 0;
  std::string title, picture, description, priceLabel;
  int cost = 0;
  int cardId = 0;  // rows 5 to 8: the hero whose fragments the row sells
  ShopReward reward;
};
struct PointsShop {
  int64_t balance = 0;
  std::vector<PointsRow> rows;
};
// The rows of the fragments name the hero from the card table.
PointsShop getPointsShop(int playerId);

enum class PointsExchange { Exchanged, NotEnoughPoints, NotSaved };
struct PointsExchangeResult {
  PointsExchange outcome = PointsExchange::Exchanged;
  ShopReward reward;     // what the stock took (the yuanbao row: less at the cap)
  bool capped = false;   // the yuanbao cap kept part of the row's count
};
PointsExchangeResult exchangePoints(int row, int playerId);

}  // namespace GameDataHelper

#pragma once

#include <cstdint>

// The money tree: yuanbao spent on watering widen the yield of the next
// shake; a shake pays from the upper or the lower band of its range, the
// upper band growing rarer with every shake of the player's life, and the
// shakes a day are a VIP allowance.
namespace GameDataHelper {

inline constexpr int kMostWaterings = 500;  // the max button never passes it

struct MoneyTreeFigures {
  int waterings = 0;  // since the last shake
  int shakesUsed = 0, shakesAllowed = 0;  // today
  int64_t yieldLow() const { return 50LL * waterings; }
  int64_t yieldHigh() const { return 200LL * waterings; }
  int shakesLeft() const { return shakesAllowed - shakesUsed; }
};
MoneyTreeFigures getMoneyTree(int playerId);

enum class Watering { One, Ten, Max };
enum class WaterOutcome { Watered, NotEnoughYuanbao, NotSaved };
struct WaterResult {
  WaterOutcome outcome = WaterOutcome::Watered;
  int spent = 0;      // negative when the max button gave yuanbao back
  int waterings = 0;  // afterwards
};
// One watering: 100 yuanbao a watering; Max waters with every whole hundred
// in stock but brings the count to at most 500 (back down to 500 from above,
// returning the difference).
WaterResult waterMoneyTree(Watering how, int playerId);

// The chance, in percent, that shake number `shakeNumber` (1 for the first
// of a life) pays from the upper band, for the random part `extra` (10 to 20).
int upperBandChance(int shakeNumber, int extra);

enum class ShakeOutcome { Shaken, NotWatered, NoShakesLeft, NotSaved };
struct ShakeResult {
  ShakeOutcome outcome = ShakeOutcome::Shaken;
  int yield = 0;     // what the tree gave
  int received = 0;  // what the stock took: less than the yield at the yuanbao cap
  bool upperBand = false;
  bool capped() const { return received < yield; }
};
// One shake: the yield, the life's shake count, the waterings back to 0 and
// today's count, as one unit.  Rolls random(10, 20), random(1, 100) and the
// yield in that order.
ShakeResult shakeMoneyTree(int playerId);

}  // namespace GameDataHelper

#pragma once

// What the battle screen's buttons may do: the speed button's level gates,
// the skip button's VIP-or-stars gate and the payment of a city-defence
// revive.  Rules over the database, the tables and the levels handed in; no
// drawing.  The screen turns each outcome into a toast or an action.

#include <functional>
#include <string>

class CSVHelper;

namespace battle {

class BattleModel;

// Whether the protagonist has reached a level; a reborn one has passed every
// level gate.
using LevelReached = std::function<bool(int level)>;
// The player's own, read from the database at each call.
LevelReached levelReachedOf(int playerId);

// A tap on the speed button: speed 1 goes to 2 from level 5, 2 to 3 from
// level 12, and any other speed back to 1.  A gate that stays shut keeps the
// speed and says why; gates are tested only on the way up.
struct SpeedTap {
  int speed = 1;
  std::string refusal;  // empty when the speed changed
};
SpeedTap speedAfterTap(int current, const LevelReached& reached);

// The VIP level the gates are given: read once, when the battle is built.
int vipLevelOf(int playerId);

// A tap on the skip button: allowed when the VIP table's column for the kind
// of battle holds exactly 1 at the VIP level, or the level was cleared with
// three stars.  The refusal names the lowest VIP level whose cell is not 0.
struct SkipGate {
  bool allowed = false;
  std::string refusal;  // empty when allowed
};
SkipGate skipGate(const CSVHelper& vipTable, int vipLevel, int levelType, int stars);
// The same for the player's record of the level, on the long-lived VIP table.
SkipGate skipGateFor(int playerId, int vipLevel, int level, int levelType);
// The stars of the player's record of a level; 0 without one.
int levelStars(int playerId, int level, int levelType);

// How a city-defence revive was paid for.
enum class RevivePayment {
  Token,             // a revive token won in this run
  Yuanbao,           // the next price, taken from the player's yuanbao
  NotEnoughYuanbao,  // no token and too few yuanbao: nothing changed
};
// Pays for a revive: a token first, otherwise the model's next price when the
// player holds at least that many yuanbao (then the paid revive is counted).
RevivePayment payForRevive(BattleModel& model, int playerId);

}  // namespace battle

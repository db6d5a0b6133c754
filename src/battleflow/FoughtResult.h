#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/battleflow/ResultGrants.h"
#include "src/rules/RuleTypes.h"
#include "src/rules/StrZhanLiPinData.h"

class ResultDice;

// The end of a fought battle: everything it earns, written as one player
// action, and what its result panel shows of it.
namespace GameDataHelper {

// What the battle and the screen that started it say about the fight.
struct FoughtBattle {
  int levelType = 2;
  int level = 1;        // within its type; the wave reached in the city defence
  int chapter = 1;      // of the level map; the city of a dungeon fight
  int lineup = 1;       // the line-up that fought
  bool win = false;
  int value = 0;        // stars 0..3, or the share of the beast's life taken
  int cityYuanbao = 0;  // the city defence run's yuanbao
  std::vector<BonusEntry> dungeonLoot;  // the dungeon encounter's loot
  std::string now;      // the moment a conquered sect is held from
};
// The same, read from the battle globals.
FoughtBattle foughtBattleFromGlobals(bool win, int value);

// One reward that came out of the battle: a ResourceKind at an item level;
// heroes (fragments), artifacts, manuals and fortunes carry their id.
struct ResultDrop {
  // Not an inventory kind: the player's own experience.
  static constexpr int kPlayerExp = 1000;
  int kind = 0;
  int level = 0;
  int count = 0;
  int id = 0;
};

struct FoughtResult {
  // False when the database refused the unit: nothing of it was kept.
  bool committed = false;
  bool defeat = false;  // the banner shows the loss
  enum class Rating { Stars, Wave, FortunePoints, None } rating = Rating::None;
  int stars = 0;
  int wave = 0;
  int fortunePoints = 0;
  // Silver and player experience, when the level type pays them.
  bool baseRewards = false;
  StrZhanLiPinData silver, exp;
  LevelGain level;
  LevelBar bar;
  int bookPieces = 0;  // granted for the chapter just cleared, 0 for none
  // The random drops, in the order their slots fly in.
  bool dropSection = false;
  bool dropsInOneRow = false;  // the dungeon's, whatever their number
  std::vector<ResultDrop> drops;
  // A divine-beast fight: the damage and the one reward it scales.
  bool beast = false;
  int beastPercent = 0;
  ResultDrop beastReward;
  int64_t beastSilverBonus = 0;
  // The hints to grow stronger after a loss or a beast left alive.
  bool hints = false;
  // The yuanbao cap kept part of the yuanbao: the drops and the beast's
  // reward show what was stored.
  bool capped = false;
  // A dungeon fight won: the encounter's loot as it was stored, in its order,
  // for the floor to show (yuanbao the cap kept whole is left out; nothing
  // when the unit was refused).
  std::vector<BonusEntry> dungeonLoot;
};

// Writes every record and grant the fight earned in one scoped transaction
// (the notifications they post go out after its commit) and returns what
// the result shows.  Fills g_teamdatamap from the line-up first: the spoils
// read the line-up's bonuses from there.
FoughtResult settleFoughtBattle(const FoughtBattle& fight, ResultDice& dice, int playerId);

}  // namespace GameDataHelper

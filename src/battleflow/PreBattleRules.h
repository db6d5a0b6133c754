#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/battleflow/FormationRules.h"

// What the pre-battle screen tells of a level before it is fought, and the
// fight button's charge.
namespace GameDataHelper {

// The level about to be fought, as its screen describes it.
struct PreBattleLevel {
  int levelType = 2;
  int level = 1;
  int chapter = 1;          // the dungeon city
  int dungeonSeq = 1;       // the dungeon encounter's formation
  int dungeonDataLevel = 1; // the dungeon encounter's enemy line-up
  int lineup = 1;
};
// The same, read from the battle globals.
PreBattleLevel preBattleLevelFromGlobals();

struct PreBattleView {
  std::string title;
  bool showsStars = false;
  int stars = 0;
  int staminaCost = 0;
  // What winning pays at least, before bonuses.
  int silver = 0;
  int exp = 0;
  std::vector<int> enemyFormation;  // nine classes by position, 0 empty
  int64_t enemyPower = 0;
  std::vector<int> enemyHeads;      // six card ids
  std::vector<int> ownFormation;    // nine card ids by position, 0 empty
  std::vector<HeroHead> ownHeads;   // the occupied positions in order
  int64_t ownPower = 0;
};
PreBattleView getPreBattleView(const PreBattleLevel& level, int playerId);

// The stamina a fight of the level type costs: 12 elite, 0 chess floors,
// dungeon and sect conquest, 6 any other.
int getLevelStaminaCost(int levelType);

// The chess line-up fights only on the chess floors: for any other level
// type line-up 4 gives way to line-up 1, which is stored as the line-up in
// use.  Returns the line-up to show and fight with.
int chooseLineupForLevel(int levelType, int lineup, int playerId);

// The fight button: charges the stamina (a chess floor also counts its daily
// quest) as one unit, or refuses when the stamina is short.
enum class LevelStart { Started, ShortOfStamina, NotSaved };
LevelStart startLevelChallenge(int levelType, int playerId);

}  // namespace GameDataHelper

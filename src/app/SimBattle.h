#pragma once

// One battle of the simulated player on the battle engine, and its result's
// grants, as the battle and its result screen play them.

#include <string>
#include <vector>

#include "src/battle/BattleObserver.h"
#include "src/rules/RuleTypes.h"

class ResultDice;

namespace sim {

struct SimFight {
  SimFight(int type, int lv, int chap, int team) : levelType(type), level(lv), chapter(chap), lineup(team) {}
  int levelType;
  int level;
  int chapter;  // of the level map; the city of a dungeon fight
  int lineup;
  std::vector<BonusEntry> dungeonLoot;  // the dungeon encounter's spoils
  std::string now;                      // the moment a conquered sect is held from
};

battle::BattleResult fight(const SimFight& f, ResultDice& dice, int playerId);

}  // namespace sim

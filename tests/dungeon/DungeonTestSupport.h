#pragma once

// What the dungeon's database tests share: today's attempts of a city and
// the best city cleared, written and read as the level records hold them.
#include <string>

#include "src/core/DataBaseHelper.h"
#include "src/core/TextFormat.h"
#include "tests/draws/DrawTestSupport.h"

namespace dungeontest {

inline std::string cityRecord(int playerId, int city) {
  return core::textf("playerid=%i and leveltype=9 and level=%i", playerId, city);
}
inline std::string setAttempts(int playerId, int city, int used, int allowance) {
  return core::textf("update TCccC set todaycount=%i, totalcount=%i where ", used, allowance) + cityRecord(playerId, city);
}
inline int attemptsUsed(int playerId, int city) { return drawtest::intAt("TCccC", "todaycount", cityRecord(playerId, city)); }
inline int bestCity(int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "dixiachengbest");
}

}  // namespace dungeontest

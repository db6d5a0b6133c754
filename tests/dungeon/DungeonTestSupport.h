#pragma once

// What the dungeon's database tests share: today's attempts of a city and
// the best city cleared, written and read as the level records hold them.
#include <string>

#include "host/headless/HeadlessHost.h"
#include "src/core/DataBaseHelper.h"
#include "src/dungeon/DiXiaChengScene.h"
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

// Where a point of the floor's map lies on the screen now.
inline eng::Vec2 onScreen(const DiXiaChengScene* s, dungeon::MapPoint p) {
  return s->mapNode()->convertToWorldSpace({p.x, p.y});
}

// Whether a point of the screen lies in its open middle, clear of the bars
// and the buttons.
inline bool inOpenMiddle(eng::Vec2 at) { return at.x >= 80 && at.x <= 560 && at.y >= 280 && at.y <= 940; }

// Pans the map with the finger until the tile's centre lies at the screen
// centre.  The drag starts on a tile of the floor that shows in the open
// middle, so the floor takes it.
inline void bringToCentre(eng::headless::HeadlessHost& host, const DiXiaChengScene* s, dungeon::Tile t) {
  const eng::Vec2 centre{320, 568};
  const eng::Vec2 by = centre - onScreen(s, dungeon::tileCentre(t));
  if (by.length() < 1) return;  // there already: a touch that does not move would be a tap
  const dungeon::FloorMap& m = s->floorMap();
  for (int row = m.minRow; row <= m.maxRow; ++row)
    for (int col = m.minCol; col <= m.maxCol; ++col) {
      const eng::Vec2 from = onScreen(s, dungeon::tileCentre({row, col}));
      if (!inOpenMiddle(from)) continue;
      host.drag(from, from + by);
      return;
    }
}

// A finger on the tile, `offset` from its centre, brought into view first
// when it lies off the open middle of the screen.
inline bool touchTile(eng::headless::HeadlessHost& host, const DiXiaChengScene* s, dungeon::Tile t,
                      eng::Vec2 offset = {0, 0}) {
  const eng::Vec2 at = onScreen(s, dungeon::tileCentre(t));
  if (!inOpenMiddle(at)) bringToCentre(host, s, t);
  const dungeon::MapPoint c = dungeon::tileCentre(t);
  return host.tapPoint(onScreen(s, {c.x + offset.x, c.y + offset.y}));
}

}  // namespace dungeontest

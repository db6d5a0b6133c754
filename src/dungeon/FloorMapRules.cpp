/*
 * Draws a floor in stages that build on each other: corridor, objects, boss room, tile turns,
 * bounds, decoration and last the figure. corridorLength is fixed before the boss room is appended
 * to pathTiles, so later picks of a free tile stay on the corridor. Since the stages share one
 * random source, adding, removing or reordering a draw changes the floor a seed gives.
 * FloorMap::floor() then turns the result into the keyed grid used for walking.
 */
#include "src/dungeon/FloorMapRules.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "src/core/CSVHelper.h"

namespace dungeon {

namespace {

// Directions: 1 row + 1, 2 row - 1, 3 col - 1, 4 col + 1; each order read
// from its thousands digit down.
const int kDirectionOrders[24] = {1234, 1243, 1324, 1342, 1423, 1432, 2134, 2143, 2341, 2314, 2413, 2431,
                                  3124, 3142, 3241, 3214, 3412, 3421, 4123, 4132, 4231, 4213, 4321, 4312};

Tile step(Tile t, int direction) {
  switch (direction) {
    case 1: return {t.row + 1, t.col};
    case 2: return {t.row - 1, t.col};
    case 3: return {t.row, t.col - 1};
    default: return {t.row, t.col + 1};
  }
}

bool inCorridor(const std::vector<Tile>& corridor, Tile t) {
  return std::find(corridor.begin(), corridor.end(), t) != corridor.end();
}

// A tile may join when it is new, off row and column 0, and not shut in by
// the corridor on all four sides (it would be a dead end at once).
bool checkKeyCanAdded(const std::vector<Tile>& corridor, Tile t) {
  // Keeping tiles at 1 or above leaves space for the wall ring, which lies one tile further out
  // and so never goes below 0.
  if (t.row < 1 || t.col < 1 || inCorridor(corridor, t)) return false;
  for (int d = 1; d <= 4; ++d)
    if (!inCorridor(corridor, step(t, d))) return true;
  return false;
}

bool hasObject(const std::vector<PlacedObject>& objects, Tile t) {
  for (const PlacedObject& o : objects)
    if (o.tile == t) return true;
  return false;
}

// Draws until it hits a tile without an object. This ends because at most 16 objects stand on at
// least 39 corridor tiles; corridorLength must be set first.
Tile freeCorridorTile(const FloorMap& m, const RandomRange& random) {
  for (;;) {
    const Tile t = m.pathTiles[static_cast<size_t>(random(0, m.corridorLength - 1))];
    if (!hasObject(m.objects, t)) return t;
  }
}

}  // namespace

Floor FloorMap::floor() const {
  Floor f;
  for (int row = minRow; row <= maxRow; ++row)
    for (int col = minCol; col <= maxCol; ++col) f.ground[tileKey({row, col})] = Ground::Wall;
  // Written after the walls, because the first loop marks the whole rectangle as wall and these
  // entries overwrite it.
  for (Tile t : pathTiles) f.ground[tileKey(t)] = Ground::Walkable;
  for (const PlacedObject& o : objects) f.objects[tileKey(o.tile)] = o.kind;
  return f;
}

int bossPortrait(int lineupId) {
  CSVHelper table;
  table.openAndResolveFile("LevelEnemyIDConfig.csv");
  int id = 0;
  // Each line-up takes six consecutive rows: line-up 1 has rows 1 to 6, line-up 2 rows 7 to 12.
  for (int row = lineupId * 6 - 5; row <= lineupId * 6; ++row) {
    id = table.getIntDataByIDandTitle(row, "ID");
    if (id <= 28) return id;
  }
  return id;
}

Tile getNextGroundYKey(const std::vector<Tile>& corridor, Tile key, const RandomRange& random) {
  int order = kDirectionOrders[random(0, 23)];
  for (int divisor = 1000; divisor >= 1; divisor /= 10) {
    // Picks one digit per pass: 1342 tries direction 1, then 3, 4 and 2.
    const Tile next = step(key, order / divisor % 10);
    if (checkKeyCanAdded(corridor, next)) return next;
  }
  return key;
}

FloorMap generateFloorMap(const RandomRange& random, const std::function<int(int)>& portrait) {
  FloorMap m;
  // A walk that runs into a dead end starts over with fresh draws.
  for (bool done = false; !done;) {
    // Counts steps, not tiles; with the starting tile the corridor has 39 to 59.
    const int length = random(38, 58);
    const int row = random(3, 7);
    Tile current{row, random(3, 7)};
    m.pathTiles = {current};
    done = true;
    for (int i = 0; i < length; ++i) {
      const Tile next = getNextGroundYKey(m.pathTiles, current, random);
      if (next == current) {
        done = false;
        break;
      }
      m.pathTiles.push_back(next);
      current = next;
    }
  }
  m.corridorLength = static_cast<int>(m.pathTiles.size());

  const int count = random(10, 16);
  bool merchant = false;
  for (int i = 0; i < count; ++i) {
    PlacedObject o{freeCorridorTile(m, random)};
    // Whole-number halving: of 11 objects, 0 to 4 are enemies, 5 to 9 are mixed and 10 is the
    // boss.
    if (i < count / 2) {
      o.kind = kEnemy;
      o.portrait = random(29, 49);
    } else if (i == count - 1) {
      o.kind = kBoss;
      m.bossLineupId = random(1, 750);
      o.portrait = portrait(m.bossLineupId);
    } else {
      // Out of ten draws, two give the merchant, three a chest and five a money bag. Once a
      // merchant stands, his two fall to the money bag.
      const int r = random(0, 9);
      if (r <= 1 && !merchant) {
        o.kind = kMerchant;
        merchant = true;
      } else {
        o.kind = r >= 2 && r <= 4 ? kChest : kMoneyBag;
      }
    }
    m.objects.push_back(o);
  }

  // Relies on the boss being placed last. At row 1 or column 1 the room is cut short, and tiles
  // already in the corridor are not added twice.
  const Tile boss = m.objects.back().tile;
  for (int row = boss.row - 1; row <= boss.row + 1; ++row)
    for (int col = boss.col - 1; col <= boss.col + 1; ++col)
      if (row >= 1 && col >= 1 && !inCorridor(m.pathTiles, {row, col})) m.pathTiles.push_back({row, col});
  // Runs after the room is added, so that each path tile has a turn at the same index.
  for (size_t i = 0; i < m.pathTiles.size(); ++i) m.pathTurns.push_back(random(1, 4));

  // 100 is a safe start for the minimum: a walk from at most 7 with 58 steps, plus the room,
  // reaches no further than 66.
  int maxRow = 0, maxCol = 0, minRow = 100, minCol = 100;
  for (Tile t : m.pathTiles) {
    maxRow = std::max(maxRow, t.row);
    maxCol = std::max(maxCol, t.col);
    minRow = std::min(minRow, t.row);
    minCol = std::min(minCol, t.col);
  }
  m.minRow = minRow - 1;
  m.maxRow = maxRow + 1;
  m.minCol = minCol - 1;
  m.maxCol = maxCol + 1;
  eng::logAt(eng::LogLevel::Debug, "MIN ROW: %i", m.minRow);
  eng::logAt(eng::LogLevel::Debug, "MIN COL: %i", m.minCol);
  for (int row = m.minRow; row <= m.maxRow; ++row)
    for (int col = m.minCol; col <= m.maxCol; ++col) {
      const Tile t{row, col};
      if (!m.onBorder(t) && !inCorridor(m.pathTiles, t)) m.decoration[tileKey(t)] = random(1, 13);
    }
  m.player = freeCorridorTile(m, random);
  return m;
}

}  // namespace dungeon

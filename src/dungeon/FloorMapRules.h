#pragma once

#include <functional>
#include <string>
#include <vector>

#include "src/dungeon/FloorGrid.h"

// A dungeon floor drawn anew each time it is built: a winding corridor of 39
// to 59 tiles grown by a self-avoiding random walk, 10 to 16 objects on it
// (half of them enemies, the boss last with its three-by-three room opened
// around it, at most one merchant, chests and money bags), walls and
// decoration up to the bounding rectangle, and the figure on a free corridor
// tile.  Every draw goes through the random source handed in, so one seed
// gives one floor.
namespace dungeon {

// Uniform whole numbers in [a, b], both ends included.
using RandomRange = std::function<int(int a, int b)>;

struct PlacedObject {
  Tile tile;
  int kind = kNoObject;
  int portrait = 0;  // the figure on an enemy's or the boss's base
};

struct FloorMap {
  std::vector<Tile> pathTiles;  // the corridor in walking order, then the boss room's added tiles
  int corridorLength = 0;
  std::vector<int> pathTurns;   // 1 to 4 for each path tile: turned by 0, 90, 180 or 270 degrees
  std::vector<PlacedObject> objects;  // in placing order: the boss last
  int bossLineupId = 0;
  Tile player;
  int minRow = 0, maxRow = 0, minCol = 0, maxCol = 0;  // the rectangle, walls included
  // The decoration picture 1 to 13 of each inner tile that is not walkable, by key.
  std::map<std::string, int> decoration;

  bool onBorder(Tile t) const { return t.row == minRow || t.row == maxRow || t.col == minCol || t.col == maxCol; }
  // The ground and objects the walk and the encounters work on.
  Floor floor() const;
};

// The boss's portrait of an enemy line-up: the first of its six card ids
// that is 28 or less, else the sixth (read from the line-up table).
int bossPortrait(int lineupId);

// The next corridor tile after `key` along one of the 24 direction orders,
// or `key` itself at a dead end.
Tile getNextGroundYKey(const std::vector<Tile>& corridor, Tile key, const RandomRange& random);

// One floor.  `portrait` gives the boss's portrait of a line-up id.
FloorMap generateFloorMap(const RandomRange& random, const std::function<int(int)>& portrait = bossPortrait);

}  // namespace dungeon

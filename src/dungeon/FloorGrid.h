#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

// The tile grid of a dungeon floor: tiles 80 points square, keyed "row-col",
// rows growing upwards; what lies on each tile (ground and object) and which
// tiles the figure may step on.  Pure data: the floor screen draws it.
namespace dungeon {

inline constexpr float kTileSize = 80;

struct Tile {
  int row = 0, col = 0;
  bool operator==(const Tile&) const = default;
};

struct MapPoint {
  float x = 0, y = 0;
};

// "%i-%i" of row and column.
std::string tileKey(Tile t);
// The tile of a "row-col" key (0-0 for text that is none).
Tile tileOfKey(const std::string& key);
// The centre of a tile on the map: (col * 80 + 40, row * 80 + 40).
MapPoint tileCentre(Tile t);
// The tile holding a map point, each coordinate truncated toward zero: right
// for tile centres (the figure's and the objects' places), not for touches.
Tile tileAt(MapPoint p);
// The tile whose 80 x 80 square holds a map point (its lower and left edges
// included): the tile a finger on that point means.
Tile tileUnder(MapPoint p);
// Steps between two tiles over the four straight neighbours.
int manhattan(Tile a, Tile b);

// What stands on a tile; the values are the floor's object kinds.
enum ObjectKind : int {
  kNoObject = 0,
  kChest = 1,
  kMerchant = 2,
  kEnemy = 3,
  kBoss = 4,
  kEntrance = 5,
  kMoneyBag = 6,
};

enum class Ground { Walkable, Wall };

// The tiles of one floor and what stands on them.  Objects are kept by key,
// so their iteration order (the auto-walk's tie order) is the keys' order.
struct Floor {
  std::map<std::string, Ground> ground;
  std::map<std::string, int> objects;

  bool hasGround(Tile t) const { return ground.count(tileKey(t)) > 0; }
  int objectAt(Tile t) const;
  // Ground that is no wall and holds no object but the next-floor entrance.
  bool targetTiledPosCanMoveTo(Tile t) const;
  // The walkable neighbours in the order row - 1, col - 1, row + 1, col + 1.
  std::vector<Tile> walkableAdjacentTilesCoordForTileCoord(Tile t) const;
  void remove(Tile t) { objects.erase(tileKey(t)); }
};

}  // namespace dungeon

#include "src/dungeon/FloorGrid.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>


namespace dungeon {

// Built by hand rather than through a format: the path search makes keys in its inner loop.
std::string tileKey(Tile t) {
  std::string key = std::to_string(t.row);
  key += '-';
  key += std::to_string(t.col);
  return key;
}

Tile tileOfKey(const std::string& key) {
  Tile t;
  if (std::sscanf(key.c_str(), "%d-%d", &t.row, &t.col) != 2) return {};
  return t;
}

MapPoint tileCentre(Tile t) { return {t.col * kTileSize + 40, t.row * kTileSize + 40}; }

Tile tileAt(MapPoint p) {
  // Truncation toward zero, as a cast does, also for points left of or below tile 0.
  return {static_cast<int>((p.y - 40) / kTileSize), static_cast<int>((p.x - 40) / kTileSize)};
}

Tile tileUnder(MapPoint p) {
  // Rounded down, so points left of or below tile 0 fall outside every tile.
  return {static_cast<int>(std::floor(p.y / kTileSize)), static_cast<int>(std::floor(p.x / kTileSize))};
}

int manhattan(Tile a, Tile b) { return std::abs(b.col - a.col) + std::abs(b.row - a.row); }

int Floor::objectAt(Tile t) const {
  auto it = objects.find(tileKey(t));
  return it == objects.end() ? kNoObject : it->second;
}

bool Floor::targetTiledPosCanMoveTo(Tile t) const {
  const std::string key = tileKey(t);
  auto g = ground.find(key);
  if (g == ground.end() || g->second == Ground::Wall) return false;
  auto o = objects.find(key);
  return o == objects.end() || o->second == kEntrance;
}

std::vector<Tile> Floor::walkableAdjacentTilesCoordForTileCoord(Tile t) const {
  std::vector<Tile> out;
  out.reserve(4);
  for (Tile n : {Tile{t.row - 1, t.col}, Tile{t.row, t.col - 1}, Tile{t.row + 1, t.col}, Tile{t.row, t.col + 1}})
    if (targetTiledPosCanMoveTo(n)) out.push_back(n);
  return out;
}

}  // namespace dungeon

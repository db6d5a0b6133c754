#pragma once

#include <random>
#include <string>
#include <vector>

#include "src/dungeon/FloorGrid.h"
#include "src/dungeon/FloorMapRules.h"

namespace dungeontest {

// A floor drawn as text, top line the highest row, first column column 0:
// '#' wall, '.' ground, 'C' chest, 'M' merchant, 'E' enemy, 'B' boss,
// 'N' next-floor entrance, 'Q' money bag; a space has no ground at all.
inline dungeon::Floor floorOf(const std::vector<std::string>& lines) {
  dungeon::Floor f;
  const int top = static_cast<int>(lines.size()) - 1;
  for (int i = 0; i <= top; ++i)
    for (int col = 0; col < static_cast<int>(lines[static_cast<size_t>(i)].size()); ++col) {
      const char c = lines[static_cast<size_t>(i)][static_cast<size_t>(col)];
      const dungeon::Tile t{top - i, col};
      if (c == ' ') continue;
      f.ground[dungeon::tileKey(t)] = c == '#' ? dungeon::Ground::Wall : dungeon::Ground::Walkable;
      const std::string kinds = ".CMEBNQ";
      const size_t k = kinds.find(c);
      if (k != std::string::npos && k > 0) f.objects[dungeon::tileKey(t)] = c == 'Q' ? dungeon::kMoneyBag : static_cast<int>(k);
    }
  return f;
}

// A seeded source of uniform whole numbers, both ends included.
struct SeededRange {
  explicit SeededRange(unsigned seed) : engine(seed) {}
  int operator()(int a, int b) { return std::uniform_int_distribution<int>(a, b)(engine); }
  std::mt19937 engine;
};

inline dungeon::FloorMap floorForSeed(unsigned seed) {
  SeededRange range(seed);
  return dungeon::generateFloorMap([&](int a, int b) { return range(a, b); }, [](int lineup) { return lineup % 28 + 1; });
}

}  // namespace dungeontest

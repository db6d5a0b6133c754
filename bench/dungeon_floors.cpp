// A dungeon floor's generation, and the path search across a floor: from the
// figure to the walkable tile farthest from it, over a set of seeded floors.
#include <benchmark/benchmark.h>

#include <random>
#include <vector>

#include "src/dungeon/FloorMapRules.h"
#include "src/dungeon/PathRules.h"

namespace {

struct Seeded {
  explicit Seeded(unsigned seed) : engine(seed) {}
  int operator()(int a, int b) { return std::uniform_int_distribution<int>(a, b)(engine); }
  std::mt19937 engine;
};

dungeon::FloorMap floorFor(unsigned seed) {
  Seeded range(seed);
  return dungeon::generateFloorMap([&](int a, int b) { return range(a, b); }, [](int lineup) { return lineup % 28 + 1; });
}

void BM_FloorGeneration(benchmark::State& state) {
  unsigned seed = 1;
  for (auto _ : state) benchmark::DoNotOptimize(floorFor(seed++));
}
BENCHMARK(BM_FloorGeneration);

// Each case: a floor without its objects (so the whole corridor is open),
// the figure's tile and the farthest tile it can reach.
struct Case {
  dungeon::Floor floor;
  dungeon::Tile from, to;
};

std::vector<Case> acrossFloors() {
  std::vector<Case> cases;
  for (unsigned seed = 1; seed <= 64; ++seed) {
    const dungeon::FloorMap m = floorFor(seed);
    Case c{m.floor(), m.player, m.player};
    c.floor.objects.clear();
    int longest = -1;
    dungeon::PathSearch search;
    for (dungeon::Tile t : m.pathTiles) {
      std::vector<dungeon::Tile> route;
      if (search.find(c.floor, m.player, t, &route) && static_cast<int>(route.size()) > longest) {
        longest = static_cast<int>(route.size());
        c.to = t;
      }
    }
    cases.push_back(c);
  }
  return cases;
}

void BM_PathAcrossFloor(benchmark::State& state) {
  const std::vector<Case> cases = acrossFloors();
  dungeon::PathSearch search;
  std::vector<dungeon::Tile> route;
  size_t i = 0;
  for (auto _ : state) {
    const Case& c = cases[i++ % cases.size()];
    benchmark::DoNotOptimize(search.find(c.floor, c.from, c.to, &route));
  }
}
BENCHMARK(BM_PathAcrossFloor);

}  // namespace

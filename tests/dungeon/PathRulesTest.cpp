/*
 * Checks route finding, walk planning and the choice of the next object on floors drawn as text
 * and on floors generated from seeds. Drawn grids pass through floorOf into PathSearch, planWalk
 * or autoWalkCandidates, and the tiles that come back are joined into one string for comparison.
 * They pin the exact route even where several are equally short, while generated floors are
 * checked for length and valid steps against a separate breadth-first search. The top line of a
 * grid is its highest row, so walking up raises the row number. Routes leave out the tile they
 * start from.
 */
#include "src/dungeon/PathRules.h"

#include <gtest/gtest.h>

#include <deque>
#include <map>

#include "tests/dungeon/FloorTestGrids.h"

using namespace dungeon;
using dungeontest::floorOf;

namespace {

// Joins the keys in walking order, row before column, as in "1-2 1-3". An empty route gives an
// empty string, which is how the tables write a walk of no steps.
std::string routeText(const std::vector<Tile>& route) {
  std::string s;
  for (Tile t : route) s += (s.empty() ? "" : " ") + tileKey(t);
  return s;
}

// Free ground at rows 1 to 3 and columns 1 to 3, so opposite corners have many routes of four
// steps and only the tie rules decide between them.
const std::vector<std::string> kOpen3 = {
    "#####",
    "#...#",
    "#...#",
    "#...#",
    "#####",
};

// Steps of the shortest route by a plain breadth-first search, -1 for none.
int breadthFirst(const Floor& f, Tile start, Tile goal) {
  // Also serves as the set of tiles already seen.
  std::map<std::string, int> dist{{tileKey(start), 0}};
  std::deque<Tile> queue{start};
  while (!queue.empty()) {
    const Tile t = queue.front();
    queue.pop_front();
    // Tiles leave the queue in order of distance, so the first time the goal comes up its distance
    // is the shortest. A start that is also the goal gives 0.
    if (t == goal) return dist[tileKey(t)];
    // emplace refuses a key it already holds, so each tile keeps its first, shortest distance and
    // is queued once. Without that test a loop in the floor would never end.
    for (Tile n : f.walkableAdjacentTilesCoordForTileCoord(t))
      if (dist.emplace(tileKey(n), dist[tileKey(t)] + 1).second) queue.push_back(n);
  }
  return -1;
}

}  // namespace

// The exact tiles matter here, not just the length: a change to the neighbour order or to the tie
// rule would send the figure another way in the same number of steps.
TEST(PathRulesTest, RoutesFollowTheNeighbourOrderAndTheOpenListTieRule) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    Tile start, goal;
    bool found;
    const char* route;
  };
  // Goal 2-1 is only three tiles from start 1-3 as the crow flies, but the walls force seven steps
  // over the top row.
  const std::vector<std::string> wallInTheWay = {
      "######",
      "#....#",
      "#.##.#",
      "#.#..#",
      "######",
  };
  // Column 2 is wall from top to bottom. The goal is free ground itself, so the search has to run
  // out of tiles before it can fail.
  const std::vector<std::string> cutOff = {
      "#####",
      "#.#.#",
      "#.#.#",
      "#####",
  };
  const Case cases[] = {
      // Up and right: of equal F the node added last (col + 1) is expanded first.
      {"up-right", kOpen3, {1, 1}, {3, 3}, true, "1-2 1-3 2-3 3-3"},
      // Down and left: col - 1 is added after row - 1, so the walk goes left first.
      {"down-left", kOpen3, {3, 3}, {1, 1}, true, "3-2 3-1 2-1 1-1"},
      {"one step", kOpen3, {2, 2}, {2, 3}, true, "2-3"},
      {"same tile", kOpen3, {2, 2}, {2, 2}, true, ""},
      {"around a wall", wallInTheWay, {1, 3}, {2, 1}, true, "1-4 2-4 3-4 3-3 3-2 3-1 2-1"},
      {"onto a wall", kOpen3, {1, 1}, {0, 1}, false, ""},
      {"walled off", cutOff, {1, 1}, {1, 3}, false, ""},
      {"off the floor", kOpen3, {1, 1}, {9, 9}, false, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Tile> route;
    PathSearch search;
    EXPECT_EQ(search.find(floorOf(c.grid), c.start, c.goal, &route), c.found);
    // The route is compared only after a success; what a failed search leaves in it is not part of
    // the rule.
    if (c.found) { EXPECT_EQ(routeText(route), c.route); }
  }
}

TEST(PathRulesTest, ObjectsBlockTheWayButTheEntranceDoesNot) {
  // Column 2 holds the enemy, the entrance and the chest one below the other, so the entrance is
  // the only gap between the two sides.
  const Floor f = floorOf({
      "#####",
      "#.E.#",
      "#.N.#",
      "#.C.#",
      "#####",
  });
  std::vector<Tile> route;
  PathSearch search;
  ASSERT_TRUE(search.find(f, {1, 1}, {3, 3}, &route));
  EXPECT_EQ(routeText(route), "2-1 2-2 2-3 3-3");  // over the entrance, beside the chest and the enemy
}

TEST(PathRulesTest, EveryRouteOnGeneratedFloorsIsAsShortAsABreadthFirstSearch) {
  for (unsigned seed = 1; seed <= 60; ++seed) {
    const FloorMap m = dungeontest::floorForSeed(seed);
    const Floor f = m.floor();
    PathSearch search;
    // Every third ground tile serves as a goal. Some of them may hold objects that block the way,
    // and then both searches must agree that there is no route.
    for (size_t i = 0; i < m.pathTiles.size(); i += 3) {
      const Tile goal = m.pathTiles[i];
      std::vector<Tile> route;
      const int steps = breadthFirst(f, m.player, goal);
      SCOPED_TRACE(testing::Message() << "seed " << seed << " goal " << tileKey(goal));
      ASSERT_EQ(search.find(f, m.player, goal, &route), steps >= 0);
      if (steps < 0) continue;
      ASSERT_EQ(static_cast<int>(route.size()), steps);
      // The goal is the last tile closed, so its g is the length of the whole route.
      ASSERT_EQ(search.closed().back().g, steps);
      ASSERT_EQ(search.routeSteps().size(), route.size());
      // g starts at 1 because the route begins with the first tile after the start.
      for (size_t k = 0; k < route.size(); ++k) ASSERT_EQ(search.routeSteps()[k].g, static_cast<int>(k) + 1);
      // The right length alone would not show a real path, so the route is walked tile by tile
      // from the figure: each must touch the one before and be free to enter.
      Tile at = m.player;
      for (Tile t : route) {
        ASSERT_EQ(manhattan(at, t), 1);
        ASSERT_TRUE(f.targetTiledPosCanMoveTo(t));
        at = t;
      }
    }
  }
}

// An object that blocks its tile is reached by stopping beside it, while the entrance and plain
// ground are walked onto. The plan also names the kind of the target, even when no route exists.
TEST(PathRulesTest, AWalkToAnObjectEndsOnItsNearestReachableFreeNeighbour) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    Tile figure, target;
    WalkStart outcome;
    int kind;
    Tile goal;
    const char* route;
  };
  const std::vector<std::string> chestAtCentre = {
      "#####",
      "#...#",
      "#.C.#",
      "#...#",
      "#####",
  };
  // Enemies hold all four tiles around the chest, so there is no neighbour to stop on and the goal
  // stays at 0-0.
  const std::vector<std::string> shutInChest = {
      "#####",
      "#.E.#",
      "#ECE#",
      "#.E.#",
      "#####",
  };
  const std::vector<std::string> entrance = {
      "#####",
      "#..N#",
      "#####",
  };
  const Case cases[] = {
      // Below and to the left are both one step away: row - 1 comes first.
      {"nearest, earlier on a tie", chestAtCentre, {1, 1}, {2, 2}, WalkStart::Walking, kChest, {1, 2}, "1-2"},
      {"figure beside it", chestAtCentre, {2, 1}, {2, 2}, WalkStart::Walking, kChest, {2, 1}, ""},
      {"from above", chestAtCentre, {3, 3}, {2, 2}, WalkStart::Walking, kChest, {3, 2}, "3-2"},
      {"shut in by objects", shutInChest, {1, 1}, {2, 2}, WalkStart::NoRoute, kChest, {0, 0}, ""},
      {"onto the entrance", entrance, {1, 1}, {1, 3}, WalkStart::Walking, kEntrance, {1, 3}, "1-2 1-3"},
      {"plain tile", chestAtCentre, {1, 1}, {3, 1}, WalkStart::Walking, kNoObject, {3, 1}, "2-1 3-1"},
      {"own tile", chestAtCentre, {1, 1}, {1, 1}, WalkStart::SameTile, kNoObject, {0, 0}, ""},
      {"a wall", chestAtCentre, {1, 1}, {0, 1}, WalkStart::NoRoute, kNoObject, {0, 1}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const WalkPlan plan = planWalk(floorOf(c.grid), c.figure, c.target);
    EXPECT_EQ(plan.outcome, c.outcome);
    EXPECT_EQ(plan.targetKind, c.kind);
    // On the figure's own tile there is nothing to walk to, so the goal is not compared.
    if (c.outcome != WalkStart::SameTile) { EXPECT_EQ(tileKey(plan.goal), tileKey(c.goal)); }
    EXPECT_EQ(routeText(plan.route), c.route);
  }
}

// The boss or the entrance is not merely sorted last: while a chest or a money bag is left, it is
// missing from the list altogether. Distance counts rows plus columns, so from 1-1 the chest at
// 2-2 is 2 away and the enemy at 1-4 is 3 away.
TEST(PathRulesTest, TheAutoWalkTriesTheNearestObjectAndLeavesTheBossAndEntranceForLast) {
  struct Case {
    const char* what;
    std::vector<std::string> grid;
    const char* order;  // the candidates' keys, nearest first
  };
  const Case cases[] = {
      // Figure at 1-1 throughout.
      {"chest 2 away before enemy 3 away", {"#######", "#.C...#", "#...E.#", "#######"}, "2-2 1-4"},
      {"boss nearer but a chest is left", {"#######", "#.B...#", "#....C#", "#######"}, "1-5"},
      {"the boss alone", {"#######", "#.B...#", "#.....#", "#######"}, "2-2"},
      {"the entrance once alone", {"#######", "#...N.#", "#.....#", "#######"}, "2-4"},
      {"entrance waits for a money bag", {"#######", "#.N...#", "#....Q#", "#######"}, "1-5"},
      {"equal distances in key order", {"#######", "#.E...#", "#..E..#", "#######"}, "1-3 2-2"},
      {"nothing left", {"#######", "#.....#", "#######"}, ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The string holds candidate tiles in order of trial here, not the steps of a route.
    EXPECT_EQ(routeText(autoWalkCandidates(floorOf(c.grid), {1, 1})), c.order);
  }
}

TEST(PathRulesTest, StepsDescribeThemselvesForTheLog) {
  // The text puts the column before the row, so row 4, column 12 reads [12;4], and f is the sum of
  // g and h: 3 + 5 = 8.
  const ShortestPathStep s{{4, 12}, 3, 5, -1};
  EXPECT_EQ(s.description(), "pos=[12;4]  g=3  h=5  f=8");
}

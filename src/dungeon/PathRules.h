#pragma once

#include <string>
#include <vector>

#include "src/dungeon/FloorGrid.h"

// The figure's route over a floor: an A* search over the four straight
// neighbours with unit steps and the Manhattan estimate.  Its neighbour order
// and the open list's tie rule (among equal F the node inserted last comes
// first) decide which of several shortest routes is walked, so both are rules.
namespace dungeon {

// One node of the search; `parent` indexes the search's node pool (-1: none).
struct ShortestPathStep {
  Tile position;
  int g = 0, h = 0;
  int parent = -1;
  int f() const { return g + h; }
  // "pos=[%.0f;%.0f]  g=%d  h=%d  f=%d" of column, row and the scores.
  std::string description() const;
};

class PathSearch {
 public:
  // The tiles from the first after `start` to `goal`, in walking order (empty
  // when they are the same tile); false when no route reaches the goal.
  bool find(const Floor& floor, Tile start, Tile goal, std::vector<Tile>* route = nullptr);
  // The last search's expanded nodes, in order.
  const std::vector<ShortestPathStep>& closed() const { return _closed; }
  // The nodes of the last route found, in walking order (for the log).
  const std::vector<ShortestPathStep>& routeSteps() const { return _route; }

 private:
  void insertInOpenSteps(int node);
  std::vector<ShortestPathStep> _pool;
  std::vector<int> _open;
  std::vector<ShortestPathStep> _closed;
  std::vector<int> _closedIndex;
  std::vector<ShortestPathStep> _route;
};

// The tile where a walk toward the object on `object` ends: of its walkable
// neighbours (in neighbour order) the reachable one nearest the figure, the
// earlier on equal distance; tile (0, 0), never walkable, when none is.
Tile getTargetMoveToPos(const Floor& floor, Tile figure, Tile object);

enum class WalkStart { Walking, SameTile, NoRoute };
struct WalkPlan {
  WalkStart outcome = WalkStart::NoRoute;
  int targetKind = kNoObject;  // the object on the tapped tile
  Tile goal;
  std::vector<Tile> route;
  std::vector<ShortestPathStep> steps;  // the route's nodes with their scores
};
// The walk toward a tapped tile: onto the next-floor entrance itself, beside
// any other object, else onto the tile.
WalkPlan planWalk(const Floor& floor, Tile figure, Tile target);

// The keys the auto-walk tries, nearest first (equal distances in key order);
// the boss and the entrance only once they are the last object.
std::vector<Tile> autoWalkCandidates(const Floor& floor, Tile figure);

}  // namespace dungeon

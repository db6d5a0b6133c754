/*
 * Finds shortest walks over a floor and picks the tiles they lead to. planWalk settles the goal,
 * asking getTargetMoveToPos for a neighbour when an object other than the entrance is on the tile,
 * and then runs PathSearch::find. The search stores its nodes in _pool, while _open and
 * _closedIndex hold indexes into it, so a node can be improved in place. find clears all of this
 * first, so closed() and routeSteps() describe the latest call.
 */
#include "src/dungeon/PathRules.h"

#include "src/core/TextFormat.h"

namespace dungeon {

std::string ShortestPathStep::description() const {
  return core::textf("pos=[%.0f;%.0f]  g=%d  h=%d  f=%d", static_cast<double>(position.col),
                     static_cast<double>(position.row), g, h, f());
}

namespace {

// Returns the place within `list`, not the pool index; list[result] leads on to the node.
int indexAt(const std::vector<ShortestPathStep>& pool, const std::vector<int>& list, Tile t) {
  for (size_t i = 0; i < list.size(); ++i)
    if (pool[static_cast<size_t>(list[i])].position == t) return static_cast<int>(i);
  return -1;
}

}  // namespace

// Keeps _open sorted by rising F. The strict comparison stops before equal scores: with 4, 6, 6, 8
// open, a new 6 goes in at index 1.
void PathSearch::insertInOpenSteps(int node) {
  const int f = _pool[static_cast<size_t>(node)].f();
  size_t i = 0;
  while (i < _open.size() && _pool[static_cast<size_t>(_open[i])].f() < f) ++i;
  _open.insert(_open.begin() + static_cast<long>(i), node);
}

bool PathSearch::find(const Floor& floor, Tile start, Tile goal, std::vector<Tile>* route) {
  _pool.clear();
  _open.clear();
  _closed.clear();
  _closedIndex.clear();
  _route.clear();
  _pool.push_back({start, 0, 0, -1});
  insertInOpenSteps(0);
  while (!_open.empty()) {
    const int current = _open.front();
    _open.erase(_open.begin());
    _closedIndex.push_back(current);
    // A copy, because the push_back below may move the pool's storage and leave a reference
    // dangling.
    const ShortestPathStep here = _pool[static_cast<size_t>(current)];
    _closed.push_back(here);
    if (here.position == goal) {
      // Follows the parents back from the goal and stops at the node without one, so the start
      // tile is left out.
      for (int n = current; _pool[static_cast<size_t>(n)].parent >= 0; n = _pool[static_cast<size_t>(n)].parent)
        _route.insert(_route.begin(), _pool[static_cast<size_t>(n)]);
      if (route) {
        route->clear();
        for (const ShortestPathStep& s : _route) route->push_back(s.position);
      }
      return true;
    }
    for (Tile next : floor.walkableAdjacentTilesCoordForTileCoord(here.position)) {
      if (indexAt(_pool, _closedIndex, next) >= 0) continue;
      const int open = indexAt(_pool, _open, next);
      if (open < 0) {
        _pool.push_back({next, here.g + 1, manhattan(next, goal), current});
        insertInOpenSteps(static_cast<int>(_pool.size()) - 1);
        continue;
      }
      const int node = _open[static_cast<size_t>(open)];
      ShortestPathStep& s = _pool[static_cast<size_t>(node)];
      if (here.g + 1 < s.g) {
        s.g = here.g + 1;
        s.parent = current;
        // A lower g lowers F, so the node is taken out and inserted again to keep the list sorted.
        _open.erase(_open.begin() + open);
        insertInOpenSteps(node);
      }
    }
  }
  return false;
}

Tile getTargetMoveToPos(const Floor& floor, Tile figure, Tile object) {
  PathSearch search;
  int best = 100000;
  Tile result{0, 0};
  for (Tile candidate : floor.walkableAdjacentTilesCoordForTileCoord(object)) {
    const int d = manhattan(figure, candidate);
    if (d < best && search.find(floor, figure, candidate)) {
      result = candidate;
      best = d;
    }
  }
  return result;
}

WalkPlan planWalk(const Floor& floor, Tile figure, Tile target) {
  WalkPlan plan;
  if (figure == target) {
    plan.outcome = WalkStart::SameTile;
    return plan;
  }
  plan.targetKind = floor.objectAt(target);
  plan.goal = target;
  if (plan.targetKind != kNoObject && plan.targetKind != kEntrance) plan.goal = getTargetMoveToPos(floor, figure, target);
  PathSearch search;
  // If the goal is the figure's own tile, find succeeds at once: the outcome is Walking with an
  // empty route.
  plan.outcome = search.find(floor, figure, plan.goal, &plan.route) ? WalkStart::Walking : WalkStart::NoRoute;
  plan.steps = search.routeSteps();
  return plan;
}

std::vector<Tile> autoWalkCandidates(const Floor& floor, Tile figure) {
  std::vector<std::pair<int, Tile>> sorted;
  for (const auto& [key, kind] : floor.objects) {
    if ((kind == kBoss || kind == kEntrance) && floor.objects.size() > 1) continue;
    const Tile t = tileOfKey(key);
    const int d = manhattan(figure, t);
    auto at = sorted.begin();
    while (at != sorted.end() && at->first <= d) ++at;
    // Equal distances are passed over first, so 3, 1, 3 becomes 1, 3, 3 with the earlier 3 still
    // ahead.
    sorted.insert(at, {d, t});
  }
  std::vector<Tile> out;
  for (const auto& c : sorted) out.push_back(c.second);
  return out;
}

}  // namespace dungeon

#pragma once

#include <vector>

// The line-up as the pre-battle screen, the line-up strip and the quick
// formation show and change it.
namespace GameDataHelper {

// A hero's head as its icon needs it.
struct HeroHead {
  int cardId = 0;  // 0: nobody
  int grade = 0;   // pinjie
  int stars = 0;   // starlevel
};
// Nine heads by grid position 1..9 (cardId 0 on an empty position).
std::vector<HeroHead> getLineupHeads(int lineup, int playerId);
// The heads of the occupied positions, in position order.
std::vector<HeroHead> getLineupHeroes(int lineup, int playerId);

// The line-up strip: the heroes in position order, and how many slots of six
// the player's level opens.
struct LineupStrip {
  std::vector<HeroHead> heroes;
  int usableSlots = 0;
};
LineupStrip getLineupStrip(int lineup, int playerId);

// A head dragged from one position to another of a line-up: onto an empty
// position it moves there, onto another hero the two swap; both stores are
// one unit.
enum class FormationMove { Unchanged, Moved, Swapped };
FormationMove moveLineupHero(int lineup, int from, int to, int playerId);

}  // namespace GameDataHelper

#pragma once

#include <utility>
#include <vector>

#include "src/home/GuideScript.h"

// What the guide's steps do to the player's data when they are drawn.
namespace GameDataHelper {

// The step's entry work (heroes benched, the hero fixed in line-up 1, the
// pill, the material top-up), as one unit.  Run on every drawing of the step.
void prepareGuideStep(const guide::GuideStep& step, int playerId);
// Gives the heroes (card, stars) unless the marker is there, then writes it.
// True when they were given now.
bool grantGuideHeroesOnce(int marker, const std::vector<std::pair<int, int>>& cards, int playerId);
// Hero X stands in line-up 1: at its first free position, or, with the
// line-up full, in place of the hero at position 1.
void fixHeroInLineupOne(int cardId, int playerId);
// Raises the grade-up pills to 20 and each kind of level-1 gem to 5.
void topUpGradeMaterials(int playerId);
// Line-up 1 becomes the chess line-up when the chess line-up holds nobody.
void copyLineupToChess(int playerId);
// The hero's slot (1 = leftmost) in a line-up strip that shows the placed
// heroes in position order; past the last slot when it is not placed.
int heroStripSlot(int cardId, int zhenrong, int playerId);

}  // namespace GameDataHelper

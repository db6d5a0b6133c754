#pragma once

// The reward slot of a battle result and a sweep: a frame with the item's
// picture (or icon), its count and its name.

#include "src/battleflow/FoughtResult.h"

namespace eng {
class Node;
class Sprite;
}

namespace flow {

// A new cell for a drop, its labels named "rewardcount" and "rewardname";
// silver and player experience (or every count, with `wanCount`) read in
// units of 万.
eng::Sprite* rewardCell(const GameDataHelper::ResultDrop& drop, bool wanCount = false);

// Flies a cell in after `delay`: in 0.2 s it moves to `to`, turns once and
// grows from nothing to its size.
void flyIn(eng::Node* cell, float delay, float toX, float toY);

}  // namespace flow

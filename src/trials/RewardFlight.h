#pragma once

#include "engine/base/Geometry.h"
#include "src/trials/TrialReward.h"

namespace eng {
class Node;
}

// The tower's rewards flying from the tapped row to the top bar: icons jump
// out of the point, pause, fly to the bar's figure and vanish.  Drawing
// only; the rewards are stored before they fly.
namespace trials {

// A floor's silver (four coins of 10 to 40 percent) and experience.
void flyFloorReward(eng::Node* over, eng::Vec2 from, int silver, int exp);
// A chest's reward by its kind.
void flyChestReward(eng::Node* over, eng::Vec2 from, const GameDataHelper::TrialReward& reward);
// The level-up burst over the whole screen.
void playLevelUpBurst(eng::Node* over, const eng::Size& visible, bool soundOn);

}  // namespace trials

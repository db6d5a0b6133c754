#pragma once

#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Depths.h"
#include "src/ui/TopInfoSimpleLayer.h"

namespace campaign {

// The compact top bar and the bottom menu on `page` (BottomPage), on the
// screen layer itself: above the pre-battle screen (the guide in the bottom
// menu points at its fight button), under rewards and the battle.
inline void addBars(eng::Node* screen, int page) {
  screen->addChild(TopInfoSimpleLayer::createTopInfoSimpleLayer(), Depth::kBars);
  screen->addChild(BottomMenuLayer::createBottomMenuLayer(page), Depth::kBars);
}

}  // namespace campaign

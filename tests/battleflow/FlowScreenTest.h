#pragma once

// What the battle-flow screen tests share: the game fixture, a fresh scene
// for a pop-up to lie over and drags between design points.

#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace flowtest {

class FlowScreenTest : public support::GameTest {
 protected:
  // A fresh, empty scene standing for the screen under a pop-up.
  eng::Scene* freshScene();
  // Drags from one design point to another through the touch dispatcher.
  void dragFrom(eng::Vec2 from, eng::Vec2 to) { host->drag(from, to); }
};

}  // namespace flowtest

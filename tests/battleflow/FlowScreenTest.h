#pragma once

// What the battle-flow screen tests share: the game fixture, a fresh scene
// for a pop-up to lie over, and the notifications heard while a test runs.

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "tests/support/GameTest.h"

namespace flowtest {

class FlowScreenTest : public support::GameTest {
 protected:
  void TearDown() override;
  // A fresh, empty scene standing for the screen under a pop-up.
  eng::Scene* freshScene();
  // Collects the notifications of that name (their text, "" for none).
  void listen(const std::string& name);
  const std::vector<std::string>& heard(const std::string& name) { return _heard[name]; }
  // Drags from one design point to another through the touch dispatcher.
  void dragFrom(eng::Vec2 from, eng::Vec2 to) { host->drag(from, to); }

 private:
  std::map<std::string, std::vector<std::string>> _heard;
};

}  // namespace flowtest

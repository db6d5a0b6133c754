#pragma once

// The shared game fixture with what the battle tests add: heroes fielded
// straight into line-up 1 and a battle layer started on a level.

#include <string>

#include "tests/support/GameTest.h"

class BattleLayer;

namespace battle::test {

class GameFixture : public support::GameTest {
 protected:
  // Owns the hero, fields it at a position of line-up 1, at a level.
  void field(int card, int position, int level = 1, int stars = 2);
  // Runs a battle layer of the given level type in a fresh scene.
  ::BattleLayer* startBattle(int levelType, int level, int chapter = 1);
  // A whole battle takes long: the wait is two minutes unless told.
  eng::Node* waitFor(const std::string& name, float seconds = 120) { return GameTest::waitFor(name, seconds); }
};

}  // namespace battle::test

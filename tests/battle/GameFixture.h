#pragma once

// A fresh game on the shipped tables: a headless host, the long-lived tables,
// a new player's database, and helpers to field heroes.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "host/headless/HeadlessHost.h"

class BattleLayer;

namespace battle::test {

class GameFixture : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  // Owns the hero, fields it at a position of line-up 1, at a level.
  void field(int card, int position, int level = 1, int stars = 2);
  void exec(const std::string& sql);
  // Runs a battle layer of the given level type in a fresh scene.
  ::BattleLayer* startBattle(int levelType, int level, int chapter = 1);
  // Steps frames until `done` holds or `seconds` of them have passed.
  void stepUntil(const std::function<bool()>& done, float seconds);
  // Steps frames until the node shows up (or the time runs out).
  eng::Node* waitFor(const std::string& name, float seconds = 120);

  std::unique_ptr<eng::headless::HeadlessHost> host;
  int playerId = 0;
};

}  // namespace battle::test

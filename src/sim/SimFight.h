#pragma once

// One simulated battle, as the battle screen and its result screen play it:
// the battle on the engine, its length on the battle's own clock, and the
// result's grants.

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "src/battle/BattleObserver.h"
#include "src/battleflow/ResultDice.h"
#include "src/rules/RuleTypes.h"

namespace sim {

// The one line-up the simulated players field.
inline constexpr int kLineup = 1;

// The result's and the sweep's chances from the run's own seed, so that a
// run is the same every time.
class SeededDice : public ResultDice {
 public:
  explicit SeededDice(uint32_t seed) : gen_(seed) {}
  int roll(int a, int b) override { return a >= b ? a : std::uniform_int_distribution<int>(a, b)(gen_); }
  int pick(int n) override { return n < 1 ? 0 : std::uniform_int_distribution<int>(0, n - 1)(gen_); }

 private:
  std::mt19937 gen_;
};

struct SettledFight {
  battle::BattleResult result;
  // From the first round's wait to the result, at the speed played.
  double seconds = 0;
};

// What a fight of some modes brings beyond its level.
struct FightExtras {
  // A dungeon encounter's spoils; its formation and line-up lie in the
  // dungeon's globals, which its meeting set.
  std::vector<BonusEntry> dungeonLoot;
  std::string now;  // the moment a conquered sect is held from
};

// `speed` is the battle screen's speed button (1..3).  A city defence is
// fought until a wave is lost and ends there (no revive bought), with the
// waves it reached.
SettledFight playAndSettle(int levelType, int level, int chapter, int lineup, int playerId, ResultDice& dice,
                           int speed = 1, const FightExtras& extras = {});

// The chapter of a main-line level.
inline int mainLineChapter(int level) { return (level - 1) / 15 + 1; }
// What the pre-battle screen shows as the power of a main-line level's
// enemies.
int64_t mainLineEnemyPower(int level, int lineup, int playerId);

}  // namespace sim

#pragma once

// What the battle-flow tests share: dice that roll what a test says, and a
// picture of the whole save to compare before and after an action.

#include <deque>
#include <string>

#include "src/battleflow/ResultDice.h"
#include "tests/support/SaveKills.h"

namespace flowtest {

// Rolls the queued values in order (clamped into the asked range), then the
// low end of every range; picks the queued values, then 0.
class ScriptedDice : public ResultDice {
 public:
  ScriptedDice() = default;
  ScriptedDice(std::initializer_list<int> rolls, std::initializer_list<int> picks = {})
      : rolls_(rolls), picks_(picks) {}
  int roll(int a, int b) override;
  int pick(int n) override;
  int rollsUsed() const { return rollsUsed_; }
  int picksUsed() const { return picksUsed_; }
  ScriptedDice& thenRoll(int v) {
    rolls_.push_back(v);
    return *this;
  }

 private:
  std::deque<int> rolls_, picks_;
  int rollsUsed_ = 0, picksUsed_ = 0;
};

using support::expectKillsLeaveWholeOrNothing;
using support::killInsideTheUnit;
using support::openChildSave;
using support::wholeSave;

}  // namespace flowtest

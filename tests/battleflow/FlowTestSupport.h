#pragma once

// What the battle-flow tests share: dice that roll what a test says, and a
// picture of the whole save to compare before and after an action.

#include <deque>
#include <string>

#include "src/battleflow/ResultDice.h"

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

// Every row of every table of the save, as text, in id order.
std::string wholeSave();

// Runs the child test `filter` on copies of the save at `db` (closed for
// it, and opened again after): once killed by itself inside its unit, then
// killed from outside at moments spread over its unit.  Every save a run
// leaves must be the one before or the one a whole run leaves, and a whole
// run must change it.
void expectKillsLeaveWholeOrNothing(const std::string& db, const std::string& filter);

// In the child: opens the save the parent copied and the game's tables.
// False when this is no child run (the test then skips).
bool openChildSave();
// In the child: whether to kill itself inside the unit, before it commits.
bool killInsideTheUnit();

}  // namespace flowtest

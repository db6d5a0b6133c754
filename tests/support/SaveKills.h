#pragma once

// Kill tests over a whole save: a picture of every row to compare before and
// after an action, and a parent that runs the action in children it kills.

#include <signal.h>
#include <unistd.h>

#include <string>

#include "src/core/DataBaseHelper.h"
#include "tests/support/ChildRun.h"

namespace eng::headless {
class HeadlessHost;
}

namespace support {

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
// In the child: the host openChildSave made, for a run through the screens.
eng::headless::HeadlessHost* childHost();
// In the child: whether to kill itself inside the unit, before it commits.
bool killInsideTheUnit();

// In the child: says the part under test begins, then runs `action` inside
// an open unit that is killed before it commits, or runs it to its end; the
// child ends either way.
template <class Action>
[[noreturn]] void childRuns(Action action) {
  childStarting();
  if (killInsideTheUnit()) {
    DataBaseHelper::ScopedTransaction outer;
    action();
    raise(SIGKILL);
  }
  action();
  _exit(0);
}

}  // namespace support

#pragma once

// Kill tests: this test binary started again as a child that runs one test
// only, and killed with SIGKILL at moments spread over the part under test,
// so a test can show that a unit of writes lands whole or not at all.

#include <sys/types.h>

#include <functional>
#include <string>
#include <vector>

namespace support {

struct ChildRun {
  pid_t pid = -1;
  int started = -1;  // readable once the child reaches the part under test
};

// Runs the test `gtestFilter` names in a child of this binary, with
// `environment` added to this process's; its output goes nowhere.
ChildRun spawnTestChild(const std::string& gtestFilter, const std::vector<std::string>& environment);
// In the child: the part under test begins now.
void childStarting();
// Blocks until the child is about to begin (or has died).
void awaitStart(const ChildRun& child);
// Waits for the child to end and returns its wait status.
int waitForChild(ChildRun& child);

// In the child, on the open game database: dies by SIGKILL at row change
// `at` ("1" for the first) or as the unit commits ("commit"); "" never.
void killAtWrite(const std::string& at);
// Row changes made on the database since killAtWrite.
int rowChangesSoFar();

// Every row of those tables of the open database, as text, for comparing saves.
std::string tablesText(const std::vector<std::string>& tables);
// The same of the save in `dir` ("gamedata.db", the fixture's key), closed
// again afterwards.
std::string tablesTextIn(const std::string& dir, const std::vector<std::string>& tables);
// Copies the save `db` into `dir` and runs the test `gtestFilter` names as a
// child with `environment`; returns its wait status (-1 when it could not start).
int runChildOnCopy(const std::string& db, const std::string& dir, const std::string& gtestFilter,
                   const std::vector<std::string>& environment);

// Three runs to the end measure the part under test (the fastest counts,
// since other work on the machine varies it); then `moments` runs are killed
// at k / moments of it, k = 0 .. moments - 1.  A child that ends before its
// moment shortens the measure for the moments after.  `afterEach` runs after
// every run, the measuring ones included, with a line naming it.  Returns
// how many runs the kill stopped before they ended.
int killAtSpreadMoments(const std::function<ChildRun()>& spawn, int moments,
                        const std::function<void(const std::string& what)>& afterEach);

}  // namespace support

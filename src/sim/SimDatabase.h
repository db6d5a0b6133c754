#pragma once

// The simulator's own connection setting: a simulated month writes the
// database thousands of times, and each commit waiting for the disk made a
// run take minutes.  While one of these lives, commits are not synced, the
// rollback journal stays in memory and the one connection holds the file (no
// lock taken and dropped around each statement, so the page cache stays
// valid); the previous setting comes back when it goes.  A crash mid-run may
// lose the simulated player's database, which the run made and nothing else
// reads; the game's own connection never takes this.
#include <string>

namespace sim {

class UnsyncedWrites {
 public:
  UnsyncedWrites();
  ~UnsyncedWrites();
  UnsyncedWrites(const UnsyncedWrites&) = delete;
  UnsyncedWrites& operator=(const UnsyncedWrites&) = delete;

 private:
  int _synchronous = -1;
  std::string _journal;
  std::string _locking;
};

}  // namespace sim

#pragma once

#include <string>
#include <vector>

// The reads the red-dot predicates share.  A missing row comes back as
// `present == false` with zeros, so every predicate can turn it off.
namespace reddots {

// A daily counter (TEeeE) of an ActivityType.
struct Counter {
  bool present = false;
  int today = 0;
  int total = 0;
  std::string lastUse;
  // Allowance left; with `minusOneUnlimited`, a total of -1 is unlimited.
  bool left(bool minusOneUnlimited) const {
    return present && (today < total || (minusOneUnlimited && total == -1));
  }
};
Counter counter(int activityType, int playerId);

// A task row (TGggG) of a TaskType.
struct Task {
  bool present = false;
  int finish = 0;
  int target = 0;
  int bonus = 0;
};
Task task(int taskType, int playerId);

// An int column of the player's row (0 without the row).
int playerInt(const char* column, int playerId);
// The count of the player's first inventory row of a kind (at an item level
// when `level` is 0 or more).
int held(int resourceKind, int playerId, int level = -1);

}  // namespace reddots

#pragma once

#include <memory>
#include <string>

class CSVHelper;

// The reads the trial modes share: per-use tables, the daily allowance of a
// mode, a best-record achievement and the VIP level that unlocks a sweep.
namespace trials {

// A table opened for one use; null (logged) when it is missing or empty.
std::unique_ptr<CSVHelper> openTable(const std::string& file);

int playerInt(const char* column, int playerId);

// Today's uses and allowance of a daily counter (ActivityType); a missing
// row reads 0 and 0.
struct DailyTries {
  int used = 0;
  int allowed = 0;
  int left() const { return allowed - used; }
};
DailyTries dailyTries(int activityType, int playerId);
void setTriesUsed(int activityType, int used, int playerId);

// A best-record achievement (TaskType 18 or 24): the best reached and the
// last step claimed.
struct BestSteps {
  int finish = 0;
  int claimed = 0;
};
BestSteps bestSteps(int taskType, int playerId);
// Writes targetnumber and then bonusnumber.
void setClaimedStep(int taskType, int step, int playerId);

// The lowest VIP level 0..10 whose VIPConfig row has a non-zero `column`;
// kNoSweepVip when no row within the table grants it.
inline constexpr int kNoSweepVip = 11;
int minimumSweepVip(const char* column);

}  // namespace trials

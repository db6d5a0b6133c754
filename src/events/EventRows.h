#pragma once

#include <cstdint>
#include <string>
#include <vector>

// The rows the event and quest rules read and write: one task row (TaskType)
// or daily counter (ActivityType) of the player, and inventory counts.  A
// missing row reads as zeros.
namespace events {

struct TaskRow {
  int finish = 0;  // finishnumber
  int target = 0;  // targetnumber
  int bonus = 0;   // bonusnumber
};
TaskRow taskRow(int taskType, int playerId);
void setTaskColumn(int taskType, const char* column, int64_t value, int playerId);

struct CounterRow {
  int used = 0;       // todaycount
  int allowance = 0;  // totalcount
  // Used up today; a count above the allowance is used up as well.
  bool usedUp() const { return used >= allowance; }
};
CounterRow counterRow(int activityType, int playerId);
void setCounterUsed(int activityType, int used, int playerId);

// The count of the player's first inventory row of a ResourceKind, any level.
int64_t held(int resourceKind, int playerId);

}  // namespace events

namespace GameDataHelper {

// One reward as the reward pop-up's record: itemid (a ResourceKind), level
// and count (a hero card: level the stars, count the card id; hero
// fragments: level the card id, count the fragments).
struct EventReward {
  int itemId = 0, level = 0, count = 0;
};

}  // namespace GameDataHelper

namespace events {
// Grants one reward through the rule book (a hero card, hero fragments,
// stamina, or a resource of its kind and level) and gives it back as the
// stock took it: a yuanbao count the cap cut is the part stored.
GameDataHelper::EventReward grant(const GameDataHelper::EventReward& reward, int playerId);
// The yuanbao cap kept part or all of `asked`, granted as `stored`.
bool cutByCap(const GameDataHelper::EventReward& asked, const GameDataHelper::EventReward& stored);

// What a claim stored: its rewards as the stock took them (one the cap kept
// whole is left out, so nothing is shown that was not received), and
// whether the yuanbao cap kept any part.
struct Granted {
  std::vector<GameDataHelper::EventReward> rewards;
  bool capped = false;
};
Granted grantAll(const std::vector<GameDataHelper::EventReward>& rewards, int playerId);
}  // namespace events

#include <gtest/gtest.h>

#include <string>

#include "ShippedTables.h"
#include "src/events/DailyQuestRules.h"

namespace {

using datacheck::ShippedTables;

// The daily quests a player finishes only by paying yuanbao, with the quest's
// name in the table (so a reordered table cannot move the payment onto
// another quest).
struct PaidQuest {
  int type;
  const char* name;
  const char* payment;
};
// clang-format off
const PaidQuest kPaid[] = {
    // type  name             payment
    {5,      "购买体力",       "stamina bought with yuanbao"},
    {10,     "十连奇遇侠客",   "the 3000-yuanbao ten-fold draw"},
};
// clang-format on

bool paid(int type) {
  for (const PaidQuest& q : kPaid)
    if (q.type == type) return true;
  return false;
}

// A player at the level that opens every quest, paying for nothing, reaches
// the last chest every day.
TEST(DailyQuestPoints, TheLastChestIsReachedWithoutPaying) {
  const datacheck::Table& quests = ShippedTables::instance()["MeiRiRenWuConfig.csv"];
  ASSERT_EQ(quests.records(), GameDataHelper::kDailyQuests);
  for (const PaidQuest& q : kPaid) EXPECT_EQ(quests.text(q.type, "ItemName"), q.name) << q.payment;
  int free = 0, all = 0;
  for (int type = 1; type <= quests.records(); ++type) {
    const int points = quests.integer(type, "Jifen");
    all += points;
    if (!paid(type)) free += points;
  }
  const int top = GameDataHelper::activityChest(GameDataHelper::kActivityChests - 1).threshold;
  ASSERT_EQ(top, GameDataHelper::kActivityBarFull);
  EXPECT_GE(free, top) << "the quests that need no payment give " << free << " of " << all << " points";
}

}  // namespace

/*
 * Makes the simulated player's daily claims and answers questions about its quests, asking the
 * rules for the current state each time instead of keeping one.
 */
#include "src/app/SimDailyChores.h"

#include <algorithm>

#include "src/core/GameKinds.h"
#include "src/draws/DrawRules.h"
#include "src/events/DailyQuestRules.h"
#include "src/events/SignInRules.h"

namespace sim {

namespace rules = GameDataHelper;

void takeSignInAndFreeDraw(int playerId) {
  for (const rules::SignInSlot& s : rules::getSignIn(playerId).slots) {
    if (s.state == rules::SignInState::Claimable) rules::claimSignIn(s.slot, playerId);
  }
  rules::startDraw(DrawKind::Free, playerId);
}

void claimDailyQuests(int playerId) {
  for (const rules::DailyQuest& q : rules::getDailyQuests(playerId).quests) {
    if (q.state == rules::QuestState::Claimable) rules::claimDailyQuest(q.type, playerId);
  }
  // Asked for again because the claims above can change the chests; one that they made ready would
  // be missed in the earlier list.
  for (const rules::ActivityChest& c : rules::getDailyQuests(playerId).chests) {
    if (c.state == rules::ChestState::Ready) rules::claimActivityChest(c.index, playerId);
  }
}

int dailyQuestPoints(int playerId) { return rules::getDailyQuests(playerId).points; }

int dailyQuestStepsLeft(int type, int playerId) {
  for (const rules::DailyQuest& q : rules::getDailyQuests(playerId).quests) {
    // A target of 5 with progress 3 leaves 2 steps; progress 7 leaves 0, not -2.
    if (q.type == type) return q.state == rules::QuestState::Claimed ? 0 : std::max(0, q.target - q.progress);
  }
  // A type not among the quests gives 0 as well, so 0 alone does not tell a finished quest from an
  // absent one.
  return 0;
}

bool dailyQuestOpen(int type, int playerId) {
  for (const rules::DailyQuest& q : rules::getDailyQuests(playerId).quests) {
    // Claimable and claimed quests count as open too; a locked or absent one does not.
    if (q.type == type) return q.state != rules::QuestState::Locked;
  }
  return false;
}

}  // namespace sim

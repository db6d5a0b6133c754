/*
 * Takes the sign-in, the free draw and the quest rewards by reading a state list from the rules
 * and claiming the entries marked ready. The three query functions read the quest list afresh at
 * each call and keep nothing between calls.
 */
#include "src/sim/SimDailyChores.h"

#include <algorithm>

#include "src/core/GameKinds.h"
#include "src/draws/DrawRules.h"
#include "src/events/DailyQuestRules.h"
#include "src/events/SignInRules.h"

namespace sim {

void takeSignInAndFreeDraw(int playerId) {
  for (const GameDataHelper::SignInSlot& s : GameDataHelper::getSignIn(playerId).slots) {
    if (s.state == GameDataHelper::SignInState::Claimable) GameDataHelper::claimSignIn(s.slot, playerId);
  }
  GameDataHelper::startDraw(DrawKind::Free, playerId);
}

void claimDailyQuests(int playerId) {
  for (const GameDataHelper::DailyQuest& q : GameDataHelper::getDailyQuests(playerId).quests) {
    if (q.state == GameDataHelper::QuestState::Claimable) GameDataHelper::claimDailyQuest(q.type, playerId);
  }
  // The list is fetched again because the quest claims above can add points and so make a chest
  // Ready.
  for (const GameDataHelper::ActivityChest& c : GameDataHelper::getDailyQuests(playerId).chests) {
    if (c.state == GameDataHelper::ChestState::Ready) GameDataHelper::claimActivityChest(c.index, playerId);
  }
}

int dailyQuestPoints(int playerId) { return GameDataHelper::getDailyQuests(playerId).points; }

int dailyQuestStepsLeft(int type, int playerId) {
  for (const GameDataHelper::DailyQuest& q : GameDataHelper::getDailyQuests(playerId).quests) {
    // A claimed quest leaves 0 whatever its progress; otherwise target 5 with progress 3 leaves 2,
    // and progress past the target is held at 0.
    if (q.type == type) return q.state == GameDataHelper::QuestState::Claimed ? 0 : std::max(0, q.target - q.progress);
  }
  // A type missing from the list also gives 0, so a loop that waits on its steps ends at once.
  return 0;
}

bool dailyQuestOpen(int type, int playerId) {
  for (const GameDataHelper::DailyQuest& q : GameDataHelper::getDailyQuests(playerId).quests) {
    if (q.type == type) return q.state != GameDataHelper::QuestState::Locked;
  }
  return false;
}

}  // namespace sim

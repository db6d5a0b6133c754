/*
 * Reads, orders and pays the achievements, and tells where each one's go button leads. Both the
 * list and a claim build their Achievement through read(), so a claim judges the stored progress
 * afresh instead of relying on what the screen showed. Progress and target are kept per task type,
 * while callers and the reward formulas use kinds.
 */
#include "src/events/AchievementRules.h"

#include <algorithm>
#include <climits>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/RedDots.h"

namespace GameDataHelper {

namespace {

// Kind 1 is the first achievement's type, so kinds 1 to 6 give types 12 to 17.
int typeOf(int kind) { return kind + TaskType::FirstAchievement - 1; }
bool validKind(int kind) { return kind >= 1 && kind <= kAchievements; }

Achievement read(int kind, int playerId) {
  Achievement a;
  a.kind = kind;
  a.progress = events::taskRow(typeOf(kind), playerId).finish;
  a.target = getChengJiuTarget(typeOf(kind), playerId);
  a.reward = getChengJiuBonus(kind, a.target);
  return a;
}

}  // namespace

int64_t getChengJiuBonus(int kind, int64_t target) {
  switch (kind) {
    case 1: return target * 500 / 5 + 1500;
    case 2: return target * 1500 / 5 + 4500;
    // Multiplying before dividing keeps small targets from vanishing: target 30 gives 60000 /
    // 50000 = 1, so 10001.
    case 3: return target * 2000 / 50000 + 10000;
    case 4: return target * 500 / 10 + 1500;
    case 5: return 80;
    case 6: return 200;
    default: return 0;
  }
}

bool achievementPaysYuanbao(int kind) { return kind >= 5; }

std::vector<Achievement> getAchievements(int playerId) {
  std::vector<Achievement> list;
  for (int kind = 1; kind <= kAchievements; ++kind) list.push_back(read(kind, playerId));
  // The stable form keeps kind order in both groups: with 2 and 5 claimable the list runs 2, 5, 1,
  // 3, 4, 6.
  std::stable_partition(list.begin(), list.end(), [](const Achievement& a) { return a.claimable(); });
  return list;
}

AchievementResult claimAchievement(int kind, int playerId) {
  if (!validKind(kind)) return {AchievementClaim::NotReached, {}};
  const Achievement a = read(kind, playerId);
  if (!a.claimable()) return {AchievementClaim::NotReached, {}};
  // The grant takes a 32-bit count; a reward beyond it pays the most it can.
  const int paid = static_cast<int>(std::clamp<int64_t>(a.reward, 0, INT_MAX));
  const EventReward reward{achievementPaysYuanbao(kind) ? ResourceKind::Yuanbao : ResourceKind::Silver, 0, paid};
  DataBaseHelper::ScopedTransaction tx;
  // The grant and both column writes share the transaction, so the payment and the record of the
  // paid target belong together.
  const EventReward stored = events::grant(reward, playerId);
  events::setTaskColumn(typeOf(kind), "targetnumber", a.target, playerId);
  events::setTaskColumn(typeOf(kind), "bonusnumber", a.target, playerId);
  if (!tx.commit()) return {AchievementClaim::NotSaved, {}};
  return {AchievementClaim::Claimed, stored, events::cutByCap(reward, stored)};
}

AchievementGo goAchievement(int kind, int lineup, int playerId) {
  switch (kind) {
    case 2: return {AchievementDestination::Elite, 0};
    case 3: return {AchievementDestination::Home, 0};
    case 4: {
      // Values of 0 or less are skipped as holding no hero; if none is left, the hero list opens
      // instead.
      for (int cardId : getZhenRongCardIds(lineup, playerId))
        if (cardId > 0) return {AchievementDestination::HeroDetail, cardId};
      return {AchievementDestination::HeroList, 0};
    }
    case 6: return {AchievementDestination::HeroDraws, 0};
    default: return {AchievementDestination::MainLine, 0};
  }
}

}  // namespace GameDataHelper

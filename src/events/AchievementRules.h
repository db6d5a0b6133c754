#pragma once

#include <cstdint>
#include <vector>

#include "src/events/EventRows.h"

// The six endless achievements (TaskType 12 to 17, kind k = type - 11):
// other screens count their progress for the player's life; each claim pays
// for the target reached and moves the target on by the achievement's rule.
namespace GameDataHelper {

inline constexpr int kAchievements = 6;

// The reward of kind 1 to 6 for target T: silver for kinds 1 to 4, yuanbao
// for 5 and 6, 0 for any other kind.  Whole-number division as the figures
// were first set, in 64 bits so that no target overflows it.
int64_t getChengJiuBonus(int kind, int64_t target);
bool achievementPaysYuanbao(int kind);

struct Achievement {
  int kind = 0;  // 1 to 6
  int progress = 0;
  int target = 0;
  int64_t reward = 0;
  bool claimable() const { return progress >= target; }
};
// Claimable first, then in progress, each group in kind order.
std::vector<Achievement> getAchievements(int playerId);

enum class AchievementClaim { Claimed, NotReached, NotSaved };
struct AchievementResult {
  AchievementClaim outcome = AchievementClaim::Claimed;
  EventReward reward;   // as stored: the yuanbao cap may keep part or all of kinds 5 and 6's
  bool capped = false;  // the target moves on all the same
};
// Pays for the current target and moves it on, as one unit.
AchievementResult claimAchievement(int kind, int playerId);

enum class AchievementDestination { MainLine, Elite, Home, HeroDetail, HeroList, HeroDraws };
struct AchievementGo {
  AchievementDestination destination = AchievementDestination::MainLine;
  int cardId = 0;  // HeroDetail: the hero at the lowest position of the line-up in use
};
AchievementGo goAchievement(int kind, int lineup, int playerId);

}  // namespace GameDataHelper

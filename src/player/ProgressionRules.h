#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "src/rules/GuideRules.h"

// What the VIP panel and the level-up pop-up read: the player's VIP standing,
// the privileges of a VIP level, and what a rise of the protagonist's level
// brings.  Reads only.  The level-up's guide start is a guide rule
// (src/rules/GuideRules.h).
namespace GameDataHelper {

struct VipStanding {
  int level = 0;          // 0 to 10
  int64_t exp = 0;
  int64_t nextLevelExp = 0;  // total experience the next level needs; 0 at the top
  bool atTop() const { return level >= 10; }
  // The bar's fill: a need of 0 or less (the top, or a damaged row) is full.
  float fill() const;
};
VipStanding getVipStanding(int playerId);

// One line of a VIP level's privileges, as the panel shows it.
struct VipPrivilegeLine {
  enum Colour { White, Orange, Green, Yellow } colour = White;
  std::string text;
};
// The eighteen lines of VIP level `vipLevel` (0 to 10), in order.
std::vector<VipPrivilegeLine> getVipPrivilegeLines(int vipLevel);

// The unlock codes a rise from `fromLevel` to `toLevel` announces, in order:
// the levels 2, 4, 6, 8, 12, 13, 15, 18, 20, 25, 30, 35, 40 passed, and 501,
// 502 for level 5; none for a player who has been reborn.
std::vector<int> getLevelUpFeatureCodes(int fromLevel, int toLevel, int playerId);

struct LevelUpValues {
  int staminaBefore = 0, staminaAfter = 0;
  int pointsBefore = 0, pointsAfter = 0;
};
// The stamina and skill points before and after a rise, from what is stored
// after it (40 stamina and 10 points a level were granted).
LevelUpValues getLevelUpValues(int fromLevel, int toLevel, int playerId);

}  // namespace GameDataHelper

#pragma once

#include <cstdint>
#include <vector>

// What the result of a battle and the claim of a sweep grant alike.
namespace GameDataHelper {

struct LevelGain {
  int oldLevel = 0;
  int newLevel = 0;
  bool rose = false;
};
// Player experience, and for each level it raises 40 stamina.
LevelGain grantPlayerExpWithStamina(int64_t exp, int playerId);

// The player's progress within the level reached, as the experience bar
// shows it: both counts scaled by the rebirth factor.
struct LevelBar {
  int level = 0;
  int64_t current = 0;
  int64_t needed = 0;
};
LevelBar getPlayerLevelBar(int playerId);

// One fragment per entry: each hero's fragments in one grant, heroes in the
// order first met.
void grantHeroFragments(const std::vector<int>& cardIds, int playerId);

// The distinct ids of a list in the order first met, with how often each occurs.
struct IdCount {
  int id = 0;
  int count = 0;
};
std::vector<IdCount> countIds(const std::vector<int>& ids);

}  // namespace GameDataHelper

#pragma once

#include <cstdint>
#include <string>

// What the two top bars show, read once per build.
namespace GameDataHelper {

// The player's experience bar: progress within the level against its need,
// both already scaled by the rebirth factor.
struct ExperienceBar {
  int64_t current = 0;
  int64_t next = 0;
  // The bar's horizontal scale, 0 to 1; full when the need is 0 or less (the
  // top row, or a damaged one).
  float fill = 0;
  // The level cap of the rebirths is reached: only a rebirth takes it on.
  bool atCap = false;
};

// The bar from the level's need and the total of the level below, as the
// level table gives them (f = 1 + 0.25 per rebirth scales both).
ExperienceBar experienceBarOf(int level, int rebirths, int64_t expsum, int nextExpOfLevel, int sumExpOfLevelBelow);
// The same, reading "PlayerLevelUpExpConfig.csv".
ExperienceBar getPlayerExperienceBar(int level, int rebirths, int64_t expsum);

// The compact bar's figures; stamina with the points regrown since its stamp.
struct TopBarFigures {
  int level = 0;
  int rebirths = 0;
  ExperienceBar experience;
  int stamina = 0;
  int silver = 0;
  int yuanbao = 0;
};
TopBarFigures getTopBarFigures(int playerId);

// The home bar's: the compact ones and the head, title, VIP and power.
struct HomeTopBarFigures : TopBarFigures {
  int sect = 1;
  std::string title;
  int vipLevel = 0;
  int64_t teamPower = 0;  // of the line-up in use
  bool headDot = false;
};
HomeTopBarFigures getHomeTopBarFigures(int playerId);

// Keeps the combat-power achievement at the best power the home bar has
// shown, in units of 10000; writes only when the power passed it.
void updateZhanLiChengJiu(int64_t teamPower, int playerId);

}  // namespace GameDataHelper

namespace GameDataHelper {
// "current/next" in count text, as both bars write it.
std::string experienceBarText(const ExperienceBar& bar);
}  // namespace GameDataHelper

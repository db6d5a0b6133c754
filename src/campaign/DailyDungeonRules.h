#pragma once

#include <cstdint>

// The daily beast dungeons: four beasts at seven difficulties each, a beast's
// difficulty d being daily level (beast - 1) * 7 + d; attempts shared by the
// beast's difficulties; a player level that opens each beast.
namespace GameDataHelper {

inline constexpr int kDailyBeasts = 4;
inline constexpr int kDailyDifficulties = 7;
// The share of the beast's life that marks a difficulty cleared.
inline constexpr int kDailyCleared = 100;

int dailyLevel(int beast, int difficulty);
int dailyBeastUnlockLevel(int beast);

// Difficulties of the beast already cleared (0..7).
int dailyClearedCount(int beast, int playerId);

struct DailyPanel {
  int beast = 1, selected = 1, cleared = 0;
  // Why the fight button refuses, in the order tested; the last found wins.
  enum class Refusal { None, LevelLocked, DifficultyLocked, NoAttempts } refusal = Refusal::None;
  bool levelLocked = false, difficultyLocked = false;
  bool unlimited = false;  // an allowance of -1
  int used = 0, allowance = 0;
  int64_t reward = 0;      // the top reward of the selected difficulty
};
// The panel of `beast` at the `selected` difficulty, `cleared` as the hub
// counted it when it built the tab.
DailyPanel getDailyPanel(int beast, int selected, int cleared, int playerId);

// Counts the day's beast quest at the start of a fight, won or lost.
void startDailyFight(int playerId);

}  // namespace GameDataHelper

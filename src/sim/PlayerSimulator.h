#pragma once

// The player simulator: a free player who plays every day, through the same
// rule calls the screens make.  Each day it takes the day's stamina, signs
// in, takes the free draw, fights the next main-line level (developing after
// every loss), sweeps the best cleared level with the stamina left, claims
// the daily quests and their chests, and develops its line-up by a plain
// priority with only what it earned.  It needs the long-lived tables loaded
// and a game database open with a fresh player; it plays that player.

#include <cstdint>
#include <string>
#include <vector>

#include "src/sim/SimDevelopment.h"
#include "src/sim/SimModes.h"

namespace sim {

struct SimDay {
  int day = 0;
  int mainLevel = 0;      // the last main-line level won by the day's end
  int playerLevel = 1;    // the protagonist's
  int heroes = 0;         // in line-up 1
  int64_t power = 0;      // line-up 1's power
  int64_t enemyPower = 0; // of the next main-line level's enemies
  int fights = 0, wins = 0;  // main-line fights of the day
  int sweeps = 0;
  int questPoints = 0;    // the day's daily-quest points
  int daysOnLevel = 1;    // days the next level has been the next level
  std::string stuck;      // why the day ended short of a new level, "" when it won one
  int eliteLevel = 0;     // the last elite level won by the day's end
  LineupDevelopment development;
  ModeTally modes;        // what the other modes gave (the elite fights among them)
  double winRate() const { return fights > 0 ? static_cast<double>(wins) / fights : 0; }
};

struct SimReport {
  std::vector<SimDay> days;
  std::string text() const;
  // Rows for a plotting program: day, main-line level, power, enemy power,
  // elite level.
  std::string plotData() const;
  // What the other modes gave, day by day.
  std::string modesText() const;
  // The first day that ends with main-line level `level` won (0 for none).
  int firstDayReaching(int level) const;
  // The most days spent with one level as the next, over the levels before
  // `beforeLevel` (the whole line by default).
  int longestStall(int beforeLevel = 1 << 30) const;
};

struct SimOptions {
  int days = 30;
  uint32_t seed = 1;
  // Fights lost on one level in a day before the rest of the stamina goes to
  // sweeps.
  int triesPerDay = 3;
  // The share of the days the player plays (0.7: the 70 % player, who
  // opens the game seven days in ten and so earns and develops at 70 % of
  // the full player's pace; see SimPace.h).
  double playShare = 1.0;
  // The day as three sessions and, beside the main line, the other modes
  // (SimModes.h); off, the day is the main line, its sweeps and the chores.
  bool otherModes = true;
};

SimReport runPlayerSimulator(int playerId, const SimOptions& options);

}  // namespace sim

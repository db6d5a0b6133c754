#pragma once

#include <string>

// What the simulated player's line-up holds, for comparing it with the
// generator's model of a developing player.
namespace sim {

struct LineupDevelopment {
  // Averages over the heroes of line-up 1.
  double level = 0, stars = 0, grade = 0, equipmentLevel = 0, equipmentGrade = 0, rageSkill = 0;
  int meridian = 0;           // the protagonist's meridian level
  long long piecesHeld = 0;   // book pieces not yet trained
  std::string text() const;   // "lv 52.0 st 3.2 gr 8.0 eq 40.0/3.0 sk 36.0 mer 20"
};

LineupDevelopment lineupDevelopment(int lineup, int playerId);

}  // namespace sim

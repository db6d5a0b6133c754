/*
 * Spreads play days evenly across the calendar and fills skipped days from the last row.
 */
#include "src/sim/SimPace.h"

#include <cmath>

#include "src/sim/PlayerSimulator.h"

namespace sim {

bool playsOn(int day, double share) {
  if (share >= 1) return true;
  if (share <= 0) return false;
  // At 0.7, days 4, 7 and 10 are off; 1e-9 absorbs floating-point excess above a whole number.
  return std::ceil(day * share - 1e-9) > std::ceil((day - 1) * share - 1e-9);
}

SimDay dayOff(const SimReport& report, int day, int daysOnLevel) {
  SimDay d = report.days.empty() ? SimDay{} : report.days.back();
  d.day = day;
  d.fights = d.wins = d.sweeps = d.questPoints = 0;
  d.modes = ModeTally{};
  d.stuck = "a day off";
  d.daysOnLevel = daysOnLevel;
  return d;
}

}  // namespace sim

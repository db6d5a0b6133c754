#pragma once

// How much of the game a simulated player plays.
namespace sim {

struct SimDay;
struct SimReport;

// Whether a player who plays `share` of the days (0.7: seven days in ten,
// evenly spread, the first day always) opens the game on day `day`.  A
// player who does not play does not develop either, so a share of the days
// is that share of the full player's income and development.
bool playsOn(int day, double share);

// The row of a day the player did not open the game: the day before as it
// stood, with no play, `daysOnLevel` days on its next level.
SimDay dayOff(const SimReport& report, int day, int daysOnLevel);

}  // namespace sim

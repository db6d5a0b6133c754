#pragma once

// How much of the game a simulated player plays.
namespace sim {

// A player who plays only `share` of the stamina the day hands it: the rest
// is never played, so it earns and develops at that share of a full day.
// Called once the day's stamina is in; a share of 1 or more takes nothing.
void leaveStaminaUnplayed(int playerId, double share);

}  // namespace sim

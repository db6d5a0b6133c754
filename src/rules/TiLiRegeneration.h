#pragma once

// Stamina regrows one point every 180 seconds up to 240.  Nothing ticks:
// the points due since the player's regrowth stamp are read on top of the
// stored stamina (the bars show that, and nothing is written for it), and
// stored with the next change of stamina, on the device's clock in local
// time (TimeHelper's, which tests set).
namespace GameDataHelper {

inline constexpr int kTiLiCeiling = 240;
inline constexpr int kTiLiSecondsPerPoint = 180;
// At most this much time is credited at once: a full bar's worth.
inline constexpr int kTiLiMostSecondsCredited = kTiLiCeiling * kTiLiSecondsPerPoint;

// The stamina with the points due credited, as the bars show it and the
// charges test it; a read.  A stamina at or above the ceiling (other rules
// may set it higher) is what is stored.
int currentTiLi(int playerId);

// Stores the points due and moves the stamp, so that the seconds already
// spent toward the next point carry over (at or above the ceiling the stamp
// follows the clock: time at a full bar is not banked); returns the stamina.
// A change of stamina does this first, in its own unit.
int applyTiLiRegeneration(int playerId);

}  // namespace GameDataHelper

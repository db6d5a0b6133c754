#pragma once

// Stamina regrows one point every 180 seconds up to 240.  Nothing ticks: the
// top bars bring it up to date from the stored regrowth stamp each time they
// build, on the device's clock in local time (TimeHelper's, which tests set).
namespace GameDataHelper {

inline constexpr int kTiLiCeiling = 240;
inline constexpr int kTiLiSecondsPerPoint = 180;
// At most this much time is credited at one refresh: a full bar's worth.
inline constexpr int kTiLiMostSecondsCredited = kTiLiCeiling * kTiLiSecondsPerPoint;

// Credits the points due since the player's stamp, moves the stamp so that
// the seconds already spent toward the next point carry over, and returns
// the stamina to show.  A stamina at or above the ceiling (other rules may
// set it higher) stays as it is and the stamp follows the clock.
int applyTiLiRegeneration(int playerId);

}  // namespace GameDataHelper

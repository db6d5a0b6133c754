#pragma once

#include <string>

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

// The same, but a full bar's stamp is handed back instead of written (empty
// when the stored one is already the clock's), for the caller to store with
// storeFullTiLiStamp once its frame is shown: it is the write most screens
// would otherwise make while they open.
struct TiLiRefresh {
  int stamina = 0;
  std::string fullBarStamp;
};
TiLiRefresh refreshTiLi(int playerId);
// Stores a full bar's stamp, unless the bar is no longer full or the stamp
// is already stored (two bars of one screen hand back the same one).
void storeFullTiLiStamp(int playerId, const std::string& stamp);

}  // namespace GameDataHelper

#pragma once

#include <vector>

#include "src/trials/ChessTowerRules.h"
#include "src/trials/TrialData.h"

// The city defence: one battle of up to 200 waves a try, a daily allowance
// of tries, yuanbao for every five waves of the best wave, and a VIP-gated
// sweep up to the best wave.
namespace GameDataHelper {

inline constexpr int kCityDefenceTries = 29;  // ActivityType of the tries

struct CityDefenceView {
  int bestWave = 0;
  trials::DailyTries tries;
  bool stepDot = false;  // the next best-wave step can be claimed
};
CityDefenceView getCityDefence(int playerId);

enum class DefenceOutcome { Started, NoTriesLeft, NotSaved };
// Starts a defence: the try and daily quest 9 as one unit, then the run's
// gatherings back to 0.
DefenceOutcome startCityDefence(int playerId);

// The best-wave rewards: step + 100 yuanbao a step.
inline constexpr int kDefenceStepYuanbao = 1;

SweepDialog cityDefenceSweepDialog(int playerId);
enum class DefenceSweepOutcome { Allowed, VipTooLow, NoTriesLeft };
// Checked again at the confirmation; the sweep's result uses the try.
DefenceSweepOutcome checkCityDefenceSweep(int playerId);

}  // namespace GameDataHelper

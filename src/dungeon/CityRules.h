#pragma once

#include <vector>

// The dungeon cities 1 to 60: which are cleared, open or locked, today's
// attempts of each, entering one (which spends an attempt) and whether the
// VIP level lets a cleared city be swept.
namespace GameDataHelper {

inline constexpr int kDungeonCities = 60;
inline constexpr int kDungeonFloors = 5;

enum class CityState { Cleared, Next, Locked };
struct CityRow {
  int city = 0;
  CityState state = CityState::Locked;
  int used = 0, allowance = 0;  // today's attempts
  int left() const { return allowance - used; }
  bool outOfAttempts() const { return used >= allowance; }
};
struct CityList {
  int best = 0;  // the highest city cleared
  std::vector<CityRow> cities;  // cities 1 to 60 in order
};
CityList getCityList(int playerId);
// The highest city cleared (0 before any).
int bestDungeonCity(int playerId);

enum class EnterOutcome { Entered, Locked, NoAttemptsLeft, NotSaved };
// Spends one of today's attempts of `city` and counts daily quest 6, as one
// unit; a locked city or one without attempts left is refused first.
EnterOutcome enterCity(int city, int playerId);

enum class SweepCheck { Allowed, NoAttemptsLeft, NeedsVip, NoVipAllows };
struct SweepRight {
  SweepCheck check = SweepCheck::Allowed;
  int vipNeeded = 0;  // the lowest VIP level that sweeps, for NeedsVip
};
// Whether `city` (cleared) may be swept now.  The search for the lowest VIP
// level that sweeps ends at the VIP table's last row.
SweepRight checkCitySweep(int city, int playerId);

// The figure stepped on floor 5's exit of `city`: the best city rises to it
// when it is higher.  Returns the best city afterwards.
int finishCity(int city, int playerId);

// The list's carousel: the next city to clear (or the last one swept, when
// `sweptCity` is a cleared city) sits on the focus line 400 points up, each
// further city 200 higher; a city shrinks to nothing 1400 points off the
// line, odd cities to the right of the middle and even ones to the left.
float cityListHeight(int city, int best, int sweptCity);
struct CarouselPlace {
  float scale = 0, x = 0;
};
CarouselPlace carouselPlace(int city, float height, float screenWidth);

}  // namespace GameDataHelper

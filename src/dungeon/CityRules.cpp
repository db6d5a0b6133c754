/*
 * Decides which dungeon cities are open, spends attempts and works out where the city list draws
 * them. Progress is a single number per player, the highest city cleared; stateOf() derives each
 * city's state from it, while the day's attempts come from the level table. enterCity() and
 * checkCitySweep() read both anew rather than trusting a list built earlier. The two carousel
 * functions are pure arithmetic and touch no data.
 */
#include "src/dungeon/CityRules.h"

#include <cmath>

#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

using core::textf;

namespace GameDataHelper {

namespace {

constexpr int kDungeonQuest = 6;

int bestCity(int playerId) {
  return DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "dixiachengbest");
}

struct Attempts {
  int used = 0, allowance = 0;
};

Attempts attempts(int city, int playerId) {
  const QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kLevels, textf("playerid=%i and level=%i and leveltype=%i", playerId, city, LevelType::Dungeon));
  // A city without a row counts as 0 of 0 attempts, which the callers' used >= allowance test
  // refuses.
  if (rows.empty()) return {};
  // id, playerid, level, stargot, leveltype, todaycount, totalcount
  return {rules::sql::cellInt(rows[0], 5), rules::sql::cellInt(rows[0], 6)};
}

// With best 7, city 7 is cleared, 8 is next and 9 is locked.
CityState stateOf(int city, int best) {
  if (city <= best) return CityState::Cleared;
  return city == best + 1 ? CityState::Next : CityState::Locked;
}

int sweepRight(int vip) { return g_vipcsvhelper->getIntDataByIDandTitle(vip + 1, "SaoDixiacheng"); }

}  // namespace

CityList getCityList(int playerId) {
  CityList list;
  list.best = bestCity(playerId);
  const QueryRows rows = DataBaseHelper::getTableDataInfo(
      GameSchema::kLevels, textf("playerid=%i and leveltype=%i", playerId, LevelType::Dungeon));
  // One slot more than there are cities, so the city number is the index and slot 0 stays unused.
  // One query fills it, instead of one per city.
  std::vector<Attempts> byCity(kDungeonCities + 1);
  for (const auto& row : rows) {
    const int city = rules::sql::cellInt(row, 2);
    if (city >= 1 && city <= kDungeonCities) byCity[static_cast<size_t>(city)] = {rules::sql::cellInt(row, 5), rules::sql::cellInt(row, 6)};
  }
  for (int city = 1; city <= kDungeonCities; ++city) {
    const Attempts a = byCity[static_cast<size_t>(city)];
    list.cities.push_back({city, stateOf(city, list.best), a.used, a.allowance});
  }
  return list;
}

int bestDungeonCity(int playerId) { return bestCity(playerId); }

EnterOutcome enterCity(int city, int playerId) {
  if (stateOf(city, bestCity(playerId)) == CityState::Locked) return EnterOutcome::Locked;
  const Attempts a = attempts(city, playerId);
  if (a.used >= a.allowance) return EnterOutcome::NoAttemptsLeft;
  DataBaseHelper::ScopedTransaction tx;
  fubenWinOneBattle(city, 0, LevelType::Dungeon, playerId);
  addOneTimeForMeiRiRenWu(kDungeonQuest, playerId);
  return tx.commit() ? EnterOutcome::Entered : EnterOutcome::NotSaved;
}

// Only reads; it does not test that the city is cleared, which the list screen ensures by putting
// the button on cleared cities. Attempts are tested before the VIP right, so a player lacking both
// hears about the attempts.
SweepRight checkCitySweep(int city, int playerId) {
  const Attempts a = attempts(city, playerId);
  if (a.used >= a.allowance) return {SweepCheck::NoAttemptsLeft, 0};
  if (sweepRight(rules::sql::vipLevel(playerId)) == 1) return {SweepCheck::Allowed, 0};
  // Row w + 1 holds VIP level w; data rows end before getRowLength().
  for (int w = 0; w + 1 < g_vipcsvhelper->getRowLength(); ++w)
    if (sweepRight(w) != 0) return {SweepCheck::NeedsVip, w};
  return {SweepCheck::NoVipAllows, 0};
}

float cityListHeight(int city, int best, int sweptCity) {
  // With best 7 and no sweep the focus is city 8, at height 400, and city 9 is at 600. After a
  // sweep of city 3, that city is at 400.
  const int focus = sweptCity >= 1 && sweptCity <= best ? sweptCity : best + 1;
  return static_cast<float>(city - focus) * 200 + 400;
}

CarouselPlace carouselPlace(int city, float height, float screenWidth) {
  float k = 1 - std::fabs(height - 400) / 1400;
  // A negative factor would draw far cities mirrored. At height 1100 k is 0.5, giving scale 0.85
  // and 75 points to the side.
  if (k <= 0) k = 0;
  const float side = city % 2 == 1 ? 1.f : -1.f;
  return {k * 1.7f, screenWidth / 2 + side * 150 * k};
}

int finishCity(int city, int playerId) {
  const int best = bestCity(playerId);
  // Replaying a lower city must not take progress back.
  if (city <= best) return best;
  DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "dixiachengbest", textf("%i", city));
  return bestCity(playerId);
}

}  // namespace GameDataHelper

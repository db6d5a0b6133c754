#include <gtest/gtest.h>

#include <cstdint>

#include "ShippedTables.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleArithmetic.h"

// What a day of the city defence and of the dungeon crawl pays, against the
// other side modes and the protagonist's need, for the depths a player holds
// together: the tower floor it climbs to, the dungeon city it crawls and its
// protagonist's level (the simulated player's, seed 1, days 5 to 60).
namespace {

using datacheck::ShippedTables;

// The team that climbs the tower to floor F holds the city-defence waves up
// to this many times floor F's strength (the simulated player: 1.0-1.3).
constexpr double kWaveOverFloor = 1.2;
// Encounters a dungeon floor holds, and the cities crawled a day (the daily
// attempts of a player without VIP).
constexpr int kEncountersPerFloor = 8;
constexpr int kCitiesADay = 2;
constexpr int kWaveEnemies = 6;
constexpr int kTower = static_cast<int>(LevelType::ChessFloor);
constexpr int kDungeon = static_cast<int>(LevelType::Dungeon);

// Every enemy killed in a defence wave pays its silver (the battle's own loot).
int64_t killSilver(int wave) { return 100LL * wave + 2000; }

int deepestWave(double strength) {
  const datacheck::Table& waves = ShippedTables::instance()["ZhanXiangYangZhanLi.csv"];
  int wave = 0;
  while (wave < waves.records() && waves.real(wave + 1, "ZhanLi") <= strength) ++wave;
  return wave;
}

int64_t defenceRunSilver(int waves) {
  int64_t silver = 0;
  for (int w = 1; w <= waves; ++w) silver += kWaveEnemies * killSilver(w);
  return silver;
}

// The tower's floors up to the best are cleared at a tap each day.
int64_t towerDaySilver(int floors) {
  int64_t silver = 0;
  for (int f = 1; f <= floors; ++f) silver += GameDataHelper::getLevelYinLiangBaseBonus(f, kTower);
  return silver;
}

template <typename PerEncounter>
int64_t crawlDay(int firstCity, PerEncounter perEncounter) {
  int64_t total = 0;
  for (int city = firstCity; city < firstCity + kCitiesADay; ++city) {
    for (int floor = 1; floor <= 5; ++floor)
      total += kEncountersPerFloor * perEncounter(rules::dungeonLevelIndex(city, floor));
  }
  return total;
}

struct Depth {
  int towerFloor;
  int city;         // the first of the day's two
  int protagonist;
};
// clang-format off
const Depth kDepths[] = {
    // floor  city  protagonist
    {36,      8,     60},
    {60,     14,     90},
    {85,     25,    138},
    {105,    39,    179},
    {135,    53,    199},
};
// clang-format on

// A city-defence run pays as the crawl and the tower together pay, not
// several times all of them (its silver grows with the square of the waves,
// so a curve that lets a team go a hundred waves deep made it the only mode
// worth playing).
TEST(SideModeIncome, ACityDefenceRunPaysNoMoreThanTheTowerAndTheCrawlTogether) {
  const datacheck::Table& floors = ShippedTables::instance()["QiJuZhanLiConfig.csv"];
  for (const Depth& d : kDepths) {
    const int waves = deepestWave(kWaveOverFloor * floors.real(d.towerFloor, "Zhan"));
    const int64_t defence = defenceRunSilver(waves);
    const int64_t crawl = crawlDay(d.city, [](int index) -> int64_t {
      return GameDataHelper::getLevelYinLiangBaseBonus(index, kDungeon);
    });
    const int64_t others = towerDaySilver(d.towerFloor) + crawl;
    EXPECT_GT(waves, 10) << "tower floor " << d.towerFloor;
    EXPECT_LE(defence, 3 * others / 2) << "tower floor " << d.towerFloor << ": " << waves << " waves pay " << defence
                                       << ", the tower and the crawl " << others;
  }
}

// A day's crawl lifts the protagonist about a level at most: its experience
// stands beside the main line's, it does not carry the protagonist to the
// cap on its own.
TEST(SideModeIncome, ADaysCrawlPaysAboutALevelOfTheProtagonistsNeed) {
  const datacheck::Table& exp = ShippedTables::instance()["DiXiaChengExpBonus.csv"];
  const datacheck::Table& levels = ShippedTables::instance()["PlayerLevelUpExpConfig.csv"];
  for (const Depth& d : kDepths) {
    const int64_t crawl = crawlDay(d.city, [&exp](int index) -> int64_t { return exp.integer(index, "Exp"); });
    const int64_t need = levels.integer(d.protagonist, "NextExp");
    EXPECT_LE(crawl, 5 * need / 4) << "city " << d.city << " at protagonist level " << d.protagonist;
    EXPECT_GE(crawl, need / 5) << "city " << d.city << " at protagonist level " << d.protagonist;
  }
}

}  // namespace

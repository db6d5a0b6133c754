// The hero attribute map and a full line-up's combat power, the rules the hero
// screens, the top bar and the pre-battle screen recompute on every build,
// against an encrypted database of the size a player reaches after weeks of
// play and the shipped configuration tables.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSave.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/RuleSql.h"

namespace {

using core::textf;

// A player at level 80 with six developed heroes in line-up 1, every hero of
// the roster owned, 240 artifacts and manuals, 400 fortunes, 60 inventory rows
// and the level records of a full campaign.
class PlayedDatabase {
 public:
  PlayedDatabase() {
    std::vector<std::string> s;
    s.push_back("update TAaaA set level=80, menpai=3, skill1level=120, skill2level=110, skill3level=100, "
                "skill4level=90, skill5level=80, jingmailevel=20, zhenrong=1 where id=1");
    s.push_back("update TBbbB set osts=1, level=40, starlevel=3, pinjie=5 where playerid=1");
    s.push_back("update TCccC set stargot=3, todaycount=1 where playerid=1");
    for (int i = 0; i < 60; ++i)
      s.push_back(textf("insert into TDddD(playerid,itemid,level,count) values(1,%i,%i,%i)", 1 + i % 17, i / 17,
                         1000 + i));
    for (int i = 0; i < 240; ++i)
      s.push_back(textf("insert into TShenQiMiJi(playerid,itemid,type,level,hasexp,sumexp,color,cardid) "
                         "values(1,%i,%i,%i,0,100,3,0)", 1 + i % 30, i % 2 ? 22 : 21, 1 + i % 40));
    for (int i = 0; i < 400; ++i)
      s.push_back(textf("insert into TQiYuan(playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos) "
                         "values(1,%i,%i,0,50,3,0,0)", 1 + i % 30, 1 + i % 10));
    for (int p = 1; p <= 6; ++p) {
      const int card = p;  // heroes 1 to 6 stand at positions 1 to 6
      s.push_back(textf("update TBbbB set level=80, starlevel=5, pinjie=10, companyno1=%i, star2level=50, "
                         "star3level=50, star4level=50, star6level=50, star7level=50, shenqiid=%i, mijiid=%i, "
                         "qiyuan1=%i, qiyuan2=%i, qiyuan3=%i, qiyuan4=%i, qiyuan5=%i, qiyuan6=%i, qiyuan7=%i, "
                         "qiyuan8=%i where playerid=1 and cardid=%i",
                         p, 2 * p - 1, 2 * p, 8 * p - 7, 8 * p - 6, 8 * p - 5, 8 * p - 4, 8 * p - 3, 8 * p - 2,
                         8 * p - 1, 8 * p, card));
      s.push_back(textf("update TFffF set level=60, pinjie=8 where playerid=1 and cardid=%i", card));
    }
    DataBaseHelper::operateDataBaseByTransition(s);
  }
  // Rows of the hero and equipment tables, all players together.
  static int cardAndEquipmentRows() {
    return DataBaseHelper::getRowCountByConditionString("TBbbB", "1=1") +
           DataBaseHelper::getRowCountByConditionString("TFffF", "1=1");
  }
  // Adds the rows of other players (53 heroes and 212 pieces each) until
  // there are `players` in all.
  void growTo(int players) {
    for (int p = _players + 1; p <= players; ++p) {
      DataBaseHelper::operateDataBaseByTransition(GameSchema::firstPlayerStatements(p, "2026-12-26 08:00:00", ""));
    }
    if (players > _players) _players = players;
  }
 private:
  BenchSave _save{"benchmk12345678"};
  int _players = 1;
};

PlayedDatabase& database() {
  static PlayedDatabase db;
  return db;
}

// A developed hero's map with the database holding one player, then sixteen.
void BM_CardDataMap(benchmark::State& state) {
  database().growTo(static_cast<int>(state.range(0)));
  CardDataMap map;
  for (auto _ : state) benchmark::DoNotOptimize(map = GameDataHelper::getCardDataMap(3, 1));
  state.counters["act"] = valueOf(map, "act");
  state.counters["hp"] = valueOf(map, "hp");
  state.counters["rows"] = PlayedDatabase::cardAndEquipmentRows();
  state.counters["maps/s"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CardDataMap)->Arg(1)->Arg(16)->ArgName("players")->Unit(benchmark::kMicrosecond);

void BM_CardDataMapUndeveloped(benchmark::State& state) {
  database();
  for (auto _ : state) benchmark::DoNotOptimize(GameDataHelper::getCardDataMap(60, 1));
}
BENCHMARK(BM_CardDataMapUndeveloped)->Unit(benchmark::kMicrosecond);

void BM_TeamZhanLiFullLineup(benchmark::State& state) {
  database();
  int64_t power = 0;
  for (auto _ : state) benchmark::DoNotOptimize(power = GameDataHelper::getTeamZhanLi(1, 1));
  state.counters["power"] = static_cast<double>(power);
  state.counters["lineups/s"] =
      benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_TeamZhanLiFullLineup)->Unit(benchmark::kMillisecond);

void BM_TeamDataMapFullLineup(benchmark::State& state) {
  database();
  for (auto _ : state) benchmark::DoNotOptimize(GameDataHelper::getTeamDataMap(1, 1));
}
BENCHMARK(BM_TeamDataMapFullLineup)->Unit(benchmark::kMillisecond);

void BM_RefreshAllCardsPower(benchmark::State& state) {
  database();
  for (auto _ : state) GameDataHelper::updateAllCardsZhanLiValue(1);
}
BENCHMARK(BM_RefreshAllCardsPower)->Unit(benchmark::kMillisecond);

}  // namespace

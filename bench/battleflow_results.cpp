// The end of a battle as one player action: a fought main-line win written
// whole (records, quests, silver, experience, drops) in one commit, and a
// sweep of ten drawn and claimed, against an encrypted save of a player
// with a full line-up and the shipped tables.
#include <benchmark/benchmark.h>

#include <string>

#include "bench/BenchSave.h"
#include "sqlite3.h"
#include "src/battleflow/FoughtResult.h"
#include "src/battleflow/ResultDice.h"
#include "src/battleflow/SweepResult.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/core/GameSchema.h"
#include "src/core/TextFormat.h"
#include "src/rules/GameDataHelper.h"

namespace {

using core::textf;

// Every roll its lowest: every drop falls, the heaviest result to write.
class LowDice : public ResultDice {
 public:
  int roll(int a, int) override { return a; }
  int pick(int) override { return 0; }
};

// A level-60 player with six heroes of level 40 in line-up 1.
class Save {
 public:
  Save() {
    std::vector<std::string> s = {"update TAaaA set level=60, tili=100000 where id=1",
                                  "update TBbbB set osts=1, level=40, starlevel=3, pinjie=5 where playerid=1"};
    for (int p = 1; p <= 6; ++p) s.push_back(textf("update TBbbB set companyno1=%i where playerid=1 and cardid=%i", p, p));
    DataBaseHelper::operateDataBaseByTransition(s);
    // Today's allowances, as a new day gives them.
    GameDataHelper::resetDataRecordToNewDay(1, "2026-12-26 08:00:00");
    sqlite3_commit_hook(g_sqlpDB, [](void* n) { return ++*static_cast<int*>(n), 0; }, &commits);
  }
  int commits = 0;

 private:
  BenchSave _save{"benchflow123456"};
};

Save& save() {
  static Save s;
  return s;
}

void BM_FoughtResultGrant(benchmark::State& state) {
  Save& db = save();
  LowDice dice;
  GameDataHelper::FoughtBattle f;
  f.levelType = LevelType::MainLine;
  f.level = 14;
  f.chapter = 1;
  f.win = true;
  f.value = 3;
  db.commits = 0;
  size_t drops = 0;
  for (auto _ : state) drops = GameDataHelper::settleFoughtBattle(f, dice, 1).drops.size();
  state.counters["commits/result"] = static_cast<double>(db.commits) / static_cast<double>(state.iterations());
  state.counters["drops"] = static_cast<double>(drops);
}
BENCHMARK(BM_FoughtResultGrant)->Unit(benchmark::kMillisecond);

void BM_SweepOfTenDrawn(benchmark::State& state) {
  save();
  LowDice dice;
  for (auto _ : state)
    benchmark::DoNotOptimize(GameDataHelper::computeSweep(ResultKind::MainLineSweep, 14, 1, 1, dice, 1));
}
BENCHMARK(BM_SweepOfTenDrawn)->Unit(benchmark::kMillisecond);

void BM_SweepOfTenClaimed(benchmark::State& state) {
  Save& db = save();
  LowDice dice;
  DataBaseHelper::updateCellDataByCondistionString("TCccC", "todaycount", "0", "playerid=1 and level=14 and leveltype=2");
  const GameDataHelper::SweepTally t = GameDataHelper::computeSweep(ResultKind::MainLineSweep, 14, 1, 1, dice, 1);
  int claimed = 0, claimCommits = 0;
  for (auto _ : state) {
    // Each claim uses the attempts and 60 stamina up: they are given back
    // outside the timing.
    state.PauseTiming();
    DataBaseHelper::updateCellDataByCondistionString("TCccC", "todaycount", "0",
                                                     "playerid=1 and level=14 and leveltype=2");
    DataBaseHelper::updateCellDataByIDAndColName("TAaaA", 1, "tili", "60");
    const int before = db.commits;
    state.ResumeTiming();
    claimed += GameDataHelper::claimSweep(t, 1).outcome == GameDataHelper::SweepClaim::Outcome::Claimed;
    claimCommits += db.commits - before;
  }
  state.counters["claimed"] = claimed;
  state.counters["commits/claim"] = static_cast<double>(claimCommits) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SweepOfTenClaimed)->Unit(benchmark::kMillisecond);

}  // namespace

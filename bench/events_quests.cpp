// The quests screen's build on a new player's encrypted save and the shipped
// tables: a new day with nothing to claim, and a day with every quest
// finished and the achievements far past their targets (every row claimable,
// every red dot drawn); and the daily list's one read alone.
#include "bench/BenchGame.h"
#include "src/events/DailyQuestRules.h"
#include "src/events/RenWuScene.h"

namespace {

void BM_QuestScreenBuildNewDay(benchmark::State& state) {
  BenchGame game;
  game.measureBuilds(state, [] { return RenWuScene::create(); });
}
BENCHMARK(BM_QuestScreenBuildNewDay)->Unit(benchmark::kMicrosecond);

void BM_QuestScreenBuildAllClaimable(benchmark::State& state) {
  BenchGame game;
  DataBaseHelper::executeStatement("update TGggG set finishnumber=1000 where type between 1 and 17");
  game.measureBuilds(state, [] { return RenWuScene::create(); });
}
BENCHMARK(BM_QuestScreenBuildAllClaimable)->Unit(benchmark::kMicrosecond);

void BM_DailyQuestsRead(benchmark::State& state) {
  BenchGame game;
  for (auto _ : state) benchmark::DoNotOptimize(GameDataHelper::getDailyQuests(game.player));
}
BENCHMARK(BM_DailyQuestsRead)->Unit(benchmark::kMicrosecond);

}  // namespace

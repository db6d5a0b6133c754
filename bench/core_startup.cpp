// Start-up from launch to the first scene without art (every sheet fails to
// load and still advances the bar), for a new install and for a second start,
// and the first run's table creation and 1,408 player inserts on their own.
#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <filesystem>
#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/platform/UserDefault.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessHost.h"
#include "src/app/AppDelegate.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/LoadingScene.h"
#include "src/rules/GameDataHelper.h"

namespace {

std::string freshDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-bench-XXXXXX").string();
  return mkdtemp(pattern.data()) ? pattern : std::string();
}

bool loading(eng::Scene* scene) {
  if (!scene) return false;
  for (eng::Node* child : scene->getChildren()) {
    if (dynamic_cast<LoadingScene*>(child)) return true;
  }
  return false;
}

// Launch, then frames until the loading scene is replaced.  Returns frames run.
int launchToFirstScene(const std::string& dir) {
  eng::headless::HeadlessHost::Options options;
  options.writableDir = dir;
  options.searchPaths = {};
  eng::headless::HeadlessHost host(options);
  AppDelegate app;
  app.applicationDidFinishLaunching();
  int frames = 0;
  while (loading(host.runningScene()) && frames < 5000) {
    eng::TextureCache::getInstance()->waitForLoaderIdle();
    host.step();
    ++frames;
  }
  DataBaseHelper::closeDB();
  return frames;
}

void BM_StartupNewInstall(benchmark::State& state) {
  int frames = 0;
  for (auto _ : state) {
    state.PauseTiming();
    const std::string dir = freshDir();
    state.ResumeTiming();
    frames = launchToFirstScene(dir);
    state.PauseTiming();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_StartupNewInstall)->Unit(benchmark::kMillisecond);

void BM_StartupSecondStart(benchmark::State& state) {
  const std::string dir = freshDir();
  launchToFirstScene(dir);
  for (auto _ : state) launchToFirstScene(dir);
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StartupSecondStart)->Unit(benchmark::kMillisecond);

// Parsing the 24 long-lived tables as shipped (the part of start-up before
// the database opens).
void BM_LoadLongLivedTables(benchmark::State& state) {
  eng::FileUtils::getInstance()->resetForTests();
  for (const char* folder : {"res", "sound", "particle", "fonts", "configdata"}) {
    eng::FileUtils::getInstance()->addSearchPath(folder);
  }
  int filled = 0;
  for (auto _ : state) filled = loadLongLivedTables();
  state.counters["tables"] = filled;
  resetLongLivedTables();
}
BENCHMARK(BM_LoadLongLivedTables)->Unit(benchmark::kMillisecond);

template <bool withRules>
void firstRunInserts(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    const std::string dir = freshDir();
    eng::FileUtils::getInstance()->setWritablePath(dir);
    eng::UserDefault::destroyInstance();
    DataBaseHelper::openDataBase(dir + "/gamedata.db", "abcdefg12345678");
    state.ResumeTiming();
    FirstRun::createTables();
    const int player = FirstRun::createPlayer(withRules ? FirstRun::PlayerHook([](int p, const std::string& now) {
      GameDataHelper::updateAllCardsZhanLiValue(p);
      GameDataHelper::resetDataRecordToNewDay(p, now);
    })
                                                        : FirstRun::PlayerHook());
    benchmark::DoNotOptimize(player);
    state.PauseTiming();
    DataBaseHelper::closeDB();
    std::filesystem::remove_all(dir);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * 1408);
}

void BM_FirstRunTablesAndInserts(benchmark::State& state) { firstRunInserts<false>(state); }
BENCHMARK(BM_FirstRunTablesAndInserts)->Unit(benchmark::kMillisecond);

void BM_FirstRunWithRulesRefresh(benchmark::State& state) { firstRunInserts<true>(state); }
BENCHMARK(BM_FirstRunWithRulesRefresh)->Unit(benchmark::kMillisecond);

}  // namespace

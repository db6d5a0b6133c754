// Start-up from launch to the first scene without art (every sheet fails to
// load and still advances the bar), for a new install and for a second start,
// the first run's table creation and 1,408 player inserts on their own, the
// check of every configuration table, and opening a developed save with and
// without the time its quick check takes.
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
#include "src/core/ConfigTableCheck.h"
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

// Every table and column the game reads, checked as the loading screen does
// once the long-lived tables are in.
void BM_CheckConfigTables(benchmark::State& state) {
  eng::FileUtils::getInstance()->resetForTests();
  for (const char* folder : {"res", "sound", "particle", "fonts", "configdata"}) {
    eng::FileUtils::getInstance()->addSearchPath(folder);
  }
  loadLongLivedTables();
  size_t faults = 0;
  for (auto _ : state) faults = checkConfigTables().size();
  state.counters["faults"] = static_cast<double>(faults);
  resetLongLivedTables();
}
BENCHMARK(BM_CheckConfigTables)->Unit(benchmark::kMillisecond);

// A save some months into the game: the new player's rows, then heroes owned
// and developed, a full bag, artifacts, manuals, fortunes, the tower, the
// sect map and the guide.
std::string developedSave() {
  const std::string dir = freshDir();
  eng::FileUtils::getInstance()->setWritablePath(dir);
  eng::UserDefault::destroyInstance();
  DataBaseHelper::openDataBase(dir + "/gamedata.db", "abcdefg12345678");
  FirstRun::createTables();
  const int p = FirstRun::createPlayer([](int id, const std::string& now) {
    GameDataHelper::updateAllCardsZhanLiValue(id);
    GameDataHelper::resetDataRecordToNewDay(id, now);
  });
  std::vector<std::string> rows = {
      "update TBbbB set osts=1, level=120, starlevel=5, pinjie=12, zhanli=987654 where cardid<=40",
      "update TFffF set level=150, pinjie=10", "update TCccC set stargot=3 where level<=400"};
  const std::string pl = std::to_string(p);
  for (int i = 1; i <= 300; ++i) {
    rows.push_back("insert into TShenQiMiJi(playerid,itemid,type,level,hasexp,sumexp,color,cardid) values(" + pl +
                   "," + std::to_string(i % 30 + 1) + "," + (i % 2 ? "21" : "22") + ",20,150,9000,4,0)");
    rows.push_back("insert into TQiYuan(playerid,qiyuanid,level,hasexp,sumexp,color,cardid,qiyuanpos) values(" + pl +
                   "," + std::to_string(i % 25 + 1) + ",7,40,1200,3,0,0)");
    rows.push_back("insert into TCccC(playerid,level,stargot,leveltype,todaycount,totalcount) values(" + pl + "," +
                   std::to_string(i) + ",1,4,0,3)");
  }
  for (int item = 1; item <= 25; ++item) {
    for (int level = 0; level <= 8; ++level) {
      rows.push_back("insert into TDddD(playerid,itemid,level,count) values(" + pl + "," + std::to_string(item) + "," +
                     std::to_string(level) + ",777)");
    }
  }
  for (int i = 1; i <= 50; ++i) {
    rows.push_back("insert into TYiTongJiangHu(playerid,level,status,starttime,fankangtimes) values(" + pl + "," +
                   std::to_string(i) + ",2,'2026-12-01 10:00:00',1)");
    rows.push_back("insert into TKkkK(guidenumber) values(" + std::to_string(i) + ")");
  }
  DataBaseHelper::operateDataBaseByTransition(rows);
  DataBaseHelper::closeDB();
  return dir;
}

// Opening the game database as the loading screen does: the key, its check
// and SQLite's quick check of every page.
void BM_OpenDevelopedSave(benchmark::State& state) {
  const std::string dir = developedSave();
  const std::string path = dir + "/gamedata.db";
  for (auto _ : state) {
    DataBaseHelper::openDataBase(path, "abcdefg12345678");
    state.PauseTiming();
    DataBaseHelper::closeDB();
    state.ResumeTiming();
  }
  state.counters["bytes"] = static_cast<double>(std::filesystem::file_size(path));
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_OpenDevelopedSave)->Unit(benchmark::kMillisecond);

// The quick check alone, on the open connection to the same save.
void BM_QuickCheckDevelopedSave(benchmark::State& state) {
  const std::string dir = developedSave();
  DataBaseHelper::openDataBase(dir + "/gamedata.db", "abcdefg12345678");
  std::string verdict;
  for (auto _ : state) verdict = DataBaseHelper::getCellDataByConditionString("pragma_quick_check", "*", "1=1");
  if (verdict != "ok") state.SkipWithError(("quick check: " + verdict).c_str());
  state.counters["pages"] = DataBaseHelper::getCellIntDataByConditionString("pragma_page_count", "*", "1=1");
  DataBaseHelper::closeDB();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_QuickCheckDevelopedSave)->Unit(benchmark::kMillisecond);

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

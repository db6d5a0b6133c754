// A fully drawn battle over the shipped tables, 6 v 6 on a main-line level:
// skipped from set-up to the result, and frame by frame at speed 1 with each
// frame's CPU time taken (headless into the software canvas, and in a real
// window when a display is there).
//
// WUXIA_BENCH_SHOTS=<folder> saves the headless frames 30, 60, 150, 300, 600
// and 1030 there as PNG, to compare what a battle looks like across changes.
#include <benchmark/benchmark.h>
#include <SDL.h>
#include <time.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "bench/BenchWindow.h"
#include "bench/CpuClock.h"
#include "bench/ResidentSize.h"
#include "engine/base/Random.h"
#include "engine/platform/Director.h"
#include "engine/render/SDLRenderer.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"
#include "src/battle/BattleLayer.h"
#include "src/battle/BattleSetup.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/Navigation.h"
#include "src/rules/GameGlobals.h"

namespace {

// A new player's database with a full line-up of six against a main-line
// level's six.
struct BattleGame {
  eng::headless::HeadlessHost host;
  BattleGame() {
    DataBaseHelper::openDataBase(host.writableDir() + "/gamedata.db", "abcdefg12345678");
    FirstRun::createTables();
    const int player = FirstRun::createPlayer([](int, const std::string&) {});
    loadLongLivedTables();
    battle::resetSharedSkillBook();
    const int cards[6] = {17, 2, 1, 5, 9, 13};
    for (int i = 0; i < 6; ++i) {
      DataBaseHelper::executeStatement("update TBbbB set osts=1, level=40, starlevel=5, companyno1=" +
                                       std::to_string(i + 1) + " where playerid=" + std::to_string(player) +
                                       " and cardid=" + std::to_string(cards[i]));
    }
    DataBaseHelper::executeStatement("update TCccC set stargot=3 where leveltype=2 and level=40");
    g_currentzhenrong = 1;
  }
  ~BattleGame() {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
  BattleLayer* start() {
    eng::Random::seedAll(11);
    g_currentfubentype = 2;
    g_currentlevel = 40;
    g_currentchapter = 3;
    eng::Scene* scene = eng::Scene::create();
    BattleLayer* layer = BattleLayer::createBattleLayer();
    scene->addChild(layer, 5000);
    host.runScene(scene);
    return layer;
  }
  bool atResult() const { return host.find("resulttitle") != nullptr; }
};

constexpr int kMaxFrames = 3600;  // a minute of play at 60 frames a second

void BM_SkippedBattleDrawnHeadless(benchmark::State& state) {
  BattleGame game;
  int frames = 0;
  for (auto _ : state) {
    game.start();
    game.host.tap("tiaoguobutton");
    int n = 0;
    while (!game.atResult() && n < 100000) {
      game.host.step();
      ++n;
    }
    frames += n;
  }
  state.counters["frames/battle"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_SkippedBattleDrawnHeadless)->Unit(benchmark::kMillisecond);

// Commits to the database file over a battle fought at speed 1 (not drawn):
// at set-up, while the units fight, and in the frame of the result page.
void BM_CommitsDuringAFoughtBattle(benchmark::State& state) {
  BattleGame game;
  uint64_t setup = 0, fight = 0, result = 0;
  for (auto _ : state) {
    const uint64_t before = DataBaseHelper::commitCount();
    game.start();
    uint64_t last = DataBaseHelper::commitCount();
    setup += last - before;
    for (int n = 0; n < kMaxFrames && !game.atResult(); ++n) {
      fight += DataBaseHelper::commitCount() - last;
      last = DataBaseHelper::commitCount();
      game.host.step();
    }
    result += DataBaseHelper::commitCount() - last;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["setup_commits"] = static_cast<double>(setup) / n;
  state.counters["fight_commits"] = static_cast<double>(fight) / n;
  state.counters["result_commits"] = static_cast<double>(result) / n;
}

BENCHMARK(BM_CommitsDuringAFoughtBattle)->Unit(benchmark::kMillisecond)->Iterations(3);

// Percentiles of the frames' times, as counters.
void reportFrames(benchmark::State& state, std::vector<double> ms, const std::string& prefix) {
  if (ms.empty()) return;
  std::sort(ms.begin(), ms.end());
  auto at = [&](double q) { return ms[std::min(ms.size() - 1, static_cast<size_t>(q * static_cast<double>(ms.size())))]; };
  state.counters[prefix + "min_ms"] = ms.front();
  state.counters[prefix + "median_ms"] = at(0.5);
  state.counters[prefix + "p99_ms"] = at(0.99);
  state.counters[prefix + "max_ms"] = ms.back();
}

// Every frame of the battle at speed 1 from set-up to the result page, each
// one's main-thread and whole-process CPU time.
template <class Frame>
void playFramed(benchmark::State& state, BattleGame& game, Frame&& frame, bool shots) {
  std::vector<double> thread, process;
  const char* shotDir = shots ? std::getenv("WUXIA_BENCH_SHOTS") : nullptr;
  int frames = 0;
  for (auto _ : state) {
    game.start();
    for (int n = 1; n <= kMaxFrames && !game.atResult(); ++n, ++frames) {
      const double t0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID), p0 = bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID);
      frame();
      thread.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - t0);
      process.push_back(bench::cpuMs(CLOCK_PROCESS_CPUTIME_ID) - p0);
      if (shotDir && (n == 30 || n == 60 || n == 150 || n == 300 || n == 600 || n == 1030)) {
        game.host.screenshot(std::string(shotDir) + "/battle-frame-" + std::to_string(n) + ".png");
      }
    }
  }
  state.counters["frames"] = static_cast<double>(frames) / static_cast<double>(state.iterations());
  reportFrames(state, thread, "");
  reportFrames(state, process, "process_");
  state.counters["rss_mb"] = bench::residentMb();
}

void BM_BattleFrameHeadless(benchmark::State& state) {
  BattleGame game;
  eng::headless::HeadlessCanvas canvas;  // every stepped frame is drawn
  playFramed(state, game, [&] { game.host.step(); }, true);
}
BENCHMARK(BM_BattleFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

// The opening story's battle from the tap that starts it: the battle with
// the most effects, its conversations tapped through as a player would, each
// frame's CPU time and the resident size at its end.
template <class Frame>
void playStory(benchmark::State& state, BattleGame& game, Frame&& frame) {
  std::vector<double> thread;
  for (auto _ : state) {
    eng::Random::seedAll(11);
    go::storyScene();
    game.host.stepSeconds(5.5f);
    game.host.tapPoint({320, 568});
    for (int n = 1; n <= kMaxFrames && game.host.find("storybattle"); ++n) {
      const double t0 = bench::cpuMs(CLOCK_THREAD_CPUTIME_ID);
      frame();
      thread.push_back(bench::cpuMs(CLOCK_THREAD_CPUTIME_ID) - t0);
      if (n % 30 == 0) game.host.tapPoint({320, 300});
    }
  }
  state.counters["frames"] = static_cast<double>(thread.size()) / static_cast<double>(state.iterations());
  reportFrames(state, thread, "");
  state.counters["rss_mb"] = bench::residentMb();
  state.counters["rss_anon_mb"] = bench::residentMb("self", "RssAnon:");
  state.counters["rss_file_mb"] = bench::residentMb("self", "RssFile:");
}

void BM_StoryBattleFrameHeadless(benchmark::State& state) {
  BattleGame game;
  eng::headless::HeadlessCanvas canvas;
  playStory(state, game, [&] { game.host.step(); });
}
BENCHMARK(BM_StoryBattleFrameHeadless)->Unit(benchmark::kMillisecond)->Iterations(1);

// The 6 v 6 battle in a window.
void BM_BattleFrameInWindow(benchmark::State& state) {
  inWindow<BattleGame>(state, [&](BattleGame& game, auto&& frame) { playFramed(state, game, frame, false); });
}
BENCHMARK(BM_BattleFrameInWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

// The opening story's battle in a window.
void BM_StoryBattleFrameInWindow(benchmark::State& state) {
  inWindow<BattleGame>(state, [&](BattleGame& game, auto&& frame) { playStory(state, game, frame); });
}
BENCHMARK(BM_StoryBattleFrameInWindow)->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

// Frames of the screens on which something keeps moving while the player
// looks (the result page's halo and dragon, the level-up pop-up's shine, the
// events pages' and the meridians' turning rings), with a played player:
// level 40, silver and gold, growth goods, thirty heroes and a bag of items.
// Each screen is opened and settled, then 240 frames are stepped and drawn
// in software at the design size, each frame's CPU time taken; with the
// share of frames drawn and the pixels the last one repainted.  The
// events pages and the result page also in a window (under xvfb-run).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "bench/BenchGame.h"
#include "bench/CpuClock.h"
#include "bench/BenchWindow.h"
#include "engine/platform/Director.h"
#include "engine/render/SDLRenderer.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/core/FirstScreenArt.h"
#include "src/core/GameKinds.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"

namespace {

struct PlayedGame {
  BenchGame game;
  eng::headless::HeadlessHost& host = game.host;
  PlayedGame() {
    const int id = game.player;
    for (int guard = 0; guard < 400; ++guard) {
      if (DataBaseHelper::getCellIntDataByConditionString("TAaaA", "level", "id=" + std::to_string(id)) >= 40) break;
      GameDataHelper::playerGetExpIsLevelUp(1000, id);
    }
    for (int card = 1; card <= 30; ++card) GameDataHelper::playerGetCard(card, 3, id);
    const std::pair<int, int> goods[] = {{ResourceKind::Silver, 2000000}, {ResourceKind::Yuanbao, 5000},
                                         {ResourceKind::ExpPill, 300},    {ResourceKind::GradePill, 300},
                                         {ResourceKind::AttackGem, 60},   {ResourceKind::DefenceGem, 60},
                                         {ResourceKind::LifeGem, 60},     {ResourceKind::AttackScroll, 60},
                                         {ResourceKind::DefenceScroll, 60}, {ResourceKind::LifeScroll, 60},
                                         {ResourceKind::BookPieces, 400}, {ResourceKind::UniversalFragment, 200}};
    for (const auto& [kind, count] : goods) GameDataHelper::playerGetResource(kind, 0, count, id);
    for (int i = 1; i <= 20; ++i) {
      GameDataHelper::playerGetResource(ResourceKind::Artifact, i % 5, 1, id);
      GameDataHelper::playerGetResource(ResourceKind::Manual, i % 5, 1, id);
    }
    FirstScreenArt().prepareAll();
  }
};

template <class Open, class Frame>
void measureFrames(benchmark::State& state, Open&& open, Frame&& frame) {
  open();
  for (int n = 0; n < 90; ++n) frame();  // openings, fly-ins and fades settle
  eng::Director* director = eng::Director::getInstance();
  std::vector<double> ms;
  uint64_t drawn = 0;
  for (auto _ : state) {
    const uint64_t f0 = director->getDrawnFrames();
    for (int n = 0; n < 240; ++n) {
      const double t0 = bench::cpuMs();
      frame();
      ms.push_back(bench::cpuMs() - t0);
    }
    drawn += director->getDrawnFrames() - f0;
  }
  std::sort(ms.begin(), ms.end());
  double sum = 0;
  for (double v : ms) sum += v;
  state.counters["mean_ms"] = sum / static_cast<double>(ms.size());
  state.counters["median_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[std::min(ms.size() - 1, ms.size() * 99 / 100)];
  state.counters["drawn_share"] = static_cast<double>(drawn) / static_cast<double>(ms.size());
  if (auto* r = dynamic_cast<eng::SDLRenderer*>(director->getRenderer())) {
    double repainted = 0;
    for (const SDL_Rect& box : r->lastDamageRects()) repainted += static_cast<double>(box.w) * box.h;
    state.counters["repaint_px"] = repainted;
  }
}

template <class Open>
void movingFrames(benchmark::State& state, Open&& open) {
  PlayedGame p;
  eng::headless::HeadlessCanvas canvas{1.0f, true};
  measureFrames(state, open, [&] { p.host.step(); });
}

template <class Open>
void movingFramesInWindow(benchmark::State& state, Open&& open) {
  inWindow<PlayedGame>(state, [&](PlayedGame&, auto&& frame) { measureFrames(state, open, frame); });
}

void openDestination(const char* name) {
  for (const go::Destination& d : go::allDestinations())
    if (d.name == name) d.open();
}

void BM_MovingFrameResultPage(benchmark::State& state) {
  movingFrames(state, [] { openDestination("battleResultLayer"); });
}
void BM_MovingFrameLevelUp(benchmark::State& state) {
  movingFrames(state, [] { openDestination("zhuJueLevelUpLayer"); });
}
void BM_MovingFrameMeridians(benchmark::State& state) {
  movingFrames(state, [] { openDestination("tianShuScene"); });
}
void BM_MovingFrameEventsPage(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  movingFrames(state, [page] { go::huoDongScene(page); });
}
void BM_MovingFrameResultPageInWindow(benchmark::State& state) {
  movingFramesInWindow(state, [] { openDestination("battleResultLayer"); });
}
void BM_MovingFrameEventsPageInWindow(benchmark::State& state) {
  const int page = static_cast<int>(state.range(0));
  movingFramesInWindow(state, [page] { go::huoDongScene(page); });
}

}  // namespace

BENCHMARK(BM_MovingFrameResultPage)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MovingFrameLevelUp)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MovingFrameMeridians)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MovingFrameEventsPage)->Arg(1)->Arg(5)->Arg(6)->Arg(7)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MovingFrameResultPageInWindow)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_MovingFrameEventsPageInWindow)->Arg(1)->Arg(8)->Unit(benchmark::kMillisecond)->Iterations(1);

// Every screen of the navigation table opened (the navigation call and the
// first drawn frame, in software at the design size), first in the process
// and again, and idled for 120 frames; with two references measured in the
// same run (an empty frame and a full-screen copy) against which the
// machine's load can be read.  A played player (bench/PlayedPlayer.h): what
// it holds lights the red dots and fills the lists a player meets.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "bench/BenchGame.h"
#include "bench/CpuClock.h"
#include "bench/PlayedPlayer.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Sprite.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstScreenArt.h"
#include "src/core/Navigation.h"
#include "src/rules/GameDataHelper.h"

namespace {

double wallSeconds() {
  return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

// The player the figures are taken with, drawn every frame.
struct ScreenBench {
  BenchGame game;
  eng::headless::HeadlessCanvas canvas{1.0f, true};
  ScreenBench() {
    bench::makePlayed(game.player);
    // What the loading screen readies in a game's start, before any screen.
    FirstScreenArt().prepareAll();
  }
};

// Wall time of the open (manual time), its thread CPU and its commits.
void timeOpen(benchmark::State& state, ScreenBench& b, const go::Destination& d) {
  double cpu = 0;
  uint64_t commits = 0;
  for (auto _ : state) {
    const uint64_t c0 = DataBaseHelper::commitCount();
    // The open ends when its first frame is shown: taken by the first work
    // waiting for that frame, before what the build left for after it (a
    // write), which the commits still count.
    double t1 = 0, w1 = 0;
    eng::Director::getInstance()->getScheduler()->performAfterFrameShown([&] {
      t1 = bench::cpuMs();
      w1 = wallSeconds();
    });
    const double w0 = wallSeconds(), t0 = bench::cpuMs();
    d.open();
    b.game.host.step();
    state.SetIterationTime(w1 - w0);
    cpu += t1 - t0;
    commits += DataBaseHelper::commitCount() - c0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu / n;
  state.counters["commits"] = static_cast<double>(commits) / n;
}

void BM_ScreenOpenFirst(benchmark::State& state, const go::Destination* d) {
  ScreenBench b;
  timeOpen(state, b, *d);
}

void BM_ScreenOpenAgain(benchmark::State& state, const go::Destination* d) {
  ScreenBench b;
  d->open();
  b.game.host.step(30);
  timeOpen(state, b, *d);
}

// One idle frame's time, averaged over 120 frames after the opening settled.
void BM_ScreenIdleFrame(benchmark::State& state, const go::Destination* d) {
  ScreenBench b;
  d->open();
  b.game.host.step(60);
  eng::Director* director = eng::Director::getInstance();
  double cpu = 0;
  uint64_t drawn = 0;
  for (auto _ : state) {
    const uint64_t f0 = director->getDrawnFrames();
    const double w0 = wallSeconds(), t0 = bench::cpuMs();
    b.game.host.step(120);
    const double t1 = bench::cpuMs(), w1 = wallSeconds();
    state.SetIterationTime((w1 - w0) / 120);
    cpu += t1 - t0;
    drawn += director->getDrawnFrames() - f0;
  }
  const double n = static_cast<double>(state.iterations());
  state.counters["cpu_ms"] = cpu / n / 120;
  state.counters["drawn_share"] = static_cast<double>(drawn) / n / 120;
}

// The references: a frame of an empty scene, and a frame that copies one
// opaque picture over the whole design area, both drawn in full.
void referenceFrame(benchmark::State& state, bool fullScreenPicture) {
  ScreenBench b;
  eng::Scene* scene = eng::Scene::create();
  if (fullScreenPicture) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 80, 120, 255));
    eng::Texture2D* t = eng::Texture2D::createWithSurface(s, "reference-backdrop");
    auto* sprite = eng::Sprite::createWithSpriteFrame(eng::SpriteFrame::create(t, eng::Rect(0, 0, 640, 1136)));
    sprite->setPosition(320, 568);
    scene->addChild(sprite);
  }
  b.game.host.runScene(scene);
  eng::Director* director = eng::Director::getInstance();
  double cpu = 0;
  for (auto _ : state) {
    const double w0 = wallSeconds(), t0 = bench::cpuMs();
    director->invalidateFrame();
    b.canvas.renderer()->forgetLastFrame();
    b.game.host.step();
    const double t1 = bench::cpuMs(), w1 = wallSeconds();
    state.SetIterationTime(w1 - w0);
    cpu += t1 - t0;
  }
  state.counters["cpu_ms"] = cpu / static_cast<double>(state.iterations());
}

void BM_ReferenceEmptyFrame(benchmark::State& state) { referenceFrame(state, false); }
void BM_ReferenceFullScreenCopy(benchmark::State& state) { referenceFrame(state, true); }

// Registered in the table's order, the first opens before the rest, so each
// first open pays what no screen before it in the table decoded.
benchmark::internal::Benchmark* perScreen(const char* family, const go::Destination& d,
                                          void (*fn)(benchmark::State&, const go::Destination*)) {
  return benchmark::RegisterBenchmark((std::string(family) + "/" + d.name).c_str(), fn, &d)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
}

const bool registered = [] {
  benchmark::RegisterBenchmark("BM_ReferenceEmptyFrame", BM_ReferenceEmptyFrame)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  benchmark::RegisterBenchmark("BM_ReferenceFullScreenCopy", BM_ReferenceFullScreenCopy)
      ->UseManualTime()
      ->Unit(benchmark::kMillisecond);
  const auto& all = go::allDestinations();
  for (const go::Destination& d : all) perScreen("BM_ScreenOpenFirst", d, BM_ScreenOpenFirst)->Iterations(1);
  for (const go::Destination& d : all)
    perScreen("BM_ScreenOpenAgain", d, BM_ScreenOpenAgain)->Iterations(5)->Repetitions(3)->ReportAggregatesOnly(true);
  for (const go::Destination& d : all) perScreen("BM_ScreenIdleFrame", d, BM_ScreenIdleFrame)->Iterations(1);
  return true;
}();

}  // namespace

// The home hub: its build (bookkeeping, the top bar, the bottom menu, the
// buttons and their red dots, the turntable of a three-hero line-up) over a
// running scene, and a steady frame of it with the figures pulsing, in the
// software renderer at the design size.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/FirstRun.h"
#include "src/core/GameTimeLayer.h"
#include "src/core/TimeHelper.h"
#include "src/heroes/HeroListRules.h"
#include "src/home/HomeScene.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/GuideRules.h"

namespace {

struct Hub {
  eng::headless::HeadlessHost host;
  eng::headless::HeadlessCanvas canvas{1.0f, false};  // frames drawn only when the benchmark draws
  eng::Scene* scene = nullptr;
  Hub() {
    DataBaseHelper::openDataBase(host.writableDir() + "/gamedata.db", "abcdefg12345678");
    FirstRun::createTables();
    const int player = FirstRun::createPlayer([](int id, const std::string& now) {
      GameDataHelper::resetDataRecordToNewDay(id, now);
    });
    loadLongLivedTables();
    GameDataHelper::markGuideFinished(1);
    DataBaseHelper::executeStatement("update TBbbB set companyno1=0 where playerid=" + std::to_string(player));
    for (const auto& [card, position] : {std::pair{17, 1}, {2, 4}, {1, 8}}) {
      GameDataHelper::playerGetCard(card, 2, player);
      GameDataHelper::placeInLineup(card, position, 1, player);
    }
    DataBaseHelper::executeStatement("update TAaaA set level=14 where id=" + std::to_string(player));
    // The server was asked just now: the hub's time layer stays empty.
    g_lastreqtime = static_cast<int>(TimeHelper::getMillSecond() / 1000);
    scene = eng::Scene::create();
    host.runScene(scene);
  }
  ~Hub() {
    DataBaseHelper::closeDB();
    resetLongLivedTables();
  }
};

void BM_HomeHubBuild(benchmark::State& state) {
  Hub hub;
  for (auto _ : state) {
    HomeScene* layer = HomeScene::create();
    hub.scene->addChild(layer);
    benchmark::DoNotOptimize(layer);
    state.PauseTiming();
    hub.scene->removeChild(layer);
    eng::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
}
BENCHMARK(BM_HomeHubBuild)->Unit(benchmark::kMicrosecond);

// One frame: the actions step (the figures pulse) and the hub is drawn.
void BM_HomeHubFrameTurntableAnimating(benchmark::State& state) {
  Hub hub;
  hub.scene->addChild(HomeScene::create());
  hub.host.stepSeconds(1.0f);  // the buttons in, every label drawn once
  for (auto _ : state) {
    hub.host.step();
    hub.canvas.draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HomeHubFrameTurntableAnimating)->Unit(benchmark::kMillisecond);

// The same while a drag turns the turntable every frame.
void BM_HomeHubFrameWhileDragging(benchmark::State& state) {
  Hub hub;
  HomeScene* layer = HomeScene::create();
  hub.scene->addChild(layer);
  hub.host.stepSeconds(1.0f);
  float angle = 0;
  for (auto _ : state) {
    angle += 1;
    layer->updateXiaKes(angle);
    hub.host.step();
    hub.canvas.draw();
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_HomeHubFrameWhileDragging)->Unit(benchmark::kMillisecond);

}  // namespace

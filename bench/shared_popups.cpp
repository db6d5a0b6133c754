// The reward and item source pop-ups: building one (nodes, icons, label
// layout with the real font measurer) over a running scene, and a steady
// frame of it in the software renderer at the design size.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/ui/GetBonusLayer.h"
#include "src/ui/GetResourceLayer.h"

namespace {

eng::ValueMap record(int kind, int level, int count) {
  return {{"itemid", std::to_string(kind)}, {"level", std::to_string(level)}, {"count", std::to_string(count)}};
}

// Four records of the kinds an opener grants most: silver, a hero card, a
// fortune and gems.
const eng::ValueMapList kFourRecords = {record(ResourceKind::Silver, 0, 5000), record(ResourceKind::HeroCard, 3, 2),
                                        record(ResourceKind::Fortune, 4, 1), record(ResourceKind::AttackGem, 3, 2)};

struct Stage {
  eng::headless::HeadlessHost host;
  eng::headless::HeadlessCanvas canvas;
  eng::Scene* scene = nullptr;
  Stage() {
    loadLongLivedTables();
    scene = eng::Scene::create();
    host.runScene(scene);
  }
  ~Stage() { resetLongLivedTables(); }
};

template <class Make>
void build(benchmark::State& state, Make make) {
  Stage stage;
  for (auto _ : state) {
    eng::Node* popup = make();
    stage.scene->addChild(popup);
    benchmark::DoNotOptimize(popup);
    state.PauseTiming();
    stage.scene->removeChild(popup);
    eng::AutoreleasePool::getInstance()->clear();
    state.ResumeTiming();
  }
}

template <class Make>
void steadyFrame(benchmark::State& state, Make make, float settle) {
  Stage stage;
  stage.scene->addChild(make());
  stage.host.stepSeconds(settle);  // every flight and slide over, every label drawn once
  for (auto _ : state) {
    stage.canvas.draw();
    benchmark::ClobberMemory();
  }
}

void BM_BuildRewardPopupFourRecords(benchmark::State& state) {
  build(state, [] { return GetBonusLayer::createGetBonusLayer(kFourRecords); });
}
void BM_BuildItemSourcePopupSevenRows(benchmark::State& state) {
  build(state, [] { return GetResourceLayer::createGetResourceLayer(ResourceKind::GradePill, 0, 0); });
}
void BM_BuildItemSourcePopupArtifact(benchmark::State& state) {
  build(state, [] { return GetResourceLayer::createGetResourceLayer(ResourceKind::Artifact, 25, 3); });
}
void BM_FrameRewardPopupFourRecords(benchmark::State& state) {
  steadyFrame(state, [] { return GetBonusLayer::createGetBonusLayer(kFourRecords); }, 1.2f);
}
void BM_FrameItemSourcePopupSevenRows(benchmark::State& state) {
  steadyFrame(state, [] { return GetResourceLayer::createGetResourceLayer(ResourceKind::GradePill, 0, 0); }, 0.5f);
}

}  // namespace

BENCHMARK(BM_BuildRewardPopupFourRecords)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildItemSourcePopupSevenRows)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BuildItemSourcePopupArtifact)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FrameRewardPopupFourRecords)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FrameItemSourcePopupSevenRows)->Unit(benchmark::kMillisecond);

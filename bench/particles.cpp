// One frame drawn by the software renderer at the design size holding the
// largest particle effect a file can ask for: as many particles as the bounds
// let cover three screens, all alive, at their full size.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/render/ParticleSystem.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

void BM_FrameLargestParticleEffect(benchmark::State& state) {
  eng::headless::HeadlessHost host;
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  auto* scene = eng::Scene::create();
  host.runScene(scene);
  eng::ParticleSettings s;
  s.maxParticles = 1 << 30;
  s.startSize = static_cast<float>(state.range(0));
  s.life = eng::kMaxParticleLife;
  s.speed = 40;
  s.angleVariance = 180;
  s.positionVariance = eng::Vec2(300, 500);
  auto* effect = eng::ParticleSystemQuad::createWithSettings(s);
  effect->setPosition(320, 568);
  scene->addChild(effect);
  for (int i = 0; i < 4000 && effect->getParticleCount() < static_cast<size_t>(effect->getSettings().maxParticles); ++i) {
    host.step();
  }
  for (auto _ : state) {
    canvas.draw();
    benchmark::ClobberMemory();
  }
  state.counters["particles"] = static_cast<double>(effect->getParticleCount());
}

}  // namespace

BENCHMARK(BM_FrameLargestParticleEffect)->Arg(16)->Arg(44)->Arg(256)->Unit(benchmark::kMillisecond);

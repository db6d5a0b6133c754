// The long lists a played player opens, each timed from the open to its
// first drawn frame (software, at the design size): the hero list with 5 and
// with 500 heroes, and the fortune dialog with 5 and with 500 spare
// fortunes.  The player holds what a developing player holds, so every red
// dot the rows and bars ask for is worked out in full.
#include <benchmark/benchmark.h>

#include "bench/BenchGame.h"
#include "bench/PlayedPlayer.h"
#include "engine/scene/Scene.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/core/FirstScreenArt.h"
#include "src/core/Navigation.h"

namespace {

struct PlayedGame {
  BenchGame game;
  eng::headless::HeadlessCanvas canvas{1.0f, true};
  explicit PlayedGame(const bench::PlayedShape& shape) {
    bench::makePlayed(game.player, shape);
    FirstScreenArt().prepareAll();
  }
  // Times `open` with the frame it draws; what it leaves is cleared outside.
  template <class Open>
  void measure(benchmark::State& state, Open&& open) {
    game.host.runScene(eng::Scene::create());
    game.host.step();
    open();  // the first open pays for pictures the later ones find made
    game.host.step();
    for (auto _ : state) {
      state.PauseTiming();
      game.host.runScene(eng::Scene::create());
      game.host.step();
      eng::AutoreleasePool::getInstance()->clear();
      state.ResumeTiming();
      open();
      game.host.step();
    }
  }
};

void BM_HeroListOpenPlayed(benchmark::State& state) {
  bench::PlayedShape shape;
  shape.heroes = static_cast<int>(state.range(0));
  PlayedGame g(shape);
  bench::keepHeroes(g.game.player, shape.heroes);
  g.measure(state, [] { go::allXiaKeScene(1, 0); });
}
BENCHMARK(BM_HeroListOpenPlayed)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond);

void BM_FortuneDialogOpen(benchmark::State& state) {
  bench::PlayedShape shape;
  shape.spareFortunes = static_cast<int>(state.range(0));
  PlayedGame g(shape);
  g.measure(state, [&g] { go::qiYuanListLayer(g.game.host.runningScene(), 1, 1, 5); });
}
BENCHMARK(BM_FortuneDialogOpen)->Arg(5)->Arg(500)->Unit(benchmark::kMillisecond);

}  // namespace

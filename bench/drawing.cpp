// One frame drawn by the software renderer at the design size: 500 sprites
// and 100 labels whose textures are already cached.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <string>

#include "engine/Engine.h"
#include "engine/render/SDLRenderer.h"
#include "engine/render/TextureCache.h"
#include "engine/text/TTFText.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

eng::Texture2D* solidTexture(const std::string& name, int w, int h, uint8_t r, uint8_t g, uint8_t b) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, r, g, b, 220));
  eng::Texture2D* t = eng::Texture2D::createWithSurface(s, name);
  eng::TextureCache::getInstance()->addTexture(name, t);
  return t;
}

// rotatedShare: one sprite in that many is turned (0: none), which takes the
// triangle path instead of a blit.
void buildScene(eng::Scene* scene, int rotatedShare) {
  eng::Texture2D* textures[] = {solidTexture("b1", 100, 100, 200, 80, 40), solidTexture("b2", 64, 64, 40, 160, 200),
                                solidTexture("b3", 120, 40, 90, 200, 90)};
  scene->addChild(eng::LayerColor::create(eng::Color4B(20, 20, 40, 255)));
  for (int i = 0; i < 500; ++i) {
    eng::Texture2D* t = textures[i % 3];
    auto* f = eng::SpriteFrame::create(t, eng::Rect(eng::Vec2::ZERO, t->getContentSize()));
    auto* s = eng::Sprite::createWithSpriteFrame(f);
    s->setPosition(static_cast<float>((i * 37) % 640), static_cast<float>((i * 53) % 1136));
    if (rotatedShare > 0 && i % rotatedShare == 0) s->setRotation(static_cast<float>(i % 90));
    if (i % 10 == 0) s->setOpacity(160);  // a few fading, most opaque as on screen
    scene->addChild(s, i % 7);
  }
  for (int i = 0; i < 100; ++i) {
    auto* l = eng::Label::createWithTTF("战力 " + std::to_string(1000 + i * 7), "chinesefont.ttf", 24);
    l->enableOutline(eng::Color4B::BLACK, 2);
    l->setPosition(static_cast<float>(60 + (i % 5) * 120), static_cast<float>(30 + (i / 5) * 55));
    scene->addChild(l, 10);
  }
}

void drawFrames(benchmark::State& state, int rotatedShare) {
  eng::headless::HeadlessHost host;
  eng::headless::HeadlessCanvas canvas;
  auto* scene = eng::Scene::create();
  host.runScene(scene);
  buildScene(scene, rotatedShare);
  host.step();  // first frame: label textures are drawn and cached here
  const auto rendered = eng::textTexturesRendered();
  for (auto _ : state) {
    canvas.draw();
    benchmark::ClobberMemory();
  }
  if (eng::textTexturesRendered() != rendered) state.SkipWithError("labels were drawn again");
  state.counters["draw_calls"] = static_cast<double>(canvas.renderer()->drawCallsThisFrame());
}

void BM_Frame500Sprites100Labels(benchmark::State& state) { drawFrames(state, 0); }
void BM_Frame500SpritesOneInFiveTurned100Labels(benchmark::State& state) { drawFrames(state, 5); }

}  // namespace

BENCHMARK(BM_Frame500Sprites100Labels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Frame500SpritesOneInFiveTurned100Labels)->Unit(benchmark::kMillisecond);

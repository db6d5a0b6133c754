// A window without a graphics processor is given only the parts of a frame
// that changed, stretched to its size; what it shows equals the whole frame
// presented again.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cstdint>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SDLRenderer.h"
#include "host/headless/HeadlessHost.h"
#include "tests/support/FramePixels.h"

namespace {

using eng::Color4B;
using eng::Vec2;

// Makes a picture in which nearly every pixel differs from its neighbours: red steps by 7 for each
// column and green by 5 for each row, both wrapping at 256. A part presented one pixel off
// therefore shows up in the comparison. The three left columns have alpha 140, so blending over
// what lies beneath is compared too, and shade keeps the two pictures apart.
eng::RefPtr<eng::SpriteFrame> picture(const char* name, int w, int h, uint8_t shade) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x)
      static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
          uint32_t(x < 3 ? 140 : 255) << 24 | uint32_t(x * 7 % 256) << 16 | uint32_t(y * 5 % 256) << 8 | shade;
  return eng::SpriteFrame::create(eng::Texture2D::createWithSurface(s, name),
                                  eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
}

TEST(WindowPresentTest, PartsOfChangedFramesShowWhatTheWholeFrameShows) {
  eng::headless::HeadlessHost host;
  ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
  // Smaller than the design, and of another shape: stretched between bars.
  SDL_Window* window = SDL_CreateWindow("present", 0, 0, 608, 1000, 0);
  ASSERT_NE(window, nullptr) << SDL_GetError();
  {
    // The renderer lives in this inner block so that it is gone before its window is destroyed.
    auto renderer = eng::SDLRenderer::createForWindow(window, {640, 1136});
    ASSERT_TRUE(renderer);
    if (!renderer->isSoftware()) GTEST_SKIP() << "the window is drawn by a graphics processor";
    renderer->setRedrawOnlyChanges(true);
    eng::Director* d = eng::Director::getInstance();
    d->setRenderer(renderer.get());

    eng::Scene* scene = eng::Scene::create();
    host.runScene(scene);
    auto back = picture("back", 640, 1136, 60), chip = picture("chip", 50, 33, 200);
    auto* backdrop = eng::Sprite::createWithSpriteFrame(back.get());
    backdrop->setPosition(320, 568);
    scene->addChild(backdrop);
    // Two nodes far apart, one sliding and one turning.
    auto* slider = eng::Sprite::createWithSpriteFrame(chip.get());
    slider->setPosition(40, 100);
    slider->runAction(eng::MoveBy::create(1.0f, Vec2(500, 3)));
    scene->addChild(slider);
    auto* turner = eng::Sprite::createWithSpriteFrame(chip.get());
    turner->setPosition(500, 1000);
    turner->runAction(eng::RotateBy::create(1.0f, 200));
    scene->addChild(turner);

    int partial = 0;
    for (int frame = 1; frame <= 40; ++frame) {
      host.step();
      // Read before the second draw, so that it describes the frame made by step.
      const SDL_Rect damage = renderer->lastDamage();
      // Counts frames whose repainted area is neither empty nor the full 640 x 1136.
      partial += damage.w > 0 && damage.w * damage.h < 640 * 1136;
      const std::vector<uint32_t> shown = support::surfacePixels(SDL_GetWindowSurface(window));
      // With the last frame forgotten, drawScene has to paint everything again. The scene must not
      // move between the two draws, or the images would differ for that reason alone.
      renderer->forgetLastFrame();
      d->drawScene();
      const std::vector<uint32_t> whole = support::surfacePixels(SDL_GetWindowSurface(window));
      ASSERT_EQ(support::differingPixels(shown, whole), 0u) << "frame " << frame;
    }
    // At least 31 of the 40 frames must be partial; otherwise the comparison would mostly set
    // whole frames against whole frames.
    EXPECT_GT(partial, 30) << "the frames were not repainted in part";
    // The director was given a bare pointer, so it is cleared before the renderer is destroyed.
    d->setRenderer(nullptr);
  }
  SDL_DestroyWindow(window);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace

// Frames in which something moves repaint only around what moved, and show
// exactly what the same frame drawn whole shows; a still frame draws nothing.
#include <gtest/gtest.h>

#include <SDL.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/SDLRenderer.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"
#include "tests/support/FramePixels.h"

namespace {

using eng::Color4B;
using eng::Vec2;

// A w x h picture whose texels come from `texel`, kept while the test holds
// it.
eng::RefPtr<eng::SpriteFrame> picture(const std::string& name, int w, int h, const std::function<Color4B(int, int)>& texel,
                          bool packedOnItsSide = false) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y)
    for (int x = 0; x < w; ++x) {
      const Color4B c = texel(x, y);
      static_cast<uint32_t*>(s->pixels)[y * (s->pitch / 4) + x] =
          uint32_t(c.a) << 24 | uint32_t(c.r) << 16 | uint32_t(c.g) << 8 | c.b;
    }
  eng::Texture2D* t = eng::Texture2D::createWithSurface(s, name);
  // A frame packed a quarter turn on its side shows as h x w.
  eng::SpriteFrame* f = packedOnItsSide
                            ? eng::SpriteFrame::create(t, eng::Rect(0, 0, static_cast<float>(h), static_cast<float>(w)),
                                                       true, Vec2::ZERO, eng::Size(static_cast<float>(h), static_cast<float>(w)))
                            : eng::SpriteFrame::create(t, eng::Rect(0, 0, static_cast<float>(w), static_cast<float>(h)));
  return f;
}

eng::Sprite* sprite(const eng::RefPtr<eng::SpriteFrame>& f, Vec2 at) {
  auto* s = eng::Sprite::createWithSpriteFrame(f.get());
  s->setPosition(at);
  return s;
}

// A soft disc with a notch, so that every quarter turn looks different.
Color4B halo(int x, int y) {
  const float dx = x - 79.5f, dy = y - 79.5f, r = std::sqrt(dx * dx + dy * dy);
  const auto a = static_cast<uint8_t>(r > 80 ? 0 : 255 - r * 3);
  return x > 120 && y < 40 ? Color4B(0, 0, 0, 0) : Color4B(250, static_cast<uint8_t>(x), 60, a);
}

int64_t repainted(const eng::SDLRenderer& r) {
  int64_t n = 0;
  for (const SDL_Rect& d : r.lastDamageRects()) n += static_cast<int64_t>(d.w) * d.h;
  return n;
}

class MovingFrameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(canvas.ok());
    scene = eng::Scene::create();
    host.runScene(scene);
    backdrop = sprite(picture("backdrop", 640, 1136,
                              [](int x, int y) {
                                return Color4B(static_cast<uint8_t>(x / 3), static_cast<uint8_t>(y / 5),
                                               static_cast<uint8_t>((x + y) % 256), 255);
                              }),
                      Vec2(320, 568));
    scene->addChild(backdrop, -10);
  }
  // Steps a frame and checks its picture against the same frame drawn whole.
  void stepAndCompare(int frame) {
    host.step();
    const std::vector<uint32_t> kept = support::framePixels(*canvas.renderer());
    whole.draw();
    const std::vector<uint32_t> full = support::framePixels(*whole.renderer());
    ASSERT_FALSE(kept.empty());
    EXPECT_EQ(support::differingPixels(kept, full), 0u) << "frame " << frame << ": pixels a whole redraw draws otherwise";
  }

  eng::headless::HeadlessHost host;
  eng::headless::HeadlessCanvas canvas{1.0f, true};
  eng::headless::HeadlessCanvas whole{1.0f, false};
  eng::Scene* scene = nullptr;
  eng::Sprite* backdrop = nullptr;
};

TEST_F(MovingFrameTest, FramesOfMovingTurningFadingAppearingAndLeavingNodesMatchWholeRedraws) {
  using namespace eng;
  RefPtr<SpriteFrame> disc = picture("halo", 160, 160, halo);
  RefPtr<SpriteFrame> chip = picture("chip", 48, 30, [](int x, int y) {
    return Color4B(static_cast<uint8_t>(40 + x * 4), 200, static_cast<uint8_t>(y * 8), x < 4 ? 120 : 255);
  });
  RefPtr<SpriteFrame> side = picture("side", 70, 24, [](int x, int y) {
    return Color4B(static_cast<uint8_t>(x * 3), static_cast<uint8_t>(y * 10), 200, y < 3 ? 90 : 230);
  }, true);

  // A large halo turning for ever over the backdrop and under other nodes.
  Sprite* turning = sprite(disc, Vec2(200, 800));
  turning->setScale(1.7f);
  turning->runAction(RepeatForever::create(RotateBy::create(3.0f, 360)));
  scene->addChild(turning, 0);
  // A picture packed on its side, mirrored and turning the other way.
  Sprite* sideways = sprite(side, Vec2(480, 900));
  sideways->setFlippedX(true);
  sideways->runAction(RepeatForever::create(RotateBy::create(2.0f, -360)));
  scene->addChild(sideways, 1);
  // Moving back and forth across the turning halo, and breathing.
  Sprite* mover = sprite(chip, Vec2(60, 760));
  mover->runAction(RepeatForever::create(
      Sequence::create(MoveBy::create(0.5f, Vec2(400, 37)), MoveBy::create(0.5f, Vec2(-400, -37)))));
  mover->runAction(RepeatForever::create(Sequence::create(ScaleTo::create(0.3f, 1.3f), ScaleTo::create(0.3f, 1.0f))));
  scene->addChild(mover, 2);
  // A group fading out and in, its child with it, and tinted on the way.
  Sprite* group = sprite(chip, Vec2(320, 300));
  group->setCascadeOpacityEnabled(true);
  group->addChild(sprite(disc, Vec2(10, 60)));
  group->runAction(RepeatForever::create(Sequence::create(FadeTo::create(0.4f, 40), FadeTo::create(0.4f, 255))));
  group->runAction(TintTo::create(0.7f, 255, 80, 80));
  scene->addChild(group, 3);
  // A flight's full turn that ends upright.
  Sprite* flown = sprite(chip, Vec2(560, 200));
  flown->runAction(RotateBy::create(0.3f, 360));
  scene->addChild(flown, 4);
  // A clip window with a picture sliding inside it.
  auto* window = ClippingNode::create(sprite(picture("stencil", 200, 120, [](int, int) { return Color4B::WHITE; }),
                                             Vec2(100, 60)));
  window->setPosition(380, 450);
  Sprite* inside = sprite(disc, Vec2(0, 60));
  inside->runAction(MoveBy::create(1.2f, Vec2(200, 0)));
  window->addChild(inside);
  scene->addChild(window, 5);
  // Appearing, hiding, showing and leaving on given frames.
  Sprite* visitor = nullptr;
  Sprite* blinking = sprite(chip, Vec2(100, 1000));
  scene->addChild(blinking, 6);

  for (int frame = 1; frame <= 80; ++frame) {
    if (frame == 8) {
      visitor = sprite(disc, Vec2(500, 640));
      visitor->setRotation(30);
      scene->addChild(visitor, 7);
    }
    if (frame == 30) visitor->removeFromParent();
    if (frame % 12 == 0) blinking->setVisible(!blinking->isVisible());
    if (frame == 50) turning->setOpacity(120);
    stepAndCompare(frame);
    if (HasFailure()) return;
  }
}

TEST_F(MovingFrameTest, WhatIsRepaintedIsInProportionToWhatMoved) {
  using namespace eng;
  RefPtr<SpriteFrame> chip = picture("chip", 40, 40, [](int x, int) { return Color4B(200, static_cast<uint8_t>(x * 6), 90, 255); });
  RefPtr<SpriteFrame> disc = picture("halo", 160, 160, halo);
  // A large turned picture that stays still under what moves.
  Sprite* still = sprite(disc, Vec2(320, 568));
  still->setScale(3.5f);
  still->setRotation(30);
  scene->addChild(still, 0);
  struct Case {
    const char* what;
    std::vector<Vec2> at;  // small nodes, each moving a few points a frame
    bool turn;             // turning instead of moving
  };
  const Case cases[] = {
      {"one node over a still turned picture", {{300, 560}}, false},
      {"two nodes in far corners", {{40, 40}, {600, 1090}}, false},
      {"four nodes turning in the four corners", {{40, 40}, {600, 40}, {40, 1090}, {600, 1090}}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<Sprite*> nodes;
    for (const Vec2& at : c.at) {
      Sprite* s = sprite(chip, at);
      s->runAction(c.turn ? static_cast<Action*>(RepeatForever::create(RotateBy::create(1.0f, 360)))
                          : RepeatForever::create(MoveBy::create(1.0f, Vec2(0, 180))));
      scene->addChild(s, 1);
      nodes.push_back(s);
    }
    host.step(3);
    for (int frame = 0; frame < 5; ++frame) {
      stepAndCompare(frame);
      // Each node's box where it was and where it is, with the rounding's
      // margin: the turned ones reach their diagonal.
      const int64_t each = c.turn ? 64 * 64 : 2 * 48 * 56;
      EXPECT_GT(repainted(*canvas.renderer()), 0);
      EXPECT_LE(repainted(*canvas.renderer()), each * static_cast<int64_t>(c.at.size()))
          << "repainted " << canvas.renderer()->lastDamageRects().size() << " rectangles";
    }
    for (Sprite* s : nodes) s->removeFromParent();
    host.step();
  }
}

TEST_F(MovingFrameTest, AStillFrameDrawsNothing) {
  using namespace eng;
  Sprite* node = sprite(picture("chip", 40, 40, [](int, int) { return Color4B(200, 40, 90, 255); }), Vec2(100, 100));
  node->runAction(MoveBy::create(0.2f, Vec2(50, 0)));
  scene->addChild(node);
  host.step(20);
  Director* d = Director::getInstance();
  // Nothing changed: the frame keeps its picture without visiting the scene.
  const uint64_t drawn = d->getDrawnFrames();
  host.step(10);
  EXPECT_EQ(d->getDrawnFrames(), drawn);
  // A change undone within the frame: the scene is visited, but its drawings
  // are those of the last frame, so no pixel is drawn.
  host.step();
  node->setPosition(node->getPosition() + Vec2(5, 0));
  node->setPosition(node->getPosition() - Vec2(5, 0));
  host.step();
  EXPECT_EQ(d->getDrawnFrames(), drawn + 1);
  EXPECT_TRUE(canvas.renderer()->lastDamageRects().empty());
  EXPECT_EQ(canvas.renderer()->drawCallsThisFrame(), 0u);
}

}  // namespace

// A known scene drawn by the headless host's software renderer, checked pixel
// by pixel, and its screenshot read back from disk.
#include <gtest/gtest.h>

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "DrawingSupport.h"
#include "engine/Engine.h"
#include "host/headless/HeadlessCanvas.h"
#include "host/headless/HeadlessHost.h"

namespace {

using drawingtest::near;
using eng::Color4B;

// Draws small scenes through the headless host and compares single points of the frame with the
// flat colours below. SetUp writes the pictures and starts a scene with a dark blue ground; a test
// adds its nodes, calls step once to draw, and then reads points back through at() or
// expectProbes. The last test takes the file route instead, saving the frame and loading it again.
// Scene coordinates grow upwards, while rows in an SDL surface count downwards.
const Color4B kBack{0, 0, 64, 255};
const Color4B kRed{255, 0, 0, 255};
const Color4B kGreen{0, 255, 0, 255};
const Color4B kYellow{255, 255, 0, 255};
const Color4B kMagenta{255, 0, 255, 255};

std::vector<Color4B> digitColours() {
  std::vector<Color4B> c;
  // One flat colour for each digit cell: digit 1 is (60, 185, 90) and digit 2 is (80, 170, 90).
  // Neighbours differ by 20 in red and 15 in green, which is what lets a probe tell whose cell it
  // hit.
  for (int i = 0; i < 10; ++i) c.push_back({static_cast<uint8_t>(20 * i + 40), static_cast<uint8_t>(200 - 15 * i), 90, 255});
  return c;
}

class ScreenshotTest : public ::testing::Test {
 protected:
  // The pictures must be on disk before a test creates sprites from them. The ground goes in at
  // order -10 so that whatever a test adds later is drawn over it, and a point that shows kBack
  // proves nothing else covers it.
  void SetUp() override {
    pictures.solid("red.png", 40, 40, kRed);
    pictures.solid("green.png", 20, 20, kGreen);
    pictures.solid("mask.png", 10, 10, {255, 255, 255, 255});
    pictures.cells("digits.png", 30, 40, digitColours());
    scene = eng::Scene::create();
    host.runScene(scene);
    scene->addChild(eng::LayerColor::create(kBack), -10);
  }

  eng::Color4B at(float x, float y) { return canvas.pixelAt(x, y); }

  // A point of the frame and the colour it should have there.
  struct Probe {
    float x, y;
    Color4B want;
    const char* what;
  };
  void expectProbes(const std::vector<Probe>& probes) {
    for (const Probe& p : probes) {
      const Color4B got = at(p.x, p.y);
      // EXPECT rather than ASSERT lets one run report every wrong point. The casts to int make the
      // channels print as numbers instead of characters.
      EXPECT_TRUE(near(got, p.want)) << p.what << " at (" << p.x << ", " << p.y << "): got " << int(got.r) << ","
                                     << int(got.g) << "," << int(got.b);
    }
  }

  // Members are built in this order and destroyed in reverse, so the host exists before the
  // pictures and the canvas and outlives both.
  eng::headless::HeadlessHost host;
  drawingtest::PictureFolder pictures;
  eng::headless::HeadlessCanvas canvas;
  eng::Scene* scene = nullptr;
};

TEST_F(ScreenshotTest, KnownSceneDrawsAtKnownPlaces) {
  ASSERT_TRUE(canvas.ok());

  // A sprite at scale 2 with a child stretched 2 x 0.5 and then turned a
  // quarter: the child must stand upright (20 wide, 80 high), which only an
  // exact scale-then-rotate composition gives.
  auto* parent = eng::Sprite::create("red.png");
  parent->setPosition(100, 1000);
  // 40 x 40 at scale 2 covers x 60..140 and y 960..1040 around (100, 1000).
  parent->setScale(2);
  scene->addChild(parent);
  auto* child = eng::Sprite::create("green.png");
  // (20, 20) is the middle of the parent's own 40 x 40 box, so the child is centred on (100, 1000)
  // as well.
  child->setPosition(20, 20);
  child->setScale(2, 0.5f);
  // Scaling first gives 40 x 10, the quarter turn 10 x 40, and the parent's scale 20 x 80: x
  // 90..110, y 960..1040. Turning first would leave a lying band 80 x 20, which would make (130,
  // 1000) green and (100, 1035) red, so the probes catch the wrong order.
  child->setRotation(90);
  parent->addChild(child);

  // Digits from fixed cells, the second overlapping the first by the
  // negative extra kerning.
  auto* number = eng::LabelAtlas::create("12", "digits.png", 30, 40, '0');
  // The first cell covers x 100..130 and the second, pulled back by 10, x 120..150. The probe at
  // 125 lies in the shared strip, and the one at 155 just past the end.
  number->setAdditionalKerning(-10);
  number->setAnchorPoint(eng::Vec2(0, 0));
  number->setPosition(100, 400);
  scene->addChild(number);

  // A list of three rows seen through a 200 x 100 window at (400, 200).
  auto* stencil = eng::Sprite::create("mask.png");
  stencil->setAnchorPoint(eng::Vec2(0, 0));
  stencil->setPosition(400, 200);
  stencil->setScale(20, 10);
  auto* clip = eng::ClippingNode::create(stencil);
  auto* list = eng::Node::create();
  for (int i = 0; i < 3; ++i) {
    auto* row = eng::LayerColor::create(kYellow, 240, 60);
    // The rows cover y 150..210, 220..280 and 290..350, and x 380..620. They reach past the window
    // on both sides, so without clipping the probes at (390, 250), (500, 180) and (500, 320) would
    // be yellow.
    row->setPosition(380, 150 + 70 * i);
    list->addChild(row);
  }
  clip->addChild(list);
  scene->addChild(clip);

  // A veil with a hole: inverted clipping.
  auto* holeStencil = eng::Sprite::create("mask.png");
  holeStencil->setAnchorPoint(eng::Vec2(0, 0));
  holeStencil->setPosition(400, 500);
  // The 10 x 10 mask becomes a hole over x 400..600 and y 500..600, well inside the veil's x
  // 350..650 and y 450..650, so veil remains on all four sides to be probed.
  holeStencil->setScale(20, 10);
  auto* veil = eng::ClippingNode::create(holeStencil);
  veil->setInverted(true);
  veil->setAlphaThreshold(0.05f);
  auto* veilFill = eng::LayerColor::create(kMagenta, 300, 200);
  veilFill->setPosition(350, 450);
  veil->addChild(veilFill);
  scene->addChild(veil);

  host.step();

  expectProbes({
      {100, 1035, kGreen, "child, top of its upright band"},
      {100, 965, kGreen, "child, bottom of its upright band"},
      {130, 1000, kRed, "parent beside the turned child"},
      {70, 1000, kRed, "parent, other side"},
      {100, 1050, kBack, "above the parent"},
      {110, 420, digitColours()[1], "first digit's cell"},
      {125, 420, digitColours()[2], "overlap: the later digit wins"},
      {140, 420, digitColours()[2], "second digit's cell"},
      {155, 420, kBack, "past the number"},
      {500, 250, kYellow, "middle row inside the window"},
      {500, 205, kYellow, "first row's top inside the window"},
      {500, 180, kBack, "first row below the window"},
      {500, 320, kBack, "third row above the window"},
      {390, 250, kBack, "left of the window"},
      {500, 215, kBack, "gap between rows"},
      {500, 550, kBack, "inside the hole"},
      {370, 550, kMagenta, "veil left of the hole"},
      {500, 620, kMagenta, "veil above the hole"},
  });
  // 30 + 30 - 10: the kerning counts between the digits and not after the last one, which would
  // give 40.
  EXPECT_FLOAT_EQ(number->getContentSize().width, 50);
}

TEST_F(ScreenshotTest, OutlinedChineseLabelHasItsFillCentredOverTheOutline) {
  auto* label = eng::Label::createWithTTF("武侠", "chinesefont.ttf", 48);
  label->setTextColor(Color4B(255, 255, 255, 255));
  label->enableOutline(kRed, 4);
  label->setPosition(320, 700);
  scene->addChild(label);
  host.step();

  const eng::Size size = label->getContentSize();
  // Two full-width characters and the outline on both sides.
  EXPECT_NEAR(size.width, 2 * 48 + 8, 6);
  EXPECT_GT(size.height, 48);

  // The fill's bounding box must sit inside the whole drawing's with equal
  // margins on opposite sides (about the outline width).
  struct Box {
    // The corners start inside out, so the first point added sets all four of them.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    int n = 0;
    void add(float x, float y) {
      x0 = std::min(x0, x); y0 = std::min(y0, y); x1 = std::max(x1, x); y1 = std::max(y1, y);
      ++n;
    }
  } fill, ink;
  // The label is centred on (320, 700), so half its size to each side spans its whole box in steps
  // of one unit.
  for (float y = 700 - size.height / 2; y < 700 + size.height / 2; ++y) {
    for (float x = 320 - size.width / 2; x < 320 + size.width / 2; ++x) {
      const Color4B c = at(x, y);
      // Smoothed edge pixels, such as a pink between fill and outline, match neither test and are
      // left out. That can move a measured edge by a pixel, hence the 1.01 allowed below.
      const bool white = c.r > 200 && c.g > 200 && c.b > 200;
      const bool red = c.r > 200 && c.g < 60 && c.b < 60;
      if (white) fill.add(x, y);
      // Ink counts the fill as well as the outline, so its box contains the fill's box and no
      // margin can be negative.
      if (white || red) ink.add(x, y);
    }
  }
  // With nothing added the boxes would still hold their starting values and the margins below
  // would mean nothing, so the test stops here.
  ASSERT_GT(fill.n, 100);
  // As ink includes the white pixels, this asks for more than 100 red ones.
  ASSERT_GT(ink.n, fill.n + 100) << "no outline drawn";
  EXPECT_NEAR(fill.x0 - ink.x0, ink.x1 - fill.x1, 1.01f) << "fill off centre horizontally";
  EXPECT_NEAR(fill.y0 - ink.y0, ink.y1 - fill.y1, 1.01f) << "fill off centre vertically";
  EXPECT_NEAR(fill.x0 - ink.x0, 4, 1.01f) << "outline not 4 wide";
  // Nothing spills outside the label's box.
  EXPECT_TRUE(near(at(320 - size.width / 2 - 3, 700), kBack));
  EXPECT_TRUE(near(at(320, 700 + size.height / 2 + 3), kBack));
}

TEST_F(ScreenshotTest, AlphaStencilsClipToThePictureShapeNotItsBox) {
  // A disc on a clear square, and an L of two opaque quarters.
  SDL_Surface* disc = SDL_CreateRGBSurfaceWithFormat(0, 40, 40, 32, SDL_PIXELFORMAT_RGBA32);
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 40; ++x) {
      // Measuring from pixel centres makes the disc symmetric: columns 0 and 39 lie at -19.5 and
      // 19.5.
      const float dx = x + 0.5f - 20, dy = y + 0.5f - 20;
      // 400 is the radius 20 squared. The corner pixel gives 760.5 and is clear; the pixel at
      // column 0, row 19 gives 380.5 and is opaque.
      const Uint8 a = dx * dx + dy * dy <= 400 ? 255 : 0;
      SDL_Rect px{x, y, 1, 1};
      // SDL_FillRect stores the value without blending, so pixels outside the disc are white with
      // alpha 0. Only their alpha sets them apart from the disc.
      SDL_FillRect(disc, &px, SDL_MapRGBA(disc->format, 255, 255, 255, a));
    }
  pictures.save("disc.png", disc);
  SDL_Surface* ell = SDL_CreateRGBSurfaceWithFormat(0, 20, 20, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(ell, nullptr, 0);
  // Surface rows count downwards, so the second rectangle is the lower half. Together they leave
  // only x 10..20, y 0..10 clear, which on screen is the upper right quarter.
  SDL_Rect left{0, 0, 10, 20}, bottom{0, 10, 20, 10};
  SDL_FillRect(ell, &left, SDL_MapRGBA(ell->format, 255, 255, 255, 255));
  SDL_FillRect(ell, &bottom, SDL_MapRGBA(ell->format, 255, 255, 255, 255));
  pictures.save("ell.png", ell);

  // A veil with a round hole, 160 across, centred on (320, 300).
  auto* hole = eng::Sprite::create("disc.png");
  hole->setPosition(320, 300);
  // The radius becomes 80. (320, 370) is 70 from the centre and in the hole; (250, 230) is about
  // 99 away, inside the picture's box but outside the disc, so it must still show the veil.
  hole->setScale(4);
  auto* veil = eng::ClippingNode::create(hole);
  veil->setInverted(true);
  veil->setAlphaThreshold(0.05f);
  veil->addChild(eng::LayerColor::create(kMagenta));
  scene->addChild(veil);
  // A yellow panel seen through an L: x 400..600, y 700..900, missing its
  // upper right quarter.
  auto* window = eng::Sprite::create("ell.png");
  window->setAnchorPoint(eng::Vec2(0, 0));
  window->setPosition(400, 700);
  window->setScale(10);
  auto* clip = eng::ClippingNode::create(window);
  clip->setAlphaThreshold(0.5f);
  clip->addChild(eng::LayerColor::create(kYellow));
  // Order 5 draws the panel over the veil, so the L's clear quarter must show magenta and not the
  // ground.
  scene->addChild(clip, 5);
  host.step();

  expectProbes({
      {320, 300, kBack, "centre of the hole"},
      {320, 370, kBack, "inside the disc near its top"},
      {250, 230, kMagenta, "corner of the disc's box, outside the disc"},
      {200, 300, kMagenta, "outside the box"},
      {450, 850, kYellow, "upper left quarter of the L"},
      {550, 750, kYellow, "lower right quarter of the L"},
      {550, 850, kMagenta, "the L's missing quarter shows the veil beneath"},
  });
}

TEST_F(ScreenshotTest, ScreenshotFileHoldsTheFrame) {
  auto* parent = eng::Sprite::create("red.png");
  parent->setPosition(320, 568);
  scene->addChild(parent);
  const std::string path = host.writableDir() + "/shot.png";
  // No step is taken first, so the screenshot itself has to contain the scene as it was just
  // built.
  ASSERT_TRUE(host.screenshot(path));
  SDL_Surface* s = IMG_Load(path.c_str());
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->w, 640);
  EXPECT_EQ(s->h, 1136);
  // The loaded picture may have another pixel layout; RGBA32 fixes the bytes in memory as red,
  // green, blue, alpha, which px relies on.
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
  auto px = [&](int x, int y) {
    // Rows are found by pitch, since a surface may pad them beyond width * 4.
    const uint8_t* p = static_cast<uint8_t*>(rgba->pixels) + y * rgba->pitch + x * 4;
    return Color4B(p[0], p[1], p[2], p[3]);
  };
  EXPECT_TRUE(near(px(320, 568), kRed));
  EXPECT_TRUE(near(px(10, 10), kBack));
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(s);
}

}  // namespace

// The SDL renderer's mapping of the design onto its output, and its clips.
#include <gtest/gtest.h>

#include "engine/Engine.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SDLRenderer.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessHost.h"

namespace {

using drawingtest::near;
using eng::Color4B;
using eng::SDLRenderer;

const eng::Size kDesign{640, 1136};
const Color4B kClear{10, 80, 10, 255}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

TEST(RendererTest, TheDesignIsScaledToFitAndCentredWithBars) {
  struct Case { int w, h; float scale, offX, offY; };
  const Case cases[] = {
      {640, 1136, 1.0f, 0, 0},     // exact
      {320, 568, 0.5f, 0, 0},      // half size
      {1136, 1136, 1.0f, 248, 0},  // too wide: bars left and right
      {640, 2272, 1.0f, 0, 568},   // too tall: bars above and below
  };
  for (const Case& c : cases) {
    auto r = SDLRenderer::createOffscreen(c.w, c.h, kDesign);
    ASSERT_TRUE(r);
    EXPECT_FLOAT_EQ(r->scale(), c.scale) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r->viewport().x, c.offX) << c.w << "x" << c.h;
    EXPECT_FLOAT_EQ(r->viewport().y, c.offY) << c.w << "x" << c.h;
    // A mouse position maps back to the design point drawn there.
    const eng::Vec2 p = r->outputToDesign(c.offX + 100 * c.scale, c.offY + (1136 - 200) * c.scale);
    EXPECT_NEAR(p.x, 100, 1e-3);
    EXPECT_NEAR(p.y, 200, 1e-3);
    r->beginFrame(kClear);
    r->endFrame();
    EXPECT_TRUE(near(r->pixelAtDesign(320, 568), kClear));
    if (c.offX > 0) {
      EXPECT_TRUE(near(r->pixelAt(2, c.h / 2), kBlack)) << "side bar";
    }
    if (c.offY > 0) {
      EXPECT_TRUE(near(r->pixelAt(c.w / 2, 2), kBlack)) << "top bar";
    }
  }
}

TEST(RendererTest, NothingIsDrawnIntoTheBars) {
  auto r = SDLRenderer::createOffscreen(1136, 1136, kDesign);
  r->beginFrame(kClear);
  eng::AffineTransform t;
  t.tx = -100;  // a fill reaching past the design's left edge
  r->fillRect(t, eng::Size(300, 300), kRed);
  r->endFrame();
  EXPECT_TRUE(near(r->pixelAtDesign(100, 100), kRed));
  EXPECT_TRUE(near(r->pixelAt(200, 1136 - 100), kBlack)) << "the bar stays black";
}

TEST(RendererTest, ClipsNestAndAnInvertedClipCutsAHole) {
  auto r = SDLRenderer::createOffscreen(640, 1136, kDesign);
  r->beginFrame(kClear);
  r->pushClipRect(eng::Rect(100, 100, 400, 400), false);
  r->pushClipRect(eng::Rect(200, 200, 100, 100), true);
  r->fillRect(eng::AffineTransform::IDENTITY, kDesign, kRed);
  r->popClip();
  r->popClip();
  // After both pops the whole design is open again.
  r->fillRect(eng::AffineTransform{1, 0, 0, 1, 600, 1000}, eng::Size(20, 20), kRed);
  r->endFrame();
  struct Probe { float x, y; bool red; };
  const Probe probes[] = {{150, 150, true}, {250, 250, false}, {450, 450, true}, {50, 50, false},
                          {550, 300, false}, {610, 1010, true}};
  for (const Probe& p : probes)
    EXPECT_EQ(near(r->pixelAtDesign(p.x, p.y), kRed), p.red) << p.x << "," << p.y;
}

TEST(RendererTest, PlaceholdersAreTintedByKindAndKeepTheirNameVisible) {
  eng::headless::HeadlessHost host;
  auto& art = eng::PlaceholderArt::instance();
  art.loadManifestText("okbtn.png button 200 70\npanel.png board 300 200\nrim.png frame 100 100\n");
  auto r = SDLRenderer::createOffscreen(640, 1136, kDesign);
  r->beginFrame(kClear);
  eng::Texture2D* btn = art.textureFor("okbtn.png");
  eng::Texture2D* rim = art.textureFor("rim.png");
  ASSERT_TRUE(btn && rim);
  r->drawTexturedQuad(btn, eng::Rect(0, 0, 200, 70), false, eng::AffineTransform{1, 0, 0, 1, 100, 100},
                      eng::Size(200, 70), Color4B(255, 255, 255, 255), false, false);
  r->drawTexturedQuad(rim, eng::Rect(0, 0, 100, 100), false, eng::AffineTransform{1, 0, 0, 1, 100, 400},
                      eng::Size(100, 100), Color4B(255, 255, 255, 255), false, false);
  r->endFrame();
  const Color4B buttonTint = eng::PlaceholderArt::tintOf("button");
  EXPECT_TRUE(near(r->pixelAtDesign(110, 110), buttonTint));
  int white = 0, middle = 0;  // the name small at the top left, the middle left for captions
  for (float y = 150; y < 170; ++y)
    for (float x = 100; x < 200; ++x) {
      const Color4B c = r->pixelAtDesign(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
    }
  for (float x = 150; x < 250; ++x)
    if (!near(r->pixelAtDesign(x, 128), buttonTint)) ++middle;
  EXPECT_GT(white, 5);
  EXPECT_EQ(middle, 0);
  EXPECT_TRUE(near(r->pixelAtDesign(102, 402), eng::PlaceholderArt::tintOf("frame")));
  EXPECT_TRUE(near(r->pixelAtDesign(115, 420), kClear)) << "a frame placeholder leaves its inside open";
}

}  // namespace

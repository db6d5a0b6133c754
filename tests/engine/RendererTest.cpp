// The SDL renderer's mapping of the design onto its output, and its clips.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "engine/Engine.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SDLRenderer.h"
#include "host/DrawingSupport.h"
#include "host/headless/HeadlessHost.h"

namespace {

using drawingtest::near;
using eng::Color4B;
using eng::SDLRenderer;

// Design heights run up from the bottom, while pixelAt and outputToDesign count output rows from
// the top. At full scale design height y is therefore found near row 1136 - y, which is why the
// tests keep subtracting from 1136.
const eng::Size kDesign{640, 1136};
const Color4B kClear{10, 80, 10, 255}, kRed{255, 0, 0, 255}, kBlack{0, 0, 0, 255};

TEST(RendererTest, TheDesignIsScaledToFitAndCentredWithBars) {
  struct Case { int w, h; float scale, offX, offY; };
  // The scale is the smaller of the two size ratios and the space left over is split evenly. For
  // 1136 x 1136 the ratios are 1.775 and 1, so the scale is 1 and (1136 - 640) / 2 = 248 columns
  // stay free on each side.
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
    // An empty frame is enough here: the design must show the clear colour while the bars stay
    // black, so the clear may not spill over the whole output.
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
  // The fill spans design x -100 to 200. Output column 200 is design x 200 - 248 = -48, which lies
  // inside that span, so it would turn red if the fill were not cut at the design's edge.
  r->fillRect(t, eng::Size(300, 300), kRed);
  r->endFrame();
  EXPECT_TRUE(near(r->pixelAtDesign(100, 100), kRed));
  EXPECT_TRUE(near(r->pixelAt(200, 1136 - 100), kBlack)) << "the bar stays black";
}

TEST(RendererTest, ClipsNestAndAnInvertedClipCutsAHole) {
  auto r = SDLRenderer::createOffscreen(640, 1136, kDesign);
  r->beginFrame(kClear);
  r->pushClipRect(eng::Rect(100, 100, 400, 400), false);
  // The true flag inverts the clip: drawing stays allowed in the outer square from 100 to 500,
  // except in the square from 200 to 300.
  r->pushClipRect(eng::Rect(200, 200, 100, 100), true);
  r->fillRect(eng::AffineTransform::IDENTITY, kDesign, kRed);
  r->popClip();
  r->popClip();
  // After both pops the whole design is open again.
  r->fillRect(eng::AffineTransform{1, 0, 0, 1, 600, 1000}, eng::Size(20, 20), kRed);
  r->endFrame();
  struct Probe { float x, y; bool red; };
  // In order: inside the outer clip, in the hole, past the hole, two points outside the clip, and
  // one in the small fill made after the pops.
  const Probe probes[] = {{150, 150, true}, {250, 250, false}, {450, 450, true}, {50, 50, false},
                          {550, 300, false}, {610, 1010, true}};
  for (const Probe& p : probes)
    EXPECT_EQ(near(r->pixelAtDesign(p.x, p.y), kRed), p.red) << p.x << "," << p.y;
}

TEST(RendererTest, PlaceholdersAreTintedByKindAndKeepTheirNameVisible) {
  eng::headless::HeadlessHost host;
  auto& art = eng::PlaceholderArt::instance();
  // Each manifest line holds a name, a kind, a width and a height; the quads below are drawn at
  // those same sizes, so texels and design units match one to one.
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
  // The button covers heights 100 to 170, so this scans its top 20 rows over the left half, where
  // the name's white letters must show.
  for (float y = 150; y < 170; ++y)
    for (float x = 100; x < 200; ++x) {
      const Color4B c = r->pixelAtDesign(x, y);
      if (c.r > 200 && c.g > 200 && c.b > 200) ++white;
    }
  // Height 128 is close to the button's middle at 135, and the 100 columns checked are its central
  // half; a single pixel off the tint fails the test.
  for (float x = 150; x < 250; ++x)
    if (!near(r->pixelAtDesign(x, 128), buttonTint)) ++middle;
  EXPECT_GT(white, 5);
  EXPECT_EQ(middle, 0);
  // Two units in from the corner is still rim; 15 across and 20 up is already inside the opening.
  EXPECT_TRUE(near(r->pixelAtDesign(102, 402), eng::PlaceholderArt::tintOf("frame")));
  EXPECT_TRUE(near(r->pixelAtDesign(115, 420), kClear)) << "a frame placeholder leaves its inside open";
}

// A w x h picture whose texel (x, y) is colour(x, y).
template <class Colour>
eng::RefPtr<eng::Texture2D> picture(int w, int h, Colour colour) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by the pitch, in bytes, because a surface may pad its rows beyond w * 4.
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int x = 0; x < w; ++x) {
      const Color4B c = colour(x, y);
      // ARGB8888 is defined on the whole 32-bit value, so shifting the channels into place works
      // on any byte order.
      row[x] = (uint32_t(c.a) << 24) | (uint32_t(c.r) << 16) | (uint32_t(c.g) << 8) | c.b;
    }
  }
  // The tests draw with the bare pointer from get(), so they keep this reference alive until their
  // frames have ended.
  return eng::RefPtr<eng::Texture2D>(eng::Texture2D::createWithSurface(s, "picture"));
}

// Draws the whole texture with its lower left corner at x, y in the design. A negative sx spreads
// it to the left of x instead, mirrored.
void draw(SDLRenderer& r, eng::Texture2D* t, float x, float y, float sx, float sy, uint8_t alpha = 255) {
  const eng::Size size(t->getPixelsWide(), t->getPixelsHigh());
  r.drawTexturedQuad(t, eng::Rect(eng::Vec2::ZERO, size), false, eng::AffineTransform{sx, 0, 0, sy, x, y}, size,
                     Color4B(255, 255, 255, alpha), false, false);
}

TEST(RendererTest, AStretchedOrMirroredPictureLandsWhereItShouldAndASizeDrawnAgainIsNotMadeAgain) {
  // Left half red, right half green; the top row blue.
  const Color4B kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};
  auto halves = picture(20, 10, [&](int x, int y) { return y == 0 ? kBlue : x < 10 ? kRed : kGreen; });
  auto r = SDLRenderer::createOffscreen(640, 1136, kDesign);
  struct Case { float sx, sy; Color4B left, right; const char* what; };
  const Case cases[] = {{3, 3, kRed, kGreen, "three times"},
                        {0.5f, 2, kRed, kGreen, "half as wide, twice as high"},
                        {-3, 3, kGreen, kRed, "mirrored"}};
  for (const Case& c : cases) {
    for (int frame = 0; frame < 2; ++frame) {
      // The renderer is shared by all the cases and its counter keeps running, so only the
      // difference over one frame counts: the first frame at a new size makes one scaled copy, the
      // second must reuse it.
      const uint64_t before = r->scaledCopies().made();
      r->beginFrame(kClear);
      draw(*r, halves.get(), 300, 300, c.sx, c.sy);
      r->endFrame();
      EXPECT_EQ(r->scaledCopies().made() - before, frame == 0 ? 1u : 0u) << c.what;
    }
    // Mirrored at -3 the 20 texels are 60 wide and end at 300, so the left edge is 240.
    const float w = 20 * std::fabs(c.sx), x0 = c.sx < 0 ? 300 - w : 300;
    EXPECT_TRUE(near(r->pixelAtDesign(x0 + w * 0.25f, 300 + 2), c.left)) << c.what;
    EXPECT_TRUE(near(r->pixelAtDesign(x0 + w * 0.75f, 300 + 2), c.right)) << c.what;
    // Half a unit under the top edge falls in the blue row even at the smallest vertical scale: at
    // 2 the picture ends at 320 and blue takes 318 to 320.
    EXPECT_TRUE(near(r->pixelAtDesign(x0 + w * 0.25f, 300 + 10 * c.sy - 0.5f), kBlue)) << c.what << ": top row";
    EXPECT_TRUE(near(r->pixelAtDesign(x0 - 2, 300 + 2), kClear)) << c.what;
    EXPECT_TRUE(near(r->pixelAtDesign(x0 + w + 2, 300 + 2), kClear)) << c.what;
  }
  // A translucent picture stretched still blends with what is below.
  auto faint = picture(10, 10, [](int, int) { return Color4B(255, 255, 255, 128); });
  r->beginFrame(kClear);
  draw(*r, faint.get(), 100, 100, 2, 2);
  r->endFrame();
  const Color4B mixed = r->pixelAtDesign(110, 110);
  // White at 128/255 over the clear colour: 10 + 245 * 0.502 is about 133 and 80 + 175 * 0.502
  // about 168. The 4 is the tolerance allowed per comparison.
  EXPECT_TRUE(near(mixed, Color4B(133, 168, 133, 255), 4)) << int(mixed.r) << "," << int(mixed.g);
}

TEST(RendererTest, APlainShadeStretchedDrawsAsTheSameShadeAtTheSizeDrawnAndMakesNoCopy) {
  // Over a backdrop whose every pixel differs, so a blend shows what it
  // mixed with: a shade of 8 x 8 texels stretched to 200 x 100 pixels
  // against the same shade made at 200 x 100 and drawn one to one.
  auto backdrop = picture(320, 240, [](int x, int y) {
    // Alpha runs from 159 to 255, so the backdrop itself mixes with the clear colour by varying
    // amounts.
    return Color4B(uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), uint8_t(255 - (x * y) % 97));
  });
  struct Case { Color4B shade; Color4B tint; bool additive, mirrored, clipped; const char* what; };
  const Case cases[] = {
      {{0, 0, 0, 255}, {255, 255, 255, 180}, false, false, false, "a dimmed screen"},
      {{0, 0, 0, 255}, {255, 255, 255, 255}, false, false, false, "opaque, copied"},
      {{90, 200, 30, 140}, {255, 255, 255, 255}, false, false, false, "translucent"},
      {{90, 200, 30, 140}, {200, 100, 50, 210}, false, false, false, "tinted and faded"},
      {{90, 200, 30, 140}, {255, 255, 255, 200}, true, false, false, "additive"},
      {{0, 0, 0, 255}, {255, 255, 255, 180}, false, true, true, "mirrored and clipped"},
  };
  for (const Case& c : cases) {
    auto small = picture(8, 8, [&](int, int) { return c.shade; });
    auto full = picture(200, 100, [&](int, int) { return c.shade; });
    // Renders one complete frame on a renderer of its own and returns that renderer, so its pixels
    // can still be read. The two shades thus meet exactly the same backdrop, clip and blend mode.
    auto frameOf = [&](eng::Texture2D* shade, float sx, float sy, uint64_t* copies) {
      auto r = SDLRenderer::createOffscreen(640, 1136, kDesign);
      // Counting starts before the backdrop is drawn, so that one-to-one draw must make no copy
      // either.
      const uint64_t before = r->scaledCopies().made();
      r->beginFrame(kClear);
      draw(*r, backdrop.get(), 40, 250, 1, 1);
      if (c.clipped) r->pushClipRect(eng::Rect(90, 280, 150, 60), false);
      r->setAdditiveBlending(c.additive);
      // A mirrored shade grows leftwards from 300 and so covers the same 100 to 300 as the others.
      const float x = sx < 0 ? 300 : 100;
      const eng::Size size(shade->getPixelsWide(), shade->getPixelsHigh());
      r->drawTexturedQuad(shade, eng::Rect(eng::Vec2::ZERO, size), false, eng::AffineTransform{sx, 0, 0, sy, x, 300},
                          size, c.tint, false, false);
      r->setAdditiveBlending(false);
      if (c.clipped) r->popClip();
      r->endFrame();
      if (copies) *copies = r->scaledCopies().made() - before;
      return r;
    };
    uint64_t copies = 0;
    // 8 texels times 25 and 12.5 give the 200 x 100 of the full-size shade. That one is never
    // mirrored, which makes no difference in a single colour.
    auto stretched = frameOf(small.get(), c.mirrored ? -25 : 25, 12.5f, &copies);
    auto drawn = frameOf(full.get(), 1, 1, nullptr);
    EXPECT_EQ(copies, 0u) << c.what;
    int differ = 0;
    // Covers the shade's place, 100 to 300 across and 300 to 400 up, with 20 pixels around it, so
    // an edge spilling over is caught as well.
    for (int y = 1136 - 420; y < 1136 - 280; ++y)
      for (int x = 80; x < 320; ++x) {
        const Color4B a = stretched->pixelAt(x, y), b = drawn->pixelAt(x, y);
        // Compares exactly instead of with near, so a rounding difference of one in any channel
        // counts.
        if (a.r != b.r || a.g != b.g || a.b != b.b || a.a != b.a) ++differ;
      }
    EXPECT_EQ(differ, 0) << c.what;
  }
}

TEST(RendererTest, ATranslucentFillGivesThePixelsOfSDLsOwnBlendedFill) {
  // A backdrop of every sort of pixel, its alpha too (over a translucent
  // clear), then fills at fractional places, one thinner than a pixel, one
  // clipped; SDL's software renderer fills a copy of the backdrop alike.
  auto backdrop = picture(320, 240, [](int x, int y) {
    // Alpha here goes from 45 to 255, and with the translucent clear below it the blend's effect
    // on the target's alpha is tested too.
    return Color4B(uint8_t(x * 7), uint8_t(y * 5), uint8_t(x + y), uint8_t(255 - (x * y) % 211));
  });
  const Color4B clear{10, 80, 10, 100};
  struct Case { float x, y, w, h; Color4B colour; bool clipped; const char* what; };
  const Case cases[] = {
      {60.6f, 300.3f, 200.7f, 50.2f, {0, 0, 0, 180}, false, "a dimmed part"},
      {45.2f, 260.9f, 0.4f, 120.5f, {255, 40, 90, 1}, false, "thinner than a pixel, all but clear"},
      {100, 280, 180, 100, {30, 250, 140, 254}, true, "clipped, all but opaque"},
  };
  for (const Case& c : cases) {
    auto frame = [&](bool filled) {
      auto r = SDLRenderer::createOffscreen(640, 1136, kDesign);
      r->beginFrame(clear);
      draw(*r, backdrop.get(), 40, 250, 1, 1);
      if (c.clipped) r->pushClipRect(eng::Rect(150, 310, 100, 30), false);
      if (filled) r->fillRect(eng::AffineTransform{1, 0, 0, 1, c.x, c.y}, eng::Size(c.w, c.h), c.colour);
      if (c.clipped) r->popClip();
      r->endFrame();
      return r;
    };
    // The frame without the fill serves twice: as the pixels SDL's reference starts from, and as
    // the base for telling whether the fill changed anything.
    auto before = frame(false);
    auto filled = frame(true);
    // Design heights 240 to 500 with a margin around all three fills. Only this part of the
    // reference surface is filled in, so only this part may be compared.
    const SDL_Rect area{30, 1136 - 500, 340, 260};
    SDL_Surface* ref = SDL_CreateRGBSurfaceWithFormat(0, 640, 1136, 32, SDL_PIXELFORMAT_ARGB8888);
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) {
        const Color4B p = before->pixelAt(x, y);
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(ref->pixels) + y * ref->pitch)[x] =
            (uint32_t(p.a) << 24) | (uint32_t(p.r) << 16) | (uint32_t(p.g) << 8) | p.b;
      }
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(ref);
    // The same clip as above turned over: its top is at design height 310 + 30 = 340, which is row
    // 1136 - 340.
    const SDL_Rect clip{150, 1136 - 340, 100, 30};
    if (c.clipped) SDL_RenderSetClipRect(sdl, &clip);
    SDL_SetRenderDrawBlendMode(sdl, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(sdl, c.colour.r, c.colour.g, c.colour.b, c.colour.a);
    // SDL places a rectangle by its top edge, so the height is subtracted as well: for the clipped
    // case 1136 - 280 - 100 = 756.
    const SDL_FRect rect{c.x, 1136 - c.y - c.h, c.w, c.h};
    SDL_RenderFillRectF(sdl, &rect);
    // SDL may queue its drawing; without the flush the surface could be read before the fill has
    // reached it.
    SDL_RenderFlush(sdl);
    int differ = 0, changed = 0;
    for (int y = area.y; y < area.y + area.h; ++y)
      for (int x = area.x; x < area.x + area.w; ++x) {
        const auto* refRow = static_cast<const uint8_t*>(ref->pixels) + y * ref->pitch;
        const uint32_t want = reinterpret_cast<const uint32_t*>(refRow)[x];
        const Color4B got = filled->pixelAt(x, y), was = before->pixelAt(x, y);
        const uint32_t have = (uint32_t(got.a) << 24) | (uint32_t(got.r) << 16) | (uint32_t(got.g) << 8) | got.b;
        if (have != want) ++differ;
        // Without this count two fills that both drew nothing would agree and pass.
        if (got.r != was.r || got.g != was.g || got.b != was.b || got.a != was.a) ++changed;
      }
    // The renderer draws into the surface, so it has to go first.
    SDL_DestroyRenderer(sdl);
    SDL_FreeSurface(ref);
    EXPECT_EQ(differ, 0) << c.what;
    EXPECT_GT(changed, 0) << c.what << ": the fill was drawn";
  }
}

TEST(RendererTest, AnOpaquePictureIsCopiedAndOnlyAFullCoverSkipsTheClear) {
  auto solid = picture(640, 1136, [](int, int) { return kRed; });
  auto narrow = picture(600, 1136, [](int, int) { return kRed; });
  // One clear texel in an otherwise red picture is enough to make the whole texture count as not
  // opaque.
  auto holed = picture(640, 1136, [](int x, int y) { return x == 5 && y == 5 ? Color4B(0, 0, 0, 0) : kRed; });
  EXPECT_TRUE(solid->isOpaque());
  EXPECT_FALSE(holed->isOpaque()) << "one clear texel";
  // Drawn first over the whole design: where the first picture leaves
  // anything uncovered or shows through, the clear must still be there.
  struct Probe { int px, py; Color4B want; };
  struct Frame { int outW, outH; eng::Texture2D* first; uint8_t alpha; std::vector<Probe> probes; const char* what; };
  // The last case shows that an opaque texture is not sufficient: drawn at alpha 128 it must still
  // mix with a fresh clear, 80 * 0.498 giving about 40 for green.
  const Frame frames[] = {
      {640, 1136, solid.get(), 255, {{320, 568, kRed}}, "the design covered"},
      {640, 1136, narrow.get(), 255, {{620, 568, kClear}, {320, 568, kRed}}, "a strip left uncovered"},
      {640, 1136, holed.get(), 255, {{5, 5, kClear}, {320, 568, kRed}}, "a hole shows the clear colour"},
      {640, 1136, solid.get(), 128, {{320, 568, Color4B(132, 40, 5, 255)}}, "a faded picture mixes with it"},
  };
  for (const Frame& f : frames) {
    auto r = SDLRenderer::createOffscreen(f.outW, f.outH, kDesign);
    for (int i = 0; i < 2; ++i) {  // the second frame starts over the first one's pixels
      // If the clear were wrongly skipped for the faded picture, the second frame would mix red
      // with the first frame's 133 and give about 194 instead of 132.
      r->beginFrame(kClear);
      draw(*r, f.first, 0, 0, 1, 1, f.alpha);
      r->endFrame();
    }
    for (const Probe& p : f.probes) {
      const Color4B got = r->pixelAt(p.px, p.py);
      EXPECT_TRUE(near(got, p.want, 4)) << f.what << ": " << int(got.r) << "," << int(got.g) << "," << int(got.b);
    }
  }
}

// A scene drawn straight to a renderer: a backdrop, a translucent picture,
// a stretched one, one turned, a fill, additive glow and a clip with a hole.
struct Scene {
  // Each field is what one of the repaint cases changes; everything else in the scene is fixed, so
  // two draws with equal values are the same frame.
  float x = 100, y = 200, turn = 0, clipX = 300;
  Color4B fill{20, 30, 200, 255};
  bool glow = true;
};

void drawScene(SDLRenderer& r, const Scene& sc, eng::Texture2D* back, eng::Texture2D* faint, eng::Texture2D* mark) {
  using eng::AffineTransform;
  r.beginFrame(kClear);
  draw(r, back, 0, 600, 1, 1);
  draw(r, faint, sc.x, sc.y, 3, 2);
  const float c = std::cos(sc.turn), s = std::sin(sc.turn);
  const eng::Size ms(mark->getPixelsWide(), mark->getPixelsHigh());
  // The matrix turns the picture about its own corner, which stays at 400, 400 whatever the angle.
  r.drawTexturedQuad(mark, eng::Rect(eng::Vec2::ZERO, ms), false, AffineTransform{c, -s, s, c, 400, 400}, ms,
                     Color4B(255, 255, 255, 255), false, false);
  r.fillRect(AffineTransform{1, 0, 0, 1, 50, 900}, eng::Size(120, 40), sc.fill);
  r.setAdditiveBlending(sc.glow);
  // The glow covers heights 880 to 910 and the fill starts at 900, so it blends partly with the
  // clear colour and partly with the fill. A change to either has to repaint the overlap
  // correctly.
  draw(r, faint, 60, 880, 1, 1);
  r.setAdditiveBlending(false);
  r.pushClipRect(eng::Rect(sc.clipX, 700, 200, 200), false);
  // The hole is placed relative to clipX, so moving the clip moves both of its edges and the hole
  // together.
  r.pushClipRect(eng::Rect(sc.clipX + 50, 750, 40, 40), true);
  // The picture spans 250 to 550 across and 650 to 950 up, more than the clip at either position,
  // so the visible shape is decided by the clip alone.
  draw(r, back, 250, 650, 1, 1);
  r.popClip();
  r.popClip();
  r.endFrame();
}

// Reads the whole output row by row, bars included, so equal indexes in two results are the same
// pixel.
std::vector<Color4B> allPixels(const SDLRenderer& r) {
  std::vector<Color4B> out;
  for (int y = 0; y < r.outputHeight(); ++y)
    for (int x = 0; x < r.outputWidth(); ++x) out.push_back(r.pixelAt(x, y));
  return out;
}

TEST(RendererTest, RepaintingOnlyWhatChangedGivesTheFullFramesPictureAndRepaintsLittle) {
  auto back = picture(300, 300, [](int x, int y) { return Color4B(static_cast<uint8_t>(x), static_cast<uint8_t>(y), 90, 255); });
  // Alpha rises from 0 to 116 and never reaches opaque, so whatever lies beneath must be painted
  // again before this picture is.
  auto faint = picture(30, 30, [](int x, int) { return Color4B(255, 255, 255, static_cast<uint8_t>(4 * x)); });
  auto mark = picture(60, 20, [](int x, int) { return x < 30 ? kRed : Color4B(250, 250, 0, 255); });
  struct Case {
    const char* what;
    std::function<void(Scene&)> change;
    bool small;  // repaints well under half of the frame
  };
  const Case cases[] = {
      {"nothing", [](Scene&) {}, true},
      {"a picture moved", [](Scene& s) { s.x += 7; }, true},
      {"a turned picture turned further", [](Scene& s) { s.turn += 0.3f; }, true},
      {"a fill's colour", [](Scene& s) { s.fill = Color4B(200, 0, 0, 128); }, true},
      {"the glow switched off", [](Scene& s) { s.glow = false; }, true},
      {"a clip moved", [](Scene& s) { s.clipX -= 30; }, true},
  };
  // The design as it is, and shrunk between bars.
  const std::pair<int, int> outputs[] = {{640, 1136}, {700, 900}};
  // At 700 x 900 the scale is 900 / 1136, about 0.79, which puts design edges between pixels and
  // leaves bars of about 96 columns at each side.
  for (const auto& [outW, outH] : outputs)
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SCOPED_TRACE(outW);
    auto partial = SDLRenderer::createOffscreen(outW, outH, kDesign);
    auto whole = SDLRenderer::createOffscreen(outW, outH, kDesign);
    partial->setRedrawOnlyChanges(true);
    Scene sc;
    // The first frame gives the renderer something to compare with; the damage checked below
    // belongs to the second.
    drawScene(*partial, sc, back.get(), faint.get(), mark.get());
    c.change(sc);
    drawScene(*partial, sc, back.get(), faint.get(), mark.get());
    // This renderer sees only the changed scene and has no earlier frame to keep pixels from, so
    // its picture is the reference.
    drawScene(*whole, sc, back.get(), faint.get(), mark.get());
    const SDL_Rect d = partial->lastDamage();
    if (c.small) {
      // The damage is one rectangle and has to take in both the old and the new place. For the
      // moved picture, 90 wide and shifted by 7, that is about 97 x 60 units, far below half the
      // frame.
      EXPECT_LT(d.w * d.h, outW * outH / 2) << "repainted " << d.w << "x" << d.h;
    }
    const auto got = allPixels(*partial), want = allPixels(*whole);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < got.size(); ++i) differing += !(got[i] == want[i]);
    EXPECT_EQ(differing, 0u);
  }
  // A new clear colour and a renderer told to forget its picture repaint it all.
  auto r = SDLRenderer::createOffscreen(640, 1136, kDesign);
  r->setRedrawOnlyChanges(true);
  Scene sc;
  drawScene(*r, sc, back.get(), faint.get(), mark.get());
  // The scene is the same both times, which above counts as a small repaint, so full damage here
  // comes from forgetting the frame.
  r->forgetLastFrame();
  drawScene(*r, sc, back.get(), faint.get(), mark.get());
  EXPECT_EQ(r->lastDamage().w * r->lastDamage().h, 640 * 1136);
}

}  // namespace

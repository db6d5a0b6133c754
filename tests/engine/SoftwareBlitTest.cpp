/*
 * Checks blitPixels against expected colours, first with fixed cases and a tolerance of one per
 * channel, then exactly against a scalar model. The fixed cases cover copying, blending, adding
 * and tinting, and also watch the pixels around the run. The second test mixes alphas and run
 * lengths, and computes the expected row from the frame's old pixels before the blit overwrites
 * them.
 */
#include "engine/render/SoftwareBlit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <random>
#include <vector>

namespace {

// Owns one surface filled with a single colour and frees it when it goes out of scope. Rows are
// reached through the pitch, which may be larger than width times four.
struct Argb {
  SDL_Surface* s;
  Argb(int w, int h, uint32_t fill) : s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)) {
    SDL_FillRect(s, nullptr, fill);
  }
  ~Argb() { SDL_FreeSurface(s); }
  uint32_t at(int x, int y) const { return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x]; }
};

// Compares channel by channel, so a difference of one in blue cannot borrow from green.
bool near(uint32_t a, uint32_t b, int tol = 1) {
  for (int shift : {0, 8, 16, 24}) {
    if (std::abs(static_cast<int>((a >> shift) & 0xff) - static_cast<int>((b >> shift) & 0xff)) > tol) return false;
  }
  return true;
}

TEST(SoftwareBlit, CopiesBlendsAndAddsEveryPixelOfARun) {
  struct Case {
    uint32_t picture, frame;
    eng::Color4B tint;
    eng::BlitMode mode;
    uint32_t want;
    const char* what;
  };
  const eng::Color4B white{255, 255, 255, 255};
  // Worked example: 0x80ff0000 over 0xff0000ff has alpha 128, leaving 127 for the frame, so red
  // becomes 0x80 and blue 0x7f. For Add at that alpha, 0x40 * 128 / 255 is 0x20, plus 0x10 gives
  // 0x30.
  const Case cases[] = {
      {0xff102030, 0xff808080, white, eng::BlitMode::Copy, 0xff102030, "copied"},
      {0x80ff0000, 0xff0000ff, white, eng::BlitMode::Blend, 0xff80007f, "half over an opaque frame"},
      {0x80ff0000, 0x00000000, white, eng::BlitMode::Blend, 0x80800000, "half over an empty frame"},
      {0xffff0000, 0xff0000ff, {255, 255, 255, 128}, eng::BlitMode::Blend, 0xff80007f, "at half strength"},
      {0x00ffffff, 0xff123456, white, eng::BlitMode::Blend, 0xff123456, "a clear pixel leaves the frame"},
      {0xffffffff, 0xff000000, {255, 0, 128, 255}, eng::BlitMode::Blend, 0xffff0080, "tinted"},
      {0xff808080, 0xffa0a0a0, white, eng::BlitMode::Add, 0xffffffff, "light adds up to white"},
      {0x80404040, 0xff101010, white, eng::BlitMode::Add, 0xff303030, "light at its alpha"},
  };
  // Runs long enough for the four-at-a-time path and its remainder.
  for (int width : {1, 4, 7, 13}) {
    for (const Case& c : cases) {
      // The frame is larger than the run on every side, so a write past either end or into the row
      // above shows up.
      Argb picture(width, 2, c.picture), frame(width + 4, 4, c.frame);
      eng::blitPixels(frame.s, 2, 1, picture.s, 0, 1, width, 1, c.tint, c.mode);
      for (int x = 0; x < width; ++x) {
        EXPECT_TRUE(near(frame.at(x + 2, 1), c.want)) << c.what << " width " << width << " x " << x << ": "
                                                       << std::hex << frame.at(x + 2, 1);
      }
      EXPECT_EQ(frame.at(1, 1), c.frame) << c.what << ": left of the run";
      EXPECT_EQ(frame.at(width + 2, 1), c.frame) << c.what << ": right of the run";
      EXPECT_EQ(frame.at(3 < width + 2 ? 3 : 2, 0), c.frame) << c.what << ": the row above";
    }
  }
}

// What a blend gives, pixel for pixel: runs of four work in 16-bit lanes
// (the picture's alpha lane read as full), the last n % 4 pixels one by one.
uint32_t div255(uint32_t x) { return (x + 1 + (x >> 8)) >> 8; }
// div255 gives x / 255 rounded down for every x up to 255 * 255, the largest sum formed here. With
// the alpha lane read as 255, the result is a + da * ia / 255, the same as in singleBlend.
uint32_t laneBlend(uint32_t sv, uint32_t dv, uint32_t strength) {
  const uint32_t a = div255((sv >> 24) * strength), ia = 255 - a;
  uint32_t out = 0;
  for (int shift : {0, 8, 16, 24}) {
    const uint32_t sc = shift == 24 ? 255 : (sv >> shift) & 0xff;
    out |= div255(sc * a + ((dv >> shift) & 0xff) * ia) << shift;
  }
  return out;
}
uint32_t singleBlend(uint32_t sv, uint32_t dv, uint32_t strength) {
  uint32_t a = sv >> 24;
  if (strength != 255) a = div255(a * strength);
  // The two early returns are shortcuts, not different results: the full formula gives the same
  // pixels at 0 and 255.
  if (a == 0) return dv;
  if (a == 255) return sv | 0xff000000u;
  const uint32_t ia = 255 - a;
  uint32_t out = (a + div255((dv >> 24) * ia)) << 24;
  for (int shift : {0, 8, 16}) out |= div255(((sv >> shift) & 0xff) * a + ((dv >> shift) & 0xff) * ia) << shift;
  return out;
}

TEST(SoftwareBlit, EveryRunLengthBlendsToTheSamePixels) {
  // Pictures as they come: clear, covered and part-covered pixels mixed,
  // runs of them of every length, at full and at part strength.
  std::mt19937 rng(7);
  const uint32_t alphas[] = {0, 0, 255, 255, 90, 1, 254, 128};
  for (int width = 1; width <= 41; ++width) {
    for (uint8_t strength : {255, 200, 0}) {
      Argb picture(width, 1, 0), frame(width, 1, 0);
      auto* sp = static_cast<uint32_t*>(picture.s->pixels);
      auto* fp = static_cast<uint32_t*>(frame.s->pixels);
      // Long stretches of one alpha, as pictures have, then any.
      const bool stretches = width % 2 == 0;
      for (int x = 0; x < width; ++x) {
        // Even widths take x 0 to 17 clear, 18 to 35 covered and the rest at 90, so whole groups
        // of four share one alpha; odd widths mix them.
        const uint32_t alpha = stretches ? alphas[(x / 9) % 8] : alphas[rng() % 8];
        sp[x] = (alpha << 24) | (rng() & 0xffffffu);
        fp[x] = static_cast<uint32_t>(rng());
      }
      std::vector<uint32_t> want(fp, fp + width);
      // Width 7 gives four lane pixels and three single ones.
      const int lanes = width - width % 4;
      for (int x = 0; x < width; ++x)
        want[x] = x < lanes ? laneBlend(sp[x], fp[x], strength) : singleBlend(sp[x], fp[x], strength);
      eng::blitPixels(frame.s, 0, 0, picture.s, 0, 0, width, 1, {255, 255, 255, strength}, eng::BlitMode::Blend);
      for (int x = 0; x < width; ++x)
        ASSERT_EQ(fp[x], want[x]) << "width " << width << " strength " << int(strength) << " x " << x;
    }
  }
}

}  // namespace

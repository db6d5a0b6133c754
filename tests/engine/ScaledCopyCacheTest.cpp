/*
 * Checks a cache that hands out stretched, mirrored or cropped copies of an SDL surface. Each test
 * paints a small three-coloured picture and asks for copies of it. The first test reads pixels of
 * the results, while the second watches the made() and bytes() counters. Its requests build on
 * each other, because every call also changes which copy is the least recent.
 */
#include "engine/render/ScaledCopyCache.h"

#include <gtest/gtest.h>

namespace {

uint32_t at(SDL_Surface* s, int x, int y) {
  return reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x];
}

struct Picture {
  // 8 x 8: the left half 0xffff0000, the right 0xff00ff00, the top row 0xff0000ff.
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  Picture() {
    for (int y = 0; y < 8; ++y)
      for (int x = 0; x < 8; ++x)
        reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch)[x] =
            y == 0 ? 0xff0000ffu : x < 4 ? 0xffff0000u : 0xff00ff00u;
  }
  ~Picture() { SDL_FreeSurface(s); }
};

TEST(ScaledCopyCache, StretchesAndMirrorsTexelForTexel) {
  Picture p;
  eng::ScaledCopyCache cache(1 << 20);
  const SDL_Rect all{0, 0, 8, 8};
  SDL_Surface* twice = cache.copyOf(1, p.s, all, 16, 16, SDL_FLIP_NONE);
  ASSERT_NE(twice, nullptr);
  // Doubling maps target x 2 to source column 1 (red), x 13 to column 6 (green) and y 5 to row 2.
  EXPECT_EQ(at(twice, 2, 5), 0xffff0000u);
  EXPECT_EQ(at(twice, 13, 5), 0xff00ff00u);
  EXPECT_EQ(at(twice, 13, 1), 0xff0000ffu) << "the top row, twice as high";
  EXPECT_EQ(at(twice, 13, 2), 0xff00ff00u);
  SDL_Surface* mirrored = cache.copyOf(1, p.s, all, 16, 16, static_cast<SDL_RendererFlip>(SDL_FLIP_HORIZONTAL | SDL_FLIP_VERTICAL));
  ASSERT_NE(mirrored, nullptr);
  // Mirrored both ways, x 2 reads target column 13 of the plain copy, hence green, and y 15 reads
  // row 0.
  EXPECT_EQ(at(mirrored, 2, 5), 0xff00ff00u);
  EXPECT_EQ(at(mirrored, 13, 5), 0xffff0000u);
  EXPECT_EQ(at(mirrored, 2, 15), 0xff0000ffu) << "the top row at the bottom";
  SDL_Surface* part = cache.copyOf(1, p.s, SDL_Rect{4, 4, 4, 4}, 2, 2, SDL_FLIP_NONE);
  ASSERT_NE(part, nullptr);
  EXPECT_EQ(at(part, 0, 0), 0xff00ff00u) << "only the part asked for";
}

TEST(ScaledCopyCache, KeepsCopiesByPictureAndSizeWithinItsBudget) {
  Picture p;
  const SDL_Rect all{0, 0, 8, 8};
  // Room for two 16 x 16 copies (1 KB each).
  eng::ScaledCopyCache cache(2048);
  SDL_Surface* a = cache.copyOf(1, p.s, all, 16, 16, SDL_FLIP_NONE);
  ASSERT_NE(a, nullptr);
  // The same pointer and an unchanged made() show that nothing was drawn again.
  EXPECT_EQ(cache.copyOf(1, p.s, all, 16, 16, SDL_FLIP_NONE), a);
  EXPECT_EQ(cache.made(), 1u);
  // Another picture, another mirroring and another part are other copies.
  cache.copyOf(2, p.s, all, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 2u);
  EXPECT_EQ(cache.bytes(), 2048u);
  cache.copyOf(1, p.s, all, 16, 16, SDL_FLIP_NONE);  // the first, drawn again
  cache.copyOf(1, p.s, all, 16, 16, SDL_FLIP_HORIZONTAL);  // pushes out picture 2
  EXPECT_EQ(cache.made(), 3u);
  EXPECT_LE(cache.bytes(), 2048u);
  cache.copyOf(1, p.s, all, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 3u) << "the copy drawn most recently stayed";
  cache.copyOf(2, p.s, all, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 4u) << "the least recent one went";
  // Same picture number and output size as before, but another source rectangle, so it counts as a
  // new copy.
  cache.copyOf(1, p.s, SDL_Rect{0, 0, 4, 4}, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 5u);
  // A copy larger than the budget is still made for the drawing at hand.
  EXPECT_NE(cache.copyOf(3, p.s, all, 64, 64, SDL_FLIP_NONE), nullptr);
  // 16384 bytes is this copy alone: the smaller ones were all dropped.
  EXPECT_EQ(cache.bytes(), 64u * 64u * 4u);
}

}  // namespace

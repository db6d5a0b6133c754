#include "engine/render/ScaledCopyCache.h"

#include <gtest/gtest.h>

namespace {

struct SoftwareTarget {
  SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, 8, 8, 32, SDL_PIXELFORMAT_ARGB8888);
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    SDL_FreeSurface(picture);
  }
};

TEST(ScaledCopyCache, KeepsCopiesByPictureAndSizeWithinItsBudget) {
  SoftwareTarget t;
  ASSERT_TRUE(t.renderer);
  const SDL_Rect all{0, 0, 8, 8};
  // Room for two 16 x 16 copies (1 KB each).
  eng::ScaledCopyCache cache(2048);
  SDL_Texture* a = cache.copyOf(t.renderer, 1, t.picture, all, 16, 16, SDL_FLIP_NONE);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(cache.copyOf(t.renderer, 1, t.picture, all, 16, 16, SDL_FLIP_NONE), a);
  EXPECT_EQ(cache.made(), 1u);
  // Another picture, another mirroring and another part are other copies.
  cache.copyOf(t.renderer, 2, t.picture, all, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 2u);
  EXPECT_EQ(cache.bytes(), 2048u);
  cache.copyOf(t.renderer, 1, t.picture, all, 16, 16, SDL_FLIP_NONE);  // the first, drawn again
  cache.copyOf(t.renderer, 1, t.picture, all, 16, 16, SDL_FLIP_HORIZONTAL);  // pushes out picture 2
  EXPECT_EQ(cache.made(), 3u);
  EXPECT_LE(cache.bytes(), 2048u);
  cache.copyOf(t.renderer, 1, t.picture, all, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 3u) << "the copy drawn most recently stayed";
  cache.copyOf(t.renderer, 2, t.picture, all, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 4u) << "the least recent one went";
  cache.copyOf(t.renderer, 1, t.picture, SDL_Rect{0, 0, 4, 4}, 16, 16, SDL_FLIP_NONE);
  EXPECT_EQ(cache.made(), 5u);
  // A copy larger than the budget is still made for the drawing at hand.
  EXPECT_NE(cache.copyOf(t.renderer, 3, t.picture, all, 64, 64, SDL_FLIP_NONE), nullptr);
  EXPECT_EQ(cache.bytes(), 64u * 64u * 4u);
}

}  // namespace

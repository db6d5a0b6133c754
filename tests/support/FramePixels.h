#pragma once

// The pixels of a drawn picture, row by row, and how many of them two
// pictures disagree on: for the tests that compare a frame repainted in
// part with the same frame drawn whole.

#include <SDL.h>

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/SDLRenderer.h"

namespace support {

// A 32-bit surface's pixels without the rows' padding.
inline std::vector<uint32_t> surfacePixels(const SDL_Surface* s) {
  std::vector<uint32_t> out(static_cast<std::size_t>(s->w) * s->h);
  for (int y = 0; y < s->h; ++y)
    std::memcpy(&out[static_cast<std::size_t>(y) * s->w], static_cast<const uint8_t*>(s->pixels) + y * s->pitch,
                static_cast<std::size_t>(s->w) * 4);
  return out;
}

// The software renderer's last frame.
inline std::vector<uint32_t> framePixels(const eng::SDLRenderer& r) {
  SDL_Surface* s = r.captureSurface();
  if (!s) return {};
  std::vector<uint32_t> out = surfacePixels(s);
  SDL_FreeSurface(s);
  return out;
}

// Pixels that differ; every pixel when the sizes differ.
inline std::size_t differingPixels(const std::vector<uint32_t>& a, const std::vector<uint32_t>& b) {
  if (a.size() != b.size()) return a.size() > b.size() ? a.size() : b.size();
  std::size_t n = 0;
  for (std::size_t i = 0; i < a.size(); ++i) n += a[i] != b[i];
  return n;
}

}  // namespace support

/*
 * Looks a stretched picture up by its key and, on a miss, makes it, mirrors it and stores it
 * before handing it out. The list owns the surfaces in order of use, while the map holds iterators
 * into that list, so both must change together. The byte total follows the list and drives
 * eviction from its back.
 */
#include "engine/render/ScaledCopyCache.h"

#include <algorithm>
#include <functional>

namespace eng {

namespace {

void mirror(SDL_Surface* s, SDL_RendererFlip flip) {
  auto* rows = static_cast<uint8_t*>(s->pixels);
  if (flip & SDL_FLIP_HORIZONTAL) {
    for (int y = 0; y < s->h; ++y) {
      auto* px = reinterpret_cast<uint32_t*>(rows + static_cast<std::size_t>(y) * s->pitch);
      std::reverse(px, px + s->w);
    }
  }
  if (flip & SDL_FLIP_VERTICAL) {
    // Stops at half the height, so with 5 rows 0 swaps with 4, 1 with 3, and row 2 stays.
    for (int y = 0; y < s->h / 2; ++y) {
      std::swap_ranges(rows + static_cast<std::size_t>(y) * s->pitch,
                       rows + static_cast<std::size_t>(y) * s->pitch + static_cast<std::size_t>(s->w) * 4,
                       rows + static_cast<std::size_t>(s->h - 1 - y) * s->pitch);
    }
  }
}

}  // namespace

std::size_t ScaledCopyCache::KeyHash::operator()(const Key& k) const {
  std::size_t h = std::hash<uint64_t>()(k.serial);
  for (int v : {k.sx, k.sy, k.sw, k.sh, k.w, k.h, k.flip}) h = h * 1000003u ^ static_cast<std::size_t>(v);
  return h;
}

SDL_Surface* ScaledCopyCache::copyOf(uint64_t serial, SDL_Surface* surface, const SDL_Rect& src, int w, int h,
                                     SDL_RendererFlip flip) {
  // The surface pointer is not part of the key: a hit never looks at `surface`, so changed pixels
  // need a new serial.
  const Key key{serial, src.x, src.y, src.w, src.h, w, h, static_cast<int>(flip)};
  auto found = _byKey.find(key);
  if (found != _byKey.end()) {
    // Splicing relinks the node without invalidating the iterator the map holds.
    _recent.splice(_recent.begin(), _recent, found->second);
    return found->second->pixels;
  }
  SDL_Surface* copy = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!copy) return nullptr;
  // Nearest-texel stretching without blending: what the software renderer's
  // own stretching blit picks, texel for texel.
  SDL_BlendMode mode = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(surface, &mode);
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
  SDL_Rect from = src;
  SDL_Rect to{0, 0, w, h};
  const bool stretched = SDL_BlitScaled(surface, &from, copy, &to) == 0;
  // Restored before the result is checked, so a failed stretch also leaves the caller's surface as
  // it was.
  SDL_SetSurfaceBlendMode(surface, mode);
  if (!stretched) {
    SDL_FreeSurface(copy);
    return nullptr;
  }
  mirror(copy, flip);
  ++_made;
  const std::size_t bytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4;
  _recent.push_front({key, copy, bytes});
  _byKey.emplace(key, _recent.begin());
  _bytes += bytes;
  // The newest copy stays even past the budget: it is about to be drawn.
  while (_bytes > _budget && _recent.size() > 1) {
    const Copy& old = _recent.back();
    _bytes -= old.bytes;
    SDL_FreeSurface(old.pixels);
    // `old` refers into the list node, so its key must be used before pop_back destroys it.
    _byKey.erase(old.key);
    _recent.pop_back();
  }
  return copy;
}

// Frees every surface handed out so far; the `_made` count carries on.
void ScaledCopyCache::clear() {
  for (const Copy& c : _recent) SDL_FreeSurface(c.pixels);
  _recent.clear();
  _byKey.clear();
  _bytes = 0;
}

}  // namespace eng

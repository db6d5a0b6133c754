#pragma once

#include <cstddef>
#include <cstdint>
#include <list>
#include <unordered_map>

#include <SDL.h>

namespace eng {

// For the software renderer: copies of parts of pictures stretched (and
// mirrored) to the pixel size they are drawn at.  Drawing such a copy is a
// plain one-to-one blit, several times faster than blending while
// stretching, and a size drawn again (a figure at rest, a badge) costs no
// stretching at all.  The least recently drawn copies go once the copies
// pass a byte budget.
class ScaledCopyCache {
 public:
  explicit ScaledCopyCache(std::size_t byteBudget) : _budget(byteBudget) {}
  ~ScaledCopyCache() { clear(); }
  ScaledCopyCache(const ScaledCopyCache&) = delete;
  ScaledCopyCache& operator=(const ScaledCopyCache&) = delete;

  // The part `src` of `surface` (an ARGB picture, `serial` naming it for
  // good) stretched to w x h and mirrored by `flip`, as an ARGB picture;
  // null when it cannot be made.  It stays valid until the next call.
  SDL_Surface* copyOf(uint64_t serial, SDL_Surface* surface, const SDL_Rect& src, int w, int h, SDL_RendererFlip flip);
  void clear();
  std::size_t bytes() const { return _bytes; }
  // Copies made so far (for tests).
  uint64_t made() const { return _made; }

 private:
  struct Key {
    uint64_t serial;
    int sx, sy, sw, sh, w, h, flip;
    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& k) const;
  };
  struct Copy {
    Key key;
    SDL_Surface* pixels;
    std::size_t bytes;
  };
  std::size_t _budget;
  std::size_t _bytes = 0;
  uint64_t _made = 0;
  std::list<Copy> _recent;  // most recently drawn first
  std::unordered_map<Key, std::list<Copy>::iterator, KeyHash> _byKey;
};

}  // namespace eng

#pragma once

#include <cstddef>

// What the home hub, the first screen of a returning player, draws from
// nothing when no art ships: its stand-in pictures, its font faces (and the
// faces of the screens it opens that cost the most on a first open) and the
// glyphs of the words it shows whoever plays.
// Drawing those on its first open costs several frames, so the loading
// screen readies them a few at a time in frames it spends waiting for its
// sheets; whatever is not ready by then is still made when first drawn.
class FirstScreenArt {
 public:
  // Readies up to `count` more items; true once every item is ready.
  bool prepareSome(std::size_t count);
  // Readies what is left.
  void prepareAll();
  bool done() const;

 private:
  std::size_t _next = 0;
};

#pragma once

#include <SDL.h>

#include "engine/base/Geometry.h"

namespace eng {

enum class BlitMode { Copy, Blend, Add };

// The software renderer's one-to-one drawing of a picture into the frame,
// both ARGB: the w x h pixels of `src` from (sx, sy) onto `dst` at (dx, dy),
// tinted by `tint` (its alpha the strength).  Copy replaces the pixels (for
// opaque pictures at full strength), Blend lays the picture over them by
// its alpha, Add adds its light.  The rectangles must lie inside both
// pictures; nothing is clipped here.
void blitPixels(SDL_Surface* dst, int dx, int dy, const SDL_Surface* src, int sx, int sy, int w, int h,
                const Color4B& tint, BlitMode mode);

}  // namespace eng

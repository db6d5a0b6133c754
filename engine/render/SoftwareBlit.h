#pragma once

#include <SDL.h>

#include <cstdint>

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

// What blitPixels draws from a picture whose every pixel is `pixel`, over
// the w x h pixels of `dst` at (dx, dy); no such picture need exist.
void blitUniform(SDL_Surface* dst, int dx, int dy, uint32_t pixel, int w, int h, const Color4B& tint,
                 BlitMode mode);

// A fill of `colour` laid by its alpha over the pixels of `area` (inside
// `dst`), as SDL's software renderer blends a fill: each channel becomes
// d (255 - a) / 255 + c a / 255 and the alpha d (255 - a) / 255 + a, each
// product rounded down, so the pixels are those SDL gives, several times
// faster.
void blendFill(SDL_Surface* dst, const SDL_Rect& area, const Color4B& colour);

// Where each frame pixel's centre falls in a picture, for an affine map:
// texel coordinates u (across) and v (down) in 32.32 fixed point, those of
// pixel (x, y) being u00 + x ux + y uy and v00 + x vx + y vy exactly.
struct TexelMap {
  int64_t u00 = 0, ux = 0, uy = 0;
  int64_t v00 = 0, vx = 0, vy = 0;
  // From the map of a pixel's top-left corner (x, y) to texels: u = u0 + x
  // ux + y uy, v likewise.
  static TexelMap fromPixelCentres(double ux, double uy, double u0, double vx, double vy, double v0);
};

// A picture laid on the frame through a map (turned, stretched, mirrored):
// every pixel of `area` whose centre falls on a texel of `texels` takes that
// texel, drawn as blitPixels draws it.  A pixel's result depends on that
// pixel alone, so the frame drawn in parts equals the frame drawn whole.
// `area` must lie inside the frame and `texels` inside the picture.
void blitMapped(SDL_Surface* dst, const SDL_Rect& area, const SDL_Surface* src, const SDL_Rect& texels,
                const TexelMap& map, const Color4B& tint, BlitMode mode);

}  // namespace eng

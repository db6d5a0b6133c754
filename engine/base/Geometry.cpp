/*
 * Holds the shared geometry and colour constants and the heavier rectangle and affine map
 * operations. Rectangles are mapped through their corners, maps are chained by concat(), and
 * inverse() relies on isInvertible() to decide whether dividing by the determinant makes sense.
 */
#include "engine/base/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {

// Constexpr constructors with constant arguments make these ready before any dynamic initializer
// runs, so other files' globals may use them.
const Vec2 Vec2::ZERO{0, 0};
const Vec2 Vec2::ANCHOR_MIDDLE{0.5f, 0.5f};
const Vec2 Vec2::ANCHOR_BOTTOM_LEFT{0, 0};
const Size Size::ZERO{0, 0};
const Rect Rect::ZERO{0, 0, 0, 0};

const Color3B Color3B::WHITE{255, 255, 255};
const Color3B Color3B::BLACK{0, 0, 0};
const Color3B Color3B::RED{255, 0, 0};
const Color3B Color3B::GREEN{0, 255, 0};
const Color3B Color3B::BLUE{0, 0, 255};
const Color3B Color3B::YELLOW{255, 255, 0};
const Color3B Color3B::ORANGE{255, 127, 0};
const Color3B Color3B::GRAY{166, 166, 166};

const Color4B Color4B::WHITE{255, 255, 255, 255};
const Color4B Color4B::BLACK{0, 0, 0, 255};
const Color4B Color4B::RED{255, 0, 0, 255};
const Color4B Color4B::GREEN{0, 255, 0, 255};
const Color4B Color4B::GRAY{166, 166, 166, 255};

const AffineTransform AffineTransform::IDENTITY{};

float Vec2::length() const { return std::sqrt(x * x + y * y); }

bool Rect::intersectsRect(const Rect& r) const {
  // Strict comparisons make touching edges count: x spans 0..10 and 10..15 intersect.
  return !(getMaxX() < r.getMinX() || r.getMaxX() < getMinX() || getMaxY() < r.getMinY() ||
           r.getMaxY() < getMinY());
}

Rect AffineTransform::apply(const Rect& r) const {
  // All four corners are needed, since rotation or mirroring can make any of them the extreme. A
  // quarter turn (a=0, b=1, c=-1, d=0) takes Rect(0, 0, 4, 2) to Rect(-2, 0, 2, 4).
  const Vec2 p[4] = {apply(Vec2(r.getMinX(), r.getMinY())), apply(Vec2(r.getMaxX(), r.getMinY())),
                     apply(Vec2(r.getMinX(), r.getMaxY())), apply(Vec2(r.getMaxX(), r.getMaxY()))};
  float minX = p[0].x, maxX = p[0].x, minY = p[0].y, maxY = p[0].y;
  for (const Vec2& q : p) {
    minX = std::min(minX, q.x);
    maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y);
    maxY = std::max(maxY, q.y);
  }
  return Rect(minX, minY, maxX - minX, maxY - minY);
}

AffineTransform AffineTransform::concat(const AffineTransform& m) const {
  AffineTransform r;
  r.a = a * m.a + c * m.b;
  r.b = b * m.a + d * m.b;
  r.c = a * m.c + c * m.d;
  r.d = b * m.c + d * m.d;
  // The inner offset passes through this map's linear part: scale 2 with tx 5 around an inner tx
  // of 3 gives 2*3+5 = 11.
  r.tx = a * m.tx + c * m.ty + tx;
  r.ty = b * m.tx + d * m.ty + ty;
  return r;
}

bool AffineTransform::isInvertible() const {
  const float det = determinant();
  // The finite test rejects an infinite determinant, which would pass the size test.
  return std::isfinite(det) && std::fabs(det) > 1e-12f;
}

AffineTransform AffineTransform::inverse() const {
  if (!isInvertible()) {
    const float n = std::numeric_limits<float>::quiet_NaN();
    return AffineTransform{n, n, n, n, n, n};
  }
  const float det = determinant();
  AffineTransform r;
  r.a = d / det;
  r.b = -b / det;
  r.c = -c / det;
  r.d = a / det;
  // Undoes the offset in the inverse's own scale: for scale 2 and tx 10, det is 4 and tx becomes
  // -20/4 = -5, so 3 maps to 16 and back to 3.
  r.tx = (c * ty - d * tx) / det;
  r.ty = (b * tx - a * ty) / det;
  return r;
}

}  // namespace eng

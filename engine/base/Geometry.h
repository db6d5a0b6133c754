/*
 * Defines the small value types for points, sizes, rectangles, colours and affine maps. They own
 * nothing and copy freely; a Rect is built from a Vec2 and a Size, and an AffineTransform maps
 * points and rectangles. Comparisons are exact, with no tolerance for rounding. A NaN coordinate
 * marks a point that lies nowhere, and it flows through the arithmetic here without a special
 * case.
 */
#pragma once

#include <cstdint>

namespace eng {

// A point or an offset, starting at the origin.
struct Vec2 {
  float x = 0, y = 0;
  constexpr Vec2() = default;
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  constexpr Vec2 operator+(const Vec2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vec2 operator-(const Vec2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vec2 operator-() const { return {-x, -y}; }
  constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
  // Not guarded against zero: floating-point division then gives infinities or NaN.
  constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
  Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }
  Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }
  // A NaN coordinate makes a vector unequal even to itself, so comparing with == cannot detect
  // one.
  constexpr bool operator==(const Vec2& o) const { return x == o.x && y == o.y; }
  constexpr bool operator!=(const Vec2& o) const { return !(*this == o); }

  float length() const;
  float distance(const Vec2& o) const { return (*this - o).length(); }

  static const Vec2 ZERO;
  static const Vec2 ANCHOR_MIDDLE;
  static const Vec2 ANCHOR_BOTTOM_LEFT;
};

struct Size {
  float width = 0, height = 0;
  constexpr Size() = default;
  constexpr Size(float w, float h) : width(w), height(h) {}
  constexpr Size operator*(float s) const { return {width * s, height * s}; }
  constexpr Size operator/(float s) const { return {width / s, height / s}; }
  constexpr bool operator==(const Size& o) const { return width == o.width && height == o.height; }
  constexpr bool operator!=(const Size& o) const { return !(*this == o); }
  static const Size ZERO;
};

// Stored as origin and size; the far edges and the middle are computed on demand, so moving the
// origin moves them all.
struct Rect {
  Vec2 origin;
  Size size;
  constexpr Rect() = default;
  constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
  constexpr Rect(const Vec2& o, const Size& s) : origin(o), size(s) {}

  float getMinX() const { return origin.x; }
  // Lies below getMinX() when the width is negative; nothing here normalizes such a rectangle.
  float getMaxX() const { return origin.x + size.width; }
  float getMidX() const { return origin.x + size.width / 2; }
  float getMinY() const { return origin.y; }
  float getMaxY() const { return origin.y + size.height; }
  float getMidY() const { return origin.y + size.height / 2; }

  // Edges count as inside, so a tap on a button's border still lands.  A NaN
  // point (the answer for a collapsed node) is never inside.
  bool containsPoint(const Vec2& p) const {
    // NaN fails every comparison, which gives the result above without a separate test. A negative
    // width or height also leaves no point inside.
    return p.x >= getMinX() && p.x <= getMaxX() && p.y >= getMinY() && p.y <= getMaxY();
  }
  bool intersectsRect(const Rect& r) const;
  bool operator==(const Rect& o) const { return origin == o.origin && size == o.size; }
  static const Rect ZERO;
};

// Opaque-free colour of 0..255 channels; the default is white.
struct Color3B {
  uint8_t r = 255, g = 255, b = 255;
  constexpr Color3B() = default;
  constexpr Color3B(uint8_t r_, uint8_t g_, uint8_t b_) : r(r_), g(g_), b(b_) {}
  constexpr bool operator==(const Color3B& o) const { return r == o.r && g == o.g && b == o.b; }
  constexpr bool operator!=(const Color3B& o) const { return !(*this == o); }
  static const Color3B WHITE, BLACK, RED, GREEN, BLUE, YELLOW, ORANGE, GRAY;
};

struct Color4B {
  uint8_t r = 255, g = 255, b = 255, a = 255;
  constexpr Color4B() = default;
  constexpr Color4B(uint8_t r_, uint8_t g_, uint8_t b_, uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
  // Adds an alpha to a plain colour, for example red with 128 becomes {255, 0, 0, 128}.
  constexpr Color4B(const Color3B& c, uint8_t a_) : r(c.r), g(c.g), b(c.b), a(a_) {}
  constexpr bool operator==(const Color4B& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  constexpr bool operator!=(const Color4B& o) const { return !(*this == o); }
  static const Color4B WHITE, BLACK, RED, GREEN, GRAY;
};

// 2x3 affine map: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
  // The defaults form the identity. Brace initialization follows this order, so the x axis image
  // (a, b) comes before the y axis image (c, d).
  float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

  Vec2 apply(const Vec2& p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
  // Bounding box of the transformed rectangle.
  Rect apply(const Rect& r) const;
  // this ∘ inner: applies `inner` first, then this.
  AffineTransform concat(const AffineTransform& inner) const;
  // Signed area factor: scaling by 2 and 3 gives 6, mirroring one axis makes it negative, and a
  // zero scale gives 0, which has no inverse.
  float determinant() const { return a * d - b * c; }
  bool isInvertible() const;
  // The inverse; a singular map yields an all-NaN map so that whatever goes
  // through it lies nowhere.
  AffineTransform inverse() const;

  static const AffineTransform IDENTITY;
};

}  // namespace eng

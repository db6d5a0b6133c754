#include "engine/render/DrawList.h"

#include <algorithm>

namespace eng {

namespace {

bool empty(const SDL_Rect& r) { return r.w <= 0 || r.h <= 0; }

bool sameTransform(const AffineTransform& x, const AffineTransform& y) {
  return x.a == y.a && x.b == y.b && x.c == y.c && x.d == y.d && x.tx == y.tx && x.ty == y.ty;
}

bool sameRects(const std::vector<SDL_Rect>& x, const std::vector<SDL_Rect>& y) {
  return x.size() == y.size() && std::equal(x.begin(), x.end(), y.begin(), [](const SDL_Rect& a, const SDL_Rect& b) {
           return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
         });
}

bool overlaps(const SDL_Rect& a, const SDL_Rect& b) {
  return !empty(a) && !empty(b) && a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

bool contains(const SDL_Rect& outer, const SDL_Rect& inner) {
  return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
         inner.y + inner.h <= outer.y + outer.h;
}

}  // namespace

SDL_Rect unionOf(const SDL_Rect& a, const SDL_Rect& b) {
  if (empty(a)) return b;
  if (empty(b)) return a;
  const int x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
  const int x1 = std::max(a.x + a.w, b.x + b.w), y1 = std::max(a.y + a.h, b.y + b.h);
  return {x0, y0, x1 - x0, y1 - y0};
}

void DrawList::clear() {
  _commands.clear();
  _clips.clear();
}

int DrawList::addClip(const std::vector<SDL_Rect>& pieces) {
  _clips.push_back(pieces);
  return static_cast<int>(_clips.size()) - 1;
}

bool DrawList::sameAs(const DrawCommand& mine, const DrawList& other, const DrawCommand& theirs) const {
  const DrawCommand& a = mine;
  const DrawCommand& b = theirs;
  if (a.fill != b.fill || a.serial != b.serial || !(a.src == b.src) || a.srcRotated != b.srcRotated ||
      !sameTransform(a.world, b.world) || !(a.size == b.size) || !(a.color == b.color) || a.flipX != b.flipX ||
      a.flipY != b.flipY || a.additive != b.additive || (a.clip < 0) != (b.clip < 0))
    return false;
  return a.clip < 0 || sameRects(clip(a.clip), other.clip(b.clip));
}

namespace {

int64_t area(const SDL_Rect& r) { return empty(r) ? 0 : static_cast<int64_t>(r.w) * r.h; }

// Rectangles nearer than this are repainted as one: each rectangle walks
// the frame's drawings once more.
constexpr int64_t kApartArea = 32 * 32;
// At most this many rectangles: past it the two that waste least merge.
constexpr std::size_t kMostRects = 8;

// Adds `r` to rectangles that never overlap, merging it with those it
// overlaps (or lies close to), and those with the rest, until none overlap.
void addDisjoint(std::vector<SDL_Rect>& rects, SDL_Rect r) {
  if (empty(r)) return;
  for (bool merged = true; merged;) {
    merged = false;
    for (std::size_t i = 0; i < rects.size(); ++i) {
      const SDL_Rect u = unionOf(rects[i], r);
      if (overlaps(rects[i], r) || area(u) <= area(rects[i]) + area(r) + kApartArea) {
        r = u;
        rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(i));
        merged = true;
        break;
      }
    }
  }
  rects.push_back(r);
  while (rects.size() > kMostRects) {
    std::size_t bi = 0, bj = 1;
    int64_t best = -1;
    for (std::size_t i = 0; i < rects.size(); ++i)
      for (std::size_t j = i + 1; j < rects.size(); ++j) {
        const int64_t waste = area(unionOf(rects[i], rects[j])) - area(rects[i]) - area(rects[j]);
        if (best < 0 || waste < best) best = waste, bi = i, bj = j;
      }
    const SDL_Rect u = unionOf(rects[bi], rects[bj]);
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bj));
    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(bi));
    addDisjoint(rects, u);
  }
}

}  // namespace

std::vector<SDL_Rect> DrawList::damageSince(const DrawList& before) const {
  const std::vector<DrawCommand>& now = _commands;
  const std::vector<DrawCommand>& then = before._commands;
  const std::size_t n = now.size(), m = then.size(), shorter = std::min(n, m);
  std::size_t head = 0;
  while (head < shorter && sameAs(now[head], before, then[head])) ++head;
  std::size_t tail = 0;
  while (tail < shorter - head && sameAs(now[n - 1 - tail], before, then[m - 1 - tail])) ++tail;
  std::vector<SDL_Rect> damage;
  if (n == m) {
    // Drawings at the same places in the two lists: only the pairs that
    // differ count, for the rest draw the same pixels in the same order.
    for (std::size_t i = head; i < n - tail; ++i) {
      if (sameAs(now[i], before, then[i])) continue;
      addDisjoint(damage, now[i].bounds);
      addDisjoint(damage, then[i].bounds);
    }
  } else {
    for (std::size_t i = head; i < n - tail; ++i) addDisjoint(damage, now[i].bounds);
    for (std::size_t i = head; i < m - tail; ++i) addDisjoint(damage, then[i].bounds);
  }
  // A drawing that may land otherwise when cut is redrawn whole or not at all.
  for (bool grown = !damage.empty(); grown;) {
    grown = false;
    for (const DrawCommand& c : now) {
      if (c.exactWhenCut) continue;
      for (const SDL_Rect& d : damage) {
        if (!overlaps(c.bounds, d) || contains(d, c.bounds)) continue;
        addDisjoint(damage, c.bounds);
        grown = true;
        break;
      }
    }
  }
  return damage;
}

}  // namespace eng

#pragma once

// Touches as a finger gives them, for the screen tests: points just inside
// the corners of what shows of a node, and the small slide of a finger that
// rests on it.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/platform/Director.h"
#include "host/headless/HeadlessHost.h"

namespace support {

// Four points just inside the box's corners: lower left, lower right,
// upper left, upper right.
inline std::vector<eng::Vec2> corners(const eng::Rect& box, float inset = 4) {
  return {{box.getMinX() + inset, box.getMinY() + inset}, {box.getMaxX() - inset, box.getMinY() + inset},
          {box.getMinX() + inset, box.getMaxY() - inset}, {box.getMaxX() - inset, box.getMaxY() - inset}};
}

// From each of the box's corners a touch that slides 6 points along x
// toward its middle, in three moves, and lifts there, inside the box.
inline void slideInside(eng::headless::HeadlessHost& host, const eng::Rect& box) {
  for (const eng::Vec2& p : corners(box)) host.drag(p, {p.x + (p.x < box.getMidX() ? 6.f : -6.f), p.y}, 3);
}

// What shows on the screen of the tab of that name and tag in a row of
// tabs tagged one after another, each drawn over the right end of the one
// before: its box up to where the next tab begins, within the screen.
inline eng::Rect shownTab(const eng::headless::HeadlessHost& host, const std::string& name, int tag) {
  const auto box = [&](int t) {
    const eng::Node* n = host.find(name, t);
    if (!n) return eng::Rect{0, 0, 0, 0};
    const eng::Vec2 lo = n->convertToWorldSpace({0, 0});
    const eng::Vec2 hi = n->convertToWorldSpace({n->getContentSize().width, n->getContentSize().height});
    return eng::Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
  };
  eng::Rect tab = box(tag);
  const eng::Rect next = box(tag + 1);
  if (next.size.width > 0 && next.getMinX() > tab.getMinX())
    tab.size.width = std::min(tab.size.width, next.getMinX() - tab.getMinX());
  const float left = std::max(0.f, tab.getMinX());
  const float right = std::min(eng::Director::getInstance()->getVisibleSize().width, tab.getMaxX());
  return {left, tab.getMinY(), right - left, tab.size.height};
}

}  // namespace support

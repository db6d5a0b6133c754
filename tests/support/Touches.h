#pragma once

// Touches as a finger gives them, for the screen tests: the points of a
// button a finger may land on (its corners as well as its centre), two
// touches queued in one frame, and the small slide of a finger that rests on
// a node, all through the real dispatcher.
#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/Director.h"
#include "engine/scene/Node.h"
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

// Points just inside each corner of the node's box on the screen, `inset`
// points in on both axes (lower left, lower right, upper left, upper right),
// then its centre.
std::vector<eng::Vec2> pointsOn(const eng::Node* node, float inset = 3);
// A short label for one of those points, for a failure's trace.
const char* pointName(std::size_t index);

// Two presses and releases at `at` before the next frame (two fingers, or
// touches queued behind a slow frame), then that frame.
void tapTwiceInOneFrame(eng::headless::HeadlessHost& host, const eng::Vec2& at);

// The ways a finger presses a button, for a table of cases: a tap at each
// of pointsOn's points (0 to 4), two taps in one frame near its lower left
// corner, and a press at its centre that slides `slide` away before it lets
// go, which must not act.
constexpr std::size_t kTwiceInOneFrame = 5, kSlidOff = 6, kPressWays = 7;
const char* pressName(std::size_t way);
void press(eng::headless::HeadlessHost& host, const eng::Node* node, std::size_t way, const eng::Vec2& slide);

}  // namespace support

/*
 * Turns a node's box into screen points and sends taps or drags there through the headless host.
 * press is the common entry: it takes its points from pointsOn and lets the way's number choose
 * the gesture.
 */
#include "tests/support/Touches.h"

#include <algorithm>

namespace support {

std::vector<eng::Vec2> pointsOn(const eng::Node* node, float inset) {
  const eng::Size& s = node->getContentSize();
  const eng::Vec2 a = node->convertToWorldSpace({0, 0});
  const eng::Vec2 b = node->convertToWorldSpace({s.width, s.height});
  // Taking the smaller and larger ends keeps lower left first even on a mirrored node. A box from
  // 0,0 to 100,40 with inset 3 starts at 3,3 and 97,3.
  const float x0 = std::min(a.x, b.x) + inset, x1 = std::max(a.x, b.x) - inset;
  const float y0 = std::min(a.y, b.y) + inset, y1 = std::max(a.y, b.y) - inset;
  return {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}, {(a.x + b.x) / 2, (a.y + b.y) / 2}};
}

const char* pointName(std::size_t index) {
  static const char* const names[] = {"lower left", "lower right", "upper left", "upper right", "centre"};
  return index < std::size(names) ? names[index] : "?";
}

void tapTwiceInOneFrame(eng::headless::HeadlessHost& host, const eng::Vec2& at) {
  host.tapPoint(at);
  host.tapPoint(at);
  host.step();
}

const char* pressName(std::size_t way) {
  return way == kTwiceInOneFrame ? "twice in one frame" : way == kSlidOff ? "slid off" : pointName(way);
}

void press(eng::headless::HeadlessHost& host, const eng::Node* node, std::size_t way, const eng::Vec2& slide) {
  const std::vector<eng::Vec2> points = pointsOn(node);
  if (way == kTwiceInOneFrame) {
    tapTwiceInOneFrame(host, points[0]);
  } else if (way == kSlidOff) {
    host.drag(points[4], points[4] + slide);
  } else {
    // Ways 0 to 4 index the points directly; a number past kSlidOff throws here.
    host.tapPoint(points.at(way));
  }
}

}  // namespace support

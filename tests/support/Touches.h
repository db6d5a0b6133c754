#pragma once

// Touches as a finger gives them, for screen tests: the points of a button
// a finger may land on (its corners as well as its centre) and two touches
// queued in one frame, both through the real dispatcher.
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "host/headless/HeadlessHost.h"

namespace support {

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

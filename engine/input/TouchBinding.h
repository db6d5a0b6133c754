#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace eng {

class Node;
class EventListenerTouchOneByOne;

// What a node does with a touch it has claimed.  `began` decides whether the
// touch is claimed at all (without one: when it lands inside the node).
struct TouchHandlers {
  std::function<bool(const Vec2& world)> began;
  std::function<void(const Vec2& world)> moved;
  std::function<void(const Vec2& world, bool insideNode)> ended;
};

// Whether a world point lies inside the node's content rectangle.
bool touchInside(const Node* node, const Vec2& world);

// Gives the node a one-by-one listener at its scene-graph priority that runs
// the handlers; a swallowing one hides the touches it claims from every
// listener behind it.  The listener goes with the node.
EventListenerTouchOneByOne* bindTouch(Node* node, TouchHandlers handlers, bool swallow = true);

// A cover that claims every touch reaching it and does nothing with it (the
// wheel included).
EventListenerTouchOneByOne* blockTouches(Node* node);

}  // namespace eng

#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/Touch.h"

namespace eng {

class Node;
class EventDispatcher;

// One listener per node and gesture: Began decides (by returning true)
// whether the listener takes the touch; only a listener that took it hears
// Moved, Ended and Cancelled.  A swallowing listener that takes a touch
// hides it from every listener behind it.
class EventListenerTouchOneByOne : public Ref {
 public:
  static EventListenerTouchOneByOne* create();
  bool init() { return true; }

  std::function<bool(Touch*, Event*)> onTouchBegan;
  std::function<void(Touch*, Event*)> onTouchMoved;
  std::function<void(Touch*, Event*)> onTouchEnded;
  std::function<void(Touch*, Event*)> onTouchCancelled;
  // The mouse wheel over the node, as a finger drag of `dy` points along y
  // would move (wheel up: negative).  Only the front-most listener with one
  // whose node holds the pointer hears it.
  std::function<void(const Vec2& world, float dy)> onWheel;

  void setSwallowTouches(bool swallow) { _swallow = swallow; }
  bool isSwallowTouches() const { return _swallow; }
  void setEnabled(bool on) { _enabled = on; }
  bool isEnabled() const { return _enabled; }
  // A cover in front (a pop-up's shade) keeps the wheel from what lies behind.
  void setStopsWheel(bool stops) { _stopsWheel = stops; }
  bool stopsWheel() const { return _stopsWheel; }

  // A fresh, unregistered copy with the same callbacks and switches; one
  // listener serves one node, so each further node gets a clone.
  EventListenerTouchOneByOne* clone() const;

  bool isRegistered() const { return _node != nullptr; }
  Node* getAssociatedNode() const { return _node; }

 private:
  friend class EventDispatcher;
  bool _swallow = false;
  bool _enabled = true;
  bool _stopsWheel = false;
  Node* _node = nullptr;
  unsigned long long _serial = 0;
};

using EventListener = EventListenerTouchOneByOne;

}  // namespace eng

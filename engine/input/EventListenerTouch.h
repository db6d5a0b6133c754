#pragma once

#include <functional>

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

  void setSwallowTouches(bool swallow) { _swallow = swallow; }
  bool isSwallowTouches() const { return _swallow; }
  void setEnabled(bool on) { _enabled = on; }
  bool isEnabled() const { return _enabled; }

  // A fresh, unregistered copy with the same callbacks and switches; one
  // listener serves one node, so each further node gets a clone.
  EventListenerTouchOneByOne* clone() const;

  bool isRegistered() const { return _node != nullptr; }
  Node* getAssociatedNode() const { return _node; }

 private:
  friend class EventDispatcher;
  bool _swallow = false;
  bool _enabled = true;
  Node* _node = nullptr;
  unsigned long long _serial = 0;
};

using EventListener = EventListenerTouchOneByOne;

}  // namespace eng

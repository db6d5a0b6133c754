#pragma once

#include <cstdint>
#include <map>
#include <unordered_map>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/input/Touch.h"

namespace eng {

class Node;

// How far one notch of the mouse wheel drags, in design points.
inline constexpr float kWheelNotch = 60;

// Delivers touches to listeners in the order the user sees the nodes: the
// front-most drawn first (reverse drawing order, the parents' z included).
// A node that is invisible (itself or an ancestor), scaled to 0 on either
// axis (itself or an ancestor) or outside the running scene is skipped; an
// opacity-0 node is not.  Removing nodes and listeners from inside a
// callback is safe: the node and listener being called stay alive until the
// callback returns, and a removed listener is not called again.
class EventDispatcher {
 public:
  EventDispatcher();
  ~EventDispatcher();

  void addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node);
  void removeEventListener(EventListenerTouchOneByOne* listener);
  void removeEventListenersForTarget(Node* node, bool recursive = false);
  void removeAllEventListeners();
  std::size_t listenerCountFor(const Node* node) const;
  std::size_t listenerCount() const { return _listenerCount; }

  void setEnabled(bool on) { _enabled = on; }
  bool isEnabled() const { return _enabled; }

  // Entry points for the host, in design coordinates.  Began returns whether
  // some listener took the touch.  Moved is dropped when the location did not
  // change.
  bool handleTouchBegan(const Vec2& location, int id = 0);
  void handleTouchMoved(const Vec2& location, int id = 0);
  void handleTouchEnded(const Vec2& location, int id = 0);
  void handleTouchCancelled(const Vec2& location, int id = 0);
  // The mouse wheel at a point: the front-most listener with a wheel handler
  // whose node holds the point hears it, unless a cover that stops the wheel
  // lies in front.  Returns whether one heard it.
  bool handleWheel(const Vec2& location, float dy);
  bool isTouchDown(int id = 0) const { return _touches.count(id) != 0; }
  // The nodes whose listeners took the touch that is down, in the order
  // they took it (empty when none did or no touch is down).
  std::vector<Node*> takersOf(int id = 0) const;

  // The listeners a touch would visit now, front-most first (for tests and
  // the headless host).
  std::vector<EventListenerTouchOneByOne*> listenersInDispatchOrder() const;

 private:
  struct ActiveTouch {
    RefPtr<Touch> touch;
    std::vector<RefPtr<EventListenerTouchOneByOne>> claimed;
  };
  enum class Phase { Moved, Ended, Cancelled };
  void deliver(ActiveTouch& active, Phase phase);
  void collect(Node* node, std::vector<EventListenerTouchOneByOne*>& out) const;

  std::unordered_map<const Node*, std::vector<EventListenerTouchOneByOne*>> _byNode;  // retained
  std::size_t _listenerCount = 0;
  unsigned long long _nextSerial = 1;
  std::map<int, ActiveTouch> _touches;
  bool _enabled = true;
};

}  // namespace eng

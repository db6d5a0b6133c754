#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace eng {

// One finger (or the mouse) on the screen, in design coordinates with the
// origin bottom left.
class Touch : public Ref {
 public:
  int getID() const { return _id; }
  const Vec2& getLocation() const { return _location; }
  const Vec2& getPreviousLocation() const { return _previous; }
  const Vec2& getStartLocation() const { return _start; }
  Vec2 getDelta() const { return _location - _previous; }

  // The dispatcher's bookkeeping: a new touch starts with all three equal.
  void setTouchInfo(int id, const Vec2& location, bool starting) {
    _id = id;
    if (starting) {
      _start = _previous = _location = location;
    } else {
      _previous = _location;
      _location = location;
    }
  }

 private:
  int _id = 0;
  Vec2 _location, _previous, _start;
};

class Node;

// What a listener is told besides the touch: which node carries it.
class Event {
 public:
  Node* getCurrentTarget() const { return _currentTarget; }
  void setCurrentTarget(Node* n) { _currentTarget = n; }
  // Ends delivery of this phase to the listeners behind the current one.
  void stopPropagation() { _stopped = true; }
  bool isStopped() const { return _stopped; }
  void reset() { _stopped = false; _currentTarget = nullptr; }

 private:
  Node* _currentTarget = nullptr;
  bool _stopped = false;
};

using EventTouch = Event;

}  // namespace eng

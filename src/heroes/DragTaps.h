#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}
namespace ui {
class Screen;
}

// Buttons of a screen whose every touch may also drag a scrolled node: a
// touch that moves by so much as a point is a drag, and a drag never acts as
// a tap.  Released, the scrolled node springs back into 0 .. limit in 0.2 s.
class DragTaps {
 public:
  explicit DragTaps(ui::Screen& screen) : _screen(screen) {}

  // The node that drags move vertically (none: drags move nothing).
  void setScrolled(eng::Node* node) { _scrolled = node; }
  void setLimit(float limit) { _limit = limit; }
  float limit() const { return _limit; }

  // A button; a null action makes a plain pane that only takes drags.
  eng::Node* button(eng::Node* node, std::function<void()> action);

 private:
  void release();

  ui::Screen& _screen;
  eng::Node* _scrolled = nullptr;
  float _limit = 0;
  eng::Vec2 _last;
  bool _dragged = false;
};

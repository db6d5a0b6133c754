#pragma once

#include <functional>

#include "engine/base/Geometry.h"
#include "engine/input/TouchBinding.h"

namespace eng {
class Node;
}

// A list that a finger drags up and down and that springs back into its
// bounds when let go: every button on it, and a pane under it, take their
// touches through one of these, so that a touch that moved drags and never
// taps.  Any number of nodes share one drag.
class ListDrag {
 public:
  // The list that moves now (null: none, and a moving touch still taps), and
  // the highest offset a released list rests at.
  ListDrag(std::function<eng::Node*()> list, std::function<float()> limit)
      : _list(std::move(list)), _limit(std::move(limit)) {}

  // The handlers of `node`: claimed inside it while `enabled` holds; a touch
  // that did not move and ends inside calls `tapped`.
  eng::TouchHandlers handlers(eng::Node* node, std::function<bool()> enabled, std::function<void()> tapped);

 private:
  void moveTo(const eng::Vec2& at);
  void release();

  std::function<eng::Node*()> _list;
  std::function<float()> _limit;
  eng::Vec2 _last;
  bool _moved = false;
};

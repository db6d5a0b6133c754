#pragma once

#include <functional>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}
namespace ui {
class Screen;
class ScrollArea;
}  // namespace ui

// The home hub's turntable: six slots on an ellipse, the line-up's heroes
// on the front ones, then free and locked positions.  A drag from anywhere
// on the hub turns it, so every button of the hub is bound on it: a touch
// that moved turns the heroes and taps nothing.
class HomeCarousel {
 public:
  explicit HomeCarousel(ui::Screen& hub);

  // Lays the pane that takes the drags and the slots' node under `root`.
  void addTo(eng::Node* root);
  // Rebuilds the slots from the database at the base angles.
  void show(int zhenrong);
  // Places the six slots for an angle offset in degrees.
  void turn(float angleOffset);
  float rotateOffset() const { return _rotateOffset; }

  // A hub button whose touch may also turn the turntable.
  eng::Node* button(eng::Node* node, std::function<void()> action);

  static eng::Vec2 positionOnEllipse(float a, float b, float angle);

 private:
  void addHeroSlot(int slot, int cardId, int position, int grade, int zhiye, const std::string& name);
  void addEmptySlot(int slot, bool open, int zhenrong);

  ui::Screen& _hub;
  eng::Node* _slots = nullptr;
  ui::ScrollArea* _area = nullptr;
  float _turnOffset = 0;
  float _rotateOffset = 0;
};

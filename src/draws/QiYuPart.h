#pragma once

#include <functional>

#include "src/ui/Tabs.h"

namespace ui {
class ScrollArea;
}
class QiYuScene;

// A tab of the draw screen: a part whose buttons are bound on its own list
// area, so that on a shop tab a touch that moves drags the list.
class QiYuPart : public ui::Part {
 public:
  QiYuPart(QiYuScene& owner, ui::ScrollArea& area);

 protected:
  eng::Node* button(eng::Node* node, std::function<void()> action);
  QiYuScene& owner() const { return _owner; }
  ui::ScrollArea& area() const { return _area; }

 private:
  QiYuScene& _owner;
  ui::ScrollArea& _area;
};

#pragma once

#include "src/ui/Tabs.h"

class XiaKeDetailScene;

// A tab of the hero screen: a part that reaches the screen's shared
// behaviours (buttons on the skill list, dots, the hero read, the change
// labels) through its owner.
class XiaKePart : public ui::Part {
 public:
  explicit XiaKePart(XiaKeDetailScene& owner);

 protected:
  XiaKeDetailScene& _owner;
};

#pragma once

#include "src/ui/Tabs.h"

// The bag's artifact and manual tabs: the recycling and synthesis buttons
// over the items grouped by id and stars.
class BagItemsPart : public ui::Part {
 public:
  // `type` 21 artifacts, 22 manuals.
  BagItemsPart(ui::Screen& screen, int type) : ui::Part(screen), _type(type) {}
  void build(eng::Node* into) override;

 private:
  int _type;
};

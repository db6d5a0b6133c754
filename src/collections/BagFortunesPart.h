#pragma once

#include "src/ui/Tabs.h"

// The bag's fortune tab: the fortune points, then the fortunes grouped by
// kind and level.
class BagFortunesPart : public ui::Part {
 public:
  using ui::Part::Part;
  void build(eng::Node* into) override;
};

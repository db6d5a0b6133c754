#pragma once

#include "src/ui/Tabs.h"

// The bag's first tab: experience pills, grade-up pills, gems, scrolls and
// universal fragments, one inventory row each.
class BagGoodsPart : public ui::Part {
 public:
  using ui::Part::Part;
  void build(eng::Node* into) override;
};

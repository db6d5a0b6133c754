#pragma once

#include "src/heroes/XiaKePart.h"

// The hero screen's grade tab: the materials of the next grade and the
// silver it costs.
class XiaKeGradePart : public XiaKePart {
 public:
  using XiaKePart::XiaKePart;
  void build(eng::Node* into) override;
  // Raises the grade (the guide's raise passes `guided`).
  void raise(bool guided = false);
};

#pragma once

#include "src/heroes/XiaKePart.h"

// The hero screen's star tab: the fragments toward the next star and the
// silver it costs.
class XiaKeStarPart : public XiaKePart {
 public:
  using XiaKePart::XiaKePart;
  void build(eng::Node* into) override;
  // Raises the stars (the guide's raise passes `guided`).
  void raise(bool guided = false);
};

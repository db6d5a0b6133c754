#pragma once

#include "src/heroes/XiaKePart.h"

// The hero screen's level tab: the four pill boards, the experience bar
// with MAX, and the pill purchase dialog with its own choice of pill and
// quantity.
class XiaKeLevelPart : public XiaKePart {
 public:
  using XiaKePart::XiaKePart;
  void build(eng::Node* into) override;

  // A pill board or MAX tapped: the gates first, then the pill or the cap.
  void tapped(bool max, int pillLevel);
  void usePill(int pillLevel);
  void maxLevelUp();
  // Redraws the purchase dialog for the pill and quantity chosen.
  void showPillDialog();

 private:
  int _quantity = 0, _pillLevel = 1;
};

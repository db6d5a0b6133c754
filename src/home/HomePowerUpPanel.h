#pragma once

#include "src/home/HomePanel.h"

// The hub's power-up hints: three shortcuts (the draws, the protagonist,
// the first hero of the line-up in use), each with its red dot.
class HomePowerUpPanel : public HomePanel {
 public:
  HomePowerUpPanel(ui::Screen& hub, HomeCarousel& carousel);
  void open() override;
};

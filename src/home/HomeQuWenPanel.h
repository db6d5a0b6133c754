#pragma once

#include "src/home/HomePanel.h"

// The hub's fun facts: the player's fun-fact points, what the next watched
// ad earns and how many are left today, and the way to the points shop.
class HomeQuWenPanel : public HomePanel {
 public:
  HomeQuWenPanel(ui::Screen& hub, HomeCarousel& carousel);
  void open() override;
  // A watched ad: its points, then the panel afresh.
  void viewed();

 private:
  void requestAd();
};

#pragma once

#include <functional>

#include "src/home/HomePanel.h"

// The hub's settings panel: the version and the sound switch, which the
// hub itself and the stored settings both follow.
class HomeSettingsPanel : public HomePanel {
 public:
  // `setSound` turns the hub's own sound flag.
  HomeSettingsPanel(ui::Screen& hub, HomeCarousel& carousel, std::function<void(bool)> setSound);
  void open() override;

 private:
  void switchSound(bool on);

  std::function<void(bool)> _setSound;
};

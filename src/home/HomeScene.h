#pragma once

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The home hub.  For now it holds what the start-up relies on (the
// server-time layer, the app-status picture and the new-day test) and the
// home top bar and bottom menu.
class HomeScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static HomeScene* create();

 protected:
  bool prepare() override;
  void build() override;
};

#pragma once

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The sect choice.  For now four buttons "menpai1" to "menpai4" that store
// the sect, mark it chosen and open the home hub.
class MenPaiSelectScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static MenPaiSelectScene* create();
  // Stores the sect and opens the home hub.
  void chooseSect(int sect);

 protected:
  void build() override;
};

#pragma once

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The trials hub: the chess tower, the dungeon crawl, the city defence and
// sect conquest, each opened by the player's level.
class LiLianScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static LiLianScene* create();

 protected:
  bool prepare() override;
  void build() override;
};

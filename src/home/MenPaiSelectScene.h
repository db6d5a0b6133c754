#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// The sect choice.  For now four buttons "menpai1" to "menpai4" that store
// the sect, mark it chosen and open the home hub.
class MenPaiSelectScene : public eng::Layer {
 public:
  static eng::Scene* createScene();
  static MenPaiSelectScene* create();
  bool init() override;
  // Stores the sect and opens the home hub.
  void chooseSect(int sect);

 private:
  int _playerId = 1;
};

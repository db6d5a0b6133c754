#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// The home hub.  For now it holds what the start-up relies on: the
// server-time layer, the app-status picture and the new-day test.
class HomeScene : public eng::Layer {
 public:
  static eng::Scene* createScene();
  static HomeScene* create();
  bool init() override;

 private:
  bool _soundOn = true;
  int _playerId = 1;
};

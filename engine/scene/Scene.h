#pragma once

#include "engine/scene/Node.h"

namespace eng {

// The root of what is shown; its content size is the visible size.
class Scene : public Node {
 public:
  static Scene* create();
  bool init() override;
};

// A fresh scene holding a new layer of type L (made by L::create()): the
// usual make-up of a screen.  Nullptr when either cannot be made.
template <class L>
Scene* sceneWith() {
  Scene* scene = Scene::create();
  L* layer = L::create();
  if (!scene || !layer) return nullptr;
  scene->addChild(layer);
  return scene;
}

}  // namespace eng

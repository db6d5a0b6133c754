#pragma once

#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

// What the navigation functions share: replacing the running scene with a
// screen, and adding a pop-up to its parent.
namespace app {

template <class T>
void replaceWith(eng::Scene* (*createScene)() = &T::createScene) {
  if (eng::Scene* scene = createScene()) eng::Director::getInstance()->replaceScene(scene);
}

inline void replaceWithScene(eng::Scene* scene) {
  if (scene) eng::Director::getInstance()->replaceScene(scene);
}

// Adds a made pop-up at (0, 0) and `depth`; returns it (null when it could
// not be made or there is no parent).
inline eng::Node* addPopup(eng::Node* parent, eng::Node* popup, int depth) {
  if (!parent || !popup) return nullptr;
  popup->setPosition(0, 0);
  parent->addChild(popup, depth);
  return popup;
}

}  // namespace app

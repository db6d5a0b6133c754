/*
 * Sizes a scene once, in init, from the Director's visible size at that moment.
 */
#include "engine/scene/Scene.h"

#include "engine/platform/Director.h"

namespace eng {

Scene* Scene::create() { return createAutoreleased<Scene>(); }

bool Scene::init() {
  setContentSize(Director::getInstance()->getVisibleSize());
  return true;
}

}  // namespace eng

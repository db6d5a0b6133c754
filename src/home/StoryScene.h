#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// The opening story.  For now a title and a button ("storycontinue") that
// starts the opening battle over the story.
class StoryScene : public eng::Layer {
 public:
  static eng::Scene* createScene();
  static StoryScene* create();
  bool init() override;
};

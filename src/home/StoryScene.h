#pragma once

#include "engine/scene/Layer.h"

namespace eng {
class Scene;
}

// The opening story.  For now a title and a skip button ("jumpstorybutton")
// that marks the story shown and goes on to the sect choice.
class StoryScene : public eng::Layer {
 public:
  static eng::Scene* createScene();
  static StoryScene* create();
  bool init() override;
};

#pragma once

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The opening story.  For now a title and a button ("storycontinue") that
// starts the opening battle over the story.
class StoryScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static StoryScene* create();

 protected:
  void build() override;
};

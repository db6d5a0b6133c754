#pragma once

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}

// The opening story: five lines revealed letter by letter, a blinking hint,
// and a tap anywhere that starts the scripted opening battle over the story.
// The battle's end (or its skip button) marks the story shown and opens the
// sect choice; a tap that reaches the story while the battle is up (a third
// page) opens the sect choice directly.
class StoryScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static StoryScene* create();

  // Builds the page whose number is stored.
  void updateStoryContent();
  // Shows the tap hint and lets the next tap count.
  void showTapContinueLabel();

  int page() const { return _page; }
  bool tapReady() const { return _tapReady; }

  // The reveal: letter k of the page (from 1) fades in from 0.1·k s on.
  static constexpr float kLetterSeconds = 0.1f;

 protected:
  bool prepare() override;
  void build() override;

 private:
  int _page = 1;
  bool _tapReady = false;
};

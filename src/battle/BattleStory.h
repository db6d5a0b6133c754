#pragma once

// The opening story battle's script, step by step: three conversations in
// the dialogue box (steps 1, 3, 5), the story's sides placed (2), the one
// fight (4), three picture pages turned by a tap (6 to 8), and the sect
// choice after them.  The skip-story button ends it at any step.

#include <functional>

namespace eng {
class Node;
}

namespace ui {
class Screen;
}

namespace battle {

class BattleStory {
 public:
  struct Hooks {
    std::function<void()> placeSides;  // both fixed sides of the story
    std::function<void()> startFight;  // the VS emblem, then the first round a second later
  };
  BattleStory(ui::Screen& battle, Hooks hooks);

  // Step 1: the skip-story button, the tap anywhere, the first conversation.
  void begin();
  // A tap anywhere on the battle.
  void tapped();
  // The dialogue box closed ("MSGNOTDIALOGCLOSE").
  void dialogLayerClose();
  // The fight is over and its second has passed: the next step.
  void storyStepDue();
  // Stores that the story was shown and opens the sect choice.
  void endStory();

  int step() const { return _step; }
  bool tapEnabled() const { return _tapMark; }

 private:
  // Presents the item of the current step.
  void updateDiaInBattle();
  void setupStoryBattleContent();
  void page(int index);

  ui::Screen& _battle;
  Hooks _hooks;
  int _step = 0;
  bool _tapMark = false;
  eng::Node* _node = nullptr;  // what the current step shows
};

}  // namespace battle

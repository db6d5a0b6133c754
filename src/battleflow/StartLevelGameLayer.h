#pragma once

// The pre-battle screen: what the level about to be fought is (title, stars
// won, stamina, the least it pays, both line-ups with their power), with a
// formation button and the fight button, which charges the stamina and
// announces the start; the screen that opened it then adds the battle.

#include <vector>

#include "src/ui/Screen.h"

class StartLevelGameLayer : public ui::Popup {
 public:
  static StartLevelGameLayer* createStartLevelGameLayer();
  static StartLevelGameLayer* create();

  // A formation diagram: the board with a numbered piece on each position
  // whose value is above 0, the own side's front row along the top.
  static eng::Node* getzhenxingShiYi(std::vector<int> values, bool own);

 protected:
  bool prepare() override;
  void build() override;

 private:
  void fight();
  void rapidZhenRongClose();
};

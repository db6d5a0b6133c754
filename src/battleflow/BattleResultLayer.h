#pragma once

// The result of a fought battle, in its minimal form: it shows the outcome
// and the stars (or the beast's percentage), stores the line-up sums for the
// spoils rules, and on a tap one second after it opened either hands back
// to the dungeon floor or leaves the battle's scene.

#include "src/ui/Screen.h"

extern bool currentiswin;
extern int currentstargot;
extern int currentresulttype;

class BattleResultLayer : public ui::Popup {
 public:
  static BattleResultLayer* createBattleResultLayer(bool win, int value, int resultKind);
  static BattleResultLayer* create();
  bool init() override;
  bool tapsAllowed() const { return tapsEnabled(); }

 protected:
  void build() override;
  // The whole page is the one button.
  void shadeTapped() override;
};

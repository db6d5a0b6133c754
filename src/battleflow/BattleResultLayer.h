#pragma once

// The result of a fought battle, in its minimal form: it shows the outcome
// and the stars (or the beast's percentage), stores the line-up sums for the
// spoils rules, and on a tap one second after it opened either hands back
// to the dungeon floor or leaves the battle's scene.

#include "engine/scene/Layer.h"

namespace eng {
class Touch;
class Event;
}

extern bool currentiswin;
extern int currentstargot;
extern int currentresulttype;

class BattleResultLayer : public eng::Layer {
 public:
  static BattleResultLayer* createBattleResultLayer(bool win, int value, int resultKind);
  static BattleResultLayer* create();
  bool init() override;
  bool onTouchBegan(eng::Touch* touch, eng::Event* event);
  void onTouchMoved(eng::Touch*, eng::Event*) {}
  void onTouchEnded(eng::Touch* touch, eng::Event* event);
  bool tapsAllowed() const { return _tapsAllowed; }

 private:
  bool _tapsAllowed = false;
  bool _closed = false;
  bool _soundOn = true;
};

#pragma once

// The line-up strip across the top of the hero screens: the heads of the
// line-up in use, the slots still open and those the player's level keeps
// locked, the hero shown marked by a frame.  It scrolls sideways by drag;
// a tap on a head opens that hero, on an open slot the list to fill it, on
// a locked slot says why, and its button opens the quick formation.

#include "engine/base/Geometry.h"
#include "src/ui/Screen.h"

namespace ui {
class ScrollArea;
}

// The card shown as selected; 0 selects none.
extern int currentselectcardid;
// Puts the arguments above back as a fresh start has them.
void resetTopZhenRongArguments();

class TopZhenRongLayer : public ui::Screen {
 public:
  static TopZhenRongLayer* createTopZhenRongLayer(int cardId);
  static TopZhenRongLayer* create();

  eng::Node* content() const { return _content; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  void bindSlot(eng::Node* node, std::function<void()> action);

  ui::ScrollArea* _strip = nullptr;
  eng::Node* _content = nullptr;
};

#pragma once

#include "src/ui/Screen.h"

namespace ui {
class ScrollArea;
}

// Beginner's help: eight questions and their answers in a list dragged up
// and down, a close button and a button that asks the platform to join the
// players' chat group.  It takes every touch while it is open.  No menu
// opens it.
class XinShouHelpLayer : public ui::Screen {
 public:
  static XinShouHelpLayer* createXinShouHelpLayer();
  static XinShouHelpLayer* create();

  eng::Node* textNode() const { return _text; }
  float textHeight() const { return _textHeight; }

 protected:
  void build() override;

 private:
  // A node of the pop-up whose drags scroll the list and whose tap (after
  // any drag) runs the action.
  void bindHelpTouch(eng::Node* node, std::function<void()> action);

  ui::ScrollArea* _scroll = nullptr;
  eng::Node* _text = nullptr;
  float _textHeight = 0;
};

#pragma once

#include "src/ui/Screen.h"

namespace ui {
class ScrollArea;
}
namespace eng {
class Scene;
}

// The protagonist screen: the five skills of the protagonist's sect, raised
// one or ten levels with skill points; buying points, the rebirth and the
// change of sect, each a dialog over the screen.  The list can be pulled up
// or down and springs back.
class ZhuJueScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static ZhuJueScene* create();

  void updateJiNengContent();
  void showBuySkillPoint();
  void showZhuanSheng();
  void showZhuanZhi();

 protected:
  bool prepare() override;
  void build() override;

 private:
  // A button whose touch also drags the list, and which still acts when the
  // drag ends on it.
  void listButton(eng::Node* node, std::function<void()> action);
  void raise(int slot, int levels);
  void buy(bool asManyAsAffordable);

  ui::ScrollArea* _area = nullptr;
  eng::Node* _list = nullptr;
  bool _firstBuild = true;
};

#pragma once

#include "src/ui/Screen.h"

namespace ui {
class ScrollArea;
}
namespace eng {
class Scene;
}

// Meridian training: the strip of the fourteen titles, the meridian figure
// whose dots show the progress within the current title, and the training
// step paid with book pieces and silver.
class TianShuScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static TianShuScene* create();

  void updateChenHaoList();
  void updateJingMaiContent();
  void xiulianTianShu(bool guided = false);
  static eng::Vec2 getJingMaiDotPos(int k);

 protected:
  bool prepare() override;
  void build() override;

 private:
  // A button whose touch also drags the title strip; after a drag it does
  // not act.
  void stripButton(eng::Node* node, std::function<void()> action);

  eng::Node* _titles = nullptr;
  eng::Node* _strip = nullptr;
  eng::Node* _content = nullptr;
  int _next = 1;
  ui::ScrollArea* _stripArea = nullptr;
};

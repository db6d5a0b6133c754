#pragma once

#include "src/ui/Screen.h"

namespace ui {
class ScrollArea;
}
namespace eng {
class Scene;
}

// The preview of the three draw pools: under a header each, the heroes of
// the ten-fold, the single and the free draw, two to a row, with the combat
// power of the player's copy; a tapped hero opens its full-strength preview.
// The list drags and springs back; nothing here changes the database.
class QiYuYuLanScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static QiYuYuLanScene* create();

  void updateXiaKeList();
  // The highest offset a released list rests at (negative for a short list).
  float scrollLimit() const { return _scrollLimit; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  eng::Node* button(eng::Node* node, std::function<void()> action);

  eng::Node* _list = nullptr;
  float _scrollLimit = 0;
  ui::ScrollArea* _area = nullptr;
};

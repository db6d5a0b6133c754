#pragma once

#include "src/ui/Screen.h"

namespace eng {
class Scene;
}
namespace ui {
class ScrollArea;
}

// Sect conquest: fifty sects on five map pages, each icon showing whether
// the sect is taken, revolting or free and how long its loot still takes.
// Pages turn by the arrows or a swipe under a cover of clouds; a tap on a
// sect attacks it (in order) or collects its loot, which may start a revolt
// with its banner and battle.
class YiTongJiangHuScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static YiTongJiangHuScene* create();

  // Rebuilds the current page from the database.
  void updateLevelContent();
  void runYunCengAnimation();
  // Counts the revolt of the sect a collection left revolting and starts
  // its battle after the banner.
  void startFanKang();

  int page() const { return _page; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  void turn(int step);
  void tapSect(int sect);
  void collect(int sect);

  ui::ScrollArea* _area = nullptr;
  int _page = 1;
  int _sect = 0;  // the sect of the pending revolt
};

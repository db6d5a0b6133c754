#pragma once

#include <functional>

#include "src/ui/Screen.h"

// The compact top bar of the screens other than the home screen: level and
// experience, stamina, silver and yuanbao.  Its level plate leads to the
// protagonist screen, its stamina and silver plates to the essentials shop;
// on a dungeon floor it takes those taps and does nothing with them.  It
// rebuilds on "MSGNOTUPDATETOPINFO".  Screens add it at (0, 0), depth
// Depth::kBars.
class TopInfoSimpleLayer : public ui::Screen {
 public:
  static TopInfoSimpleLayer* createTopInfoSimpleLayer();
  static TopInfoSimpleLayer* create();
  bool init() override;

  // "MSGNOTUPDATETOPINFO": the object is not looked at.
  void updateTopInfo(const eng::Value* object);
  void updateTopInfoContent();

 protected:
  void build() override;

 private:
  // A plate that claims its taps, and acts on them only off a dungeon floor.
  void onPlateTap(eng::Node* plate, std::function<void()> action);
};

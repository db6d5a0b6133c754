#pragma once

// One-click recycling: the player ticks colours and turns every unworn
// artifact, or every unworn manual, of those colours into silver.

#include <vector>

#include "src/ui/Screen.h"

// The type being recycled: 21 artifacts, 22 manuals.
extern int currenthuishoutype;
void resetYiJianHuiShouArguments();

class YiJianHuiShouLayer : public ui::Popup {
 public:
  static YiJianHuiShouLayer* createYiJianHuiShouLayer(int itemType);
  static YiJianHuiShouLayer* create();

 protected:
  bool prepare() override;
  void build() override;

 private:
  void toggle(int colour);
  void recycle();

  std::vector<int> _selected;
};

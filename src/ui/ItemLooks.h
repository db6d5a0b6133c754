#pragma once

#include <string>

// How the pop-ups draw a plain item (one with no icon builder of its own):
// its picture, its name and the frame under it.
namespace ui {

struct ItemLook {
  bool known = false;  // false: the pill picture on the orange frame, no name
  std::string picture = "expdan.png";
  std::string name;
  std::string frame = "chengdaojunkuang.png";
};

// Yuanbao, silver, experience pills of levels 1 to 4, grade-up pills, gems
// and scrolls (on the frame of their grade; the name without the level), VIP
// experience, universal fragments, stamina and fortune points.
ItemLook itemLook(int kind, int level);

}  // namespace ui

#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace eng {
class Node;
}
namespace ui {
class Screen;
}

// The page on which a worn artifact, manual or fortune is raised by
// consuming up to five others: the item and its effect, replace and take-off
// buttons, the next step's effect, five material slots, the one-click add,
// the experience bar, the action button and its silver cost.
namespace collections {

struct UpgradeTexts {
  const char* title;        // "神器升星", "奇缘升级"
  const char* hint;         // "请添加升星材料"
  const char* barCaption;   // "累积星级经验"
  const char* actionLabel;  // "升星"
  const char* topHeading;   // the heading at the top step
  const char* topBar;       // the bar's text at the top step
};

struct UpgradePageView {
  UpgradeTexts texts{};
  std::function<eng::Node*()> icon;
  std::string name;
  int nameColour = 0;
  std::vector<std::string> effect, nextEffect;  // lines; a single line wraps
  bool atTop = false;
  std::vector<std::function<eng::Node*()>> materials;  // icons in picking order
  int64_t barExp = 0, barNeed = 0;
  int64_t cost = 0;
};

struct UpgradePageActions {
  std::function<void()> close, replace, takeOff, addMaterial, oneClick, act;
};

void layUpgradePage(ui::Screen& screen, eng::Node* into, const UpgradePageView& view,
                    const UpgradePageActions& actions);

// Five material slots "baidaojunkuang.png" named `name` across the frame at
// height `y` (from its top): the picked materials' icons, then "daojujia.png";
// a tap on any opens the picker.
void layMaterialSlots(ui::Screen& screen, eng::Node* frame, const char* name, float fromTop,
                      const std::vector<std::function<eng::Node*()>>& icons, const std::function<void()>& onTap);

// The bar's filled share: exp over need, full from need on (or with no need).
float barShare(int64_t exp, int64_t need);

}  // namespace collections

#pragma once

// The bag: what the player owns, in four tabs (growth goods, artifacts,
// manuals, fortunes), each row with the way to get more; the artifact and
// manual tabs also lead to synthesis and recycling.

#include "src/ui/Screen.h"
#include "src/ui/Tabs.h"

namespace eng {
class Scene;
}

// BagTab: the tab shown and the tag of its button.
namespace BagTab {
enum : int { Goods = 1, Artifacts = 2, Manuals = 3, Fortunes = 4 };
}

class BeiBaoScene : public ui::Screen {
 public:
  static eng::Scene* createScene();
  static BeiBaoScene* create();

  int currentTab() const { return _tab; }

 protected:
  bool prepare() override;
  void build() override;

 private:
  // A dialog opened from the bag changed artifacts (5) or manuals (6).
  void itemsChanged(const eng::Value* kind);
  void showTab();

  int _tab = BagTab::Goods;
  ui::Parts _parts;
  ui::TabRow* _tabs = nullptr;
  eng::Node* _list = nullptr;
};

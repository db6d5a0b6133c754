#pragma once

#include <functional>

#include "src/ui/ItemSources.h"
#include "src/ui/Screen.h"

namespace eng {
class ClippingNode;
}
namespace ui {
class ScrollArea;
}

// The item the pop-up describes, written by createGetResourceLayer: its
// ResourceKind, its level, and the config row of an artifact, manual or
// fortune (0 for other kinds).
extern int currenttype;
extern int currentitemlevel;
extern int currentitemid;
// Puts the arguments above back as a fresh start has them.
void resetGetResourceArguments();

// "获取途径": one item described, and the places it can be got, each row
// with a "前往" button ("qianwangbutton", tagged with the row) that opens
// that place; the pop-up goes with the scene it replaces.  Only "确定"
// ("okbutton") closes it.  A drag anywhere scrolls the rows, which spring
// back into their band when it ends.  Openers add it at (0, 0) at
// Depth::kItemSource; it writes nothing and tells no one.
class GetResourceLayer : public ui::Popup {
 public:
  static GetResourceLayer* createGetResourceLayer(int kind, int level, int itemId);
  // Shows the item the globals name.
  static GetResourceLayer* create();

  // The scrolling part (named "resourcecontent").
  eng::Node* content() const { return _content; }
  // How far above its start the content may rest.
  float scrollLimit() const;

 protected:
  bool prepare() override;
  void build() override;

 private:
  void buildItem(eng::Node* content);
  void buildSources(eng::Node* content, eng::ClippingNode* band);
  void goTo(ui::SourcePlace place);
  void openFirstHero();

  int _kind = 0, _level = 0, _itemId = 0;
  ui::ItemSourceEntry _entry;
  ui::ScrollArea* _scroll = nullptr;
  eng::Node* _content = nullptr;
  float _contentHeight = 0;
};

/*
 * Switches tab content and draws the row of buttons that picks it. A tap runs select, which stores
 * the tag, redraws the row and then calls the owner back. Buttons are made anew at each redraw, so
 * the selection lives in the row's fields and not in the nodes.
 */
#include "src/ui/Tabs.h"

#include "engine/scene/Label.h"
#include "engine/scene/Sprite.h"
#include "src/ui/Layout.h"
#include "src/ui/RedDot.h"
#include "src/ui/Screen.h"

namespace ui {

Part* Parts::show(int tab, eng::Node* into) {
  into->removeAllChildrenWithCleanup(true);
  // Set before build runs, so shown() already gives the new part during it; a tab with no part
  // leaves the container empty and this null.
  _shown = of(tab);
  if (_shown) _shown->build(into);
  return _shown;
}

Part* Parts::of(int tab) const {
  auto it = _parts.find(tab);
  return it == _parts.end() ? nullptr : it->second.get();
}

TabRow* TabRow::create(Screen& screen, TabLook look, std::vector<Tab> tabs, std::function<void(int tag)> onSelect,
                       TabBinder bind) {
  return eng::createAutoreleased<TabRow>(screen, look, std::move(tabs), std::move(onSelect), std::move(bind));
}

bool TabRow::init(Screen& screen, TabLook look, std::vector<Tab> tabs, std::function<void(int tag)> onSelect,
                  TabBinder bind) {
  if (!eng::Node::init()) return false;
  _screen = &screen;
  _bind = std::move(bind);
  _look = look;
  _tabs = std::move(tabs);
  _onSelect = std::move(onSelect);
  // The first tab starts selected without a call to onSelect, so the creator has to show the first
  // content itself.
  if (!_tabs.empty()) _selected = _tabs.front().tag;
  refresh();
  return true;
}

void TabRow::select(int tag) {
  _selected = tag;
  refresh();
  if (_onSelect) _onSelect(tag);
}

void TabRow::refresh() {
  removeAllChildrenWithCleanup(true);
  for (std::size_t i = 0; i < _tabs.size(); ++i) {
    const Tab& tab = _tabs[i];
    eng::Sprite* b = eng::Sprite::createWithSpriteFrameName(tab.tag == _selected ? _look.selected : _look.normal);
    b->setName(_look.button);
    b->setTag(tab.tag);
    b->setPosition(_look.step * static_cast<float>(i), 0);
    addChild(b, 2);
    eng::Label* caption = outlinedLabel(tab.caption, _look.captionSize);
    caption->setPosition(b->getContentSize().width / 2, b->getContentSize().height / 2);
    b->addChild(caption, 2);
    eng::Sprite* dot = redDot(b, tab.dot && tab.dot());
    if (dot && _look.dotName) dot->setName(_look.dotName);
    const int t = tab.tag;
    if (_bind) {
      // The binder gets the tag selected now; each select redraws the row, so the buttons are
      // bound afresh with the new one.
      _bind(b, _selected, [this, t] { select(t); });
    } else {
      _screen->onTap(b, [this, t] { select(t); });
    }
  }
}

// The pointer lasts until the next refresh, which removes the buttons.
eng::Node* TabRow::button(int tag) const {
  for (eng::Node* c : getChildrenInOrder())
    if (c->getTag() == tag) return c;
  return nullptr;
}

}  // namespace ui

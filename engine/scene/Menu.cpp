/*
 * Runs buttons and the menu that feeds them touches. The menu's listener finds the item under the
 * finger with itemAt, holds it in _tracked while the touch lasts and switches its picture; on
 * release it clears _tracked and activates the item.
 */
#include "engine/scene/Menu.h"

#include "engine/input/EventDispatcher.h"

namespace eng {

MenuItemSprite* MenuItemSprite::create(Node* normal, Node* selected, MenuCallback callback) {
  return createAutoreleased<MenuItemSprite>(normal, selected, std::move(callback));
}

bool MenuItemSprite::init(Node* normal, Node* selected, MenuCallback callback) {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  _callback = std::move(callback);
  _normal = normal;
  _selectedImage = selected;
  // Both pictures cover the item's rectangle exactly.
  for (Node* n : {normal, selected}) {
    if (!n) continue;
    n->setAnchorPoint(Vec2::ANCHOR_BOTTOM_LEFT);
    n->setPosition(Vec2::ZERO);
    addChild(n);
  }
  // Without a normal picture the item's size is not set here, and itemAt tests touches against
  // that size.
  if (normal) setContentSize(normal->getContentSize());
  if (selected) selected->setVisible(false);
  return true;
}

void MenuItemSprite::selected() {
  _selected = true;
  // With no selected picture the normal one stays visible, so a pressed item never goes blank.
  if (_selectedImage) {
    _selectedImage->setVisible(true);
    if (_normal) _normal->setVisible(false);
  }
}

void MenuItemSprite::unselected() {
  _selected = false;
  if (_normal) _normal->setVisible(true);
  if (_selectedImage) _selectedImage->setVisible(false);
}

void MenuItemSprite::activate() {
  if (!_enabled || !_callback) return;
  RefPtr<MenuItemSprite> keep(this);  // the callback may remove the item
  // Runs a copy, so that a callback which calls setCallback on this item does not destroy the
  // function being run.
  MenuCallback cb = _callback;
  cb(this);
}

Menu* Menu::create() { return createAutoreleased<Menu>(); }

Menu* Menu::createWithArray(const std::vector<MenuItemSprite*>& items) {
  return createAutoreleasedBy<Menu>([&](Menu& m) { return m.initWithArray(items); });
}

bool Menu::init() { return initWithArray({}); }

bool Menu::initWithArray(const std::vector<MenuItemSprite*>& items) {
  // Qualified for a reason: Menu::init calls this method, so a plain init() would recurse.
  if (!Layer::init()) return false;
  for (MenuItemSprite* item : items) addChild(item);

  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [this](Touch* t, Event*) {
    if (!_enabled || !isVisible()) return false;
    MenuItemSprite* item = itemAt(t->getLocation());
    if (!item) return false;
    _tracked = item;
    item->selected();
    return true;
  };
  listener->onTouchMoved = [this](Touch* t, Event*) {
    MenuItemSprite* item = itemAt(t->getLocation());
    // The press follows the finger: sliding from one item to another hands it over, and sliding
    // off leaves nothing tracked until an item is reached again.
    if (item == _tracked.get()) return;
    if (_tracked) _tracked->unselected();
    _tracked = item;
    if (item) item->selected();
  };
  listener->onTouchEnded = [this](Touch*, Event*) {
    RefPtr<MenuItemSprite> item = _tracked;
    // Cleared before the callback runs, so the menu holds no pressed item by then; activate comes
    // last and no member is used after it.
    _tracked = nullptr;
    if (!item) return;
    item->unselected();
    // An item taken out of the menu during the touch does not fire.
    if (item->getParent() == this) item->activate();
  };
  listener->onTouchCancelled = [this](Touch*, Event*) {
    if (_tracked) _tracked->unselected();
    _tracked = nullptr;
  };
  getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, this);
  return true;
}

MenuItemSprite* Menu::itemAt(const Vec2& worldPoint) const {
  const auto& kids = getChildrenInOrder();
  // Goes from the last child to the first, so the later one wins where two overlap. Hidden and
  // disabled items are passed over and do not block an item beneath them.
  for (auto it = kids.rbegin(); it != kids.rend(); ++it) {
    auto* item = dynamic_cast<MenuItemSprite*>(*it);
    if (!item || !item->isVisible() || !item->isEnabled()) continue;
    const Size& s = item->getContentSize();
    // The point is brought into the item's own space, so a moved or scaled item is still tested
    // against its plain rectangle.
    if (Rect(0, 0, s.width, s.height).containsPoint(item->convertToNodeSpace(worldPoint))) return item;
  }
  return nullptr;
}

}  // namespace eng

#pragma once

#include <functional>
#include <vector>

#include "engine/input/EventListenerTouch.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace eng {

class MenuItemSprite;
using MenuCallback = std::function<void(Ref*)>;

// A button made of two sprites: the normal one, and the one shown while a
// finger is on it.  Anchor at the centre, content size = the normal sprite's.
class MenuItemSprite : public Node {
 public:
  static MenuItemSprite* create(Node* normal, Node* selected, MenuCallback callback = nullptr);
  using Node::init;
  bool init(Node* normal, Node* selected, MenuCallback callback);

  void setCallback(MenuCallback callback) { _callback = std::move(callback); }
  void setEnabled(bool on) { _enabled = on; }
  bool isEnabled() const { return _enabled; }
  bool isSelected() const { return _selected; }
  Node* getNormalImage() const { return _normal; }
  Node* getSelectedImage() const { return _selectedImage; }

  virtual void selected();
  virtual void unselected();
  // Fires the callback (the menu calls it on a release over the item).
  virtual void activate();

 private:
  Node* _normal = nullptr;          // child
  Node* _selectedImage = nullptr;   // child
  MenuCallback _callback;
  bool _enabled = true;
  bool _selected = false;
};

// A layer of menu items that takes touches through its own swallowing
// listener, in the same front-to-back order as every other listener: a touch
// that begins on an enabled, visible item belongs to the menu, and a release
// over that item fires it.  Placed at (0, 0) like any layer: item positions
// are in screen coordinates.
class Menu : public Layer {
 public:
  static Menu* create();
  template <class... Items>
  static Menu* create(Items... items) {
    std::vector<MenuItemSprite*> list;
    bool ended = false;
    (collect(list, ended, items), ...);
    return createWithArray(list);
  }
  static Menu* createWithArray(const std::vector<MenuItemSprite*>& items);
  bool init() override;
  bool initWithArray(const std::vector<MenuItemSprite*>& items);

  void setEnabled(bool on) { _enabled = on; }
  bool isEnabled() const { return _enabled; }

 private:
  static void collect(std::vector<MenuItemSprite*>& l, bool& ended, MenuItemSprite* i) {
    if (!i) ended = true;
    if (!ended) l.push_back(i);
  }
  static void collect(std::vector<MenuItemSprite*>&, bool& ended, std::nullptr_t) { ended = true; }
  MenuItemSprite* itemAt(const Vec2& worldPoint) const;

  bool _enabled = true;
  RefPtr<MenuItemSprite> _tracked;
};

}  // namespace eng

/*
 * Splits a touch into a drag of the list or a tap: the start clears _moved, each real move shifts
 * the list by its vertical step, and the end springs the list back or calls tapped.
 */
#include "src/draws/ListDrag.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"

// The handlers capture this, so the ListDrag must outlive them.
eng::TouchHandlers ListDrag::handlers(eng::Node* node, std::function<bool()> enabled, std::function<void()> tapped) {
  return {[this, node, enabled](const eng::Vec2& at) {
            if (!enabled() || !eng::touchInside(node, at)) return false;
            _moved = false;
            _last = at;
            return true;
          },
          [this](const eng::Vec2& at) { moveTo(at); },
          [this, tapped](const eng::Vec2&, bool inside) {
            if (_moved) return release();
            if (inside && tapped) tapped();
          }};
}

void ListDrag::moveTo(const eng::Vec2& at) {
  if (at == _last) return;
  if (eng::Node* list = _list()) {
    _moved = true;
    list->setPositionY(list->getPositionY() + at.y - _last.y);
  }
  _last = at;
}

void ListDrag::release() {
  eng::Node* list = _list();
  if (!list) return;
  const float y = list->getPositionY();
  const float limit = _limit();
  // With a limit of 300, a list let go at 340 glides back to 300 and one at -20 to 0; between the
  // two it stays where it is.
  if (y < 0) {
    list->runAction(eng::MoveTo::create(0.2f, {0, 0}));
  } else if (y > limit) {
    list->runAction(eng::MoveTo::create(0.2f, {0, limit}));
  }
}

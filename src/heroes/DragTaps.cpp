/*
 * Tells a tap from a drag for the buttons of one screen: a press resets the shared drag flag, a
 * move sets it and shifts the scrolled node, and letting go either springs the node back or runs
 * the action.
 */
#include "src/heroes/DragTaps.h"

#include "engine/actions/ActionInterval.h"
#include "engine/scene/Node.h"
#include "src/core/SoundHelper.h"
#include "src/ui/Screen.h"

eng::Node* DragTaps::button(eng::Node* node, std::function<void()> action) {
  return _screen.onTouch(
      node, {[this, node](const eng::Vec2& at) {
               if (!_screen.tapsEnabled() || !eng::touchInside(node, at)) return false;
               _dragged = false;
               _last = at;
               return true;
             },
             [this](const eng::Vec2& at) {
               if (at == _last) return;
               _dragged = true;
               if (_scrolled) _scrolled->setPositionY(_scrolled->getPositionY() + at.y - _last.y);
               _last = at;
             },
             [this, action](const eng::Vec2&, bool inside) {
               // Tested before inside, so a drag that ends over the button still doesn't run its
               // action.
               if (_dragged) return release();
               if (!inside || !action) return;
               if (_screen.soundOn()) SoundHelper::playPushButtonSound();
               action();
             }});
}

void DragTaps::release() {
  if (!_scrolled) return;
  const float y = _scrolled->getPositionY();
  // With a limit of 300, a node left at 340 returns to 300 and one at -20 returns to 0.
  if (y < 0) {
    _scrolled->runAction(eng::MoveTo::create(0.2f, {_scrolled->getPositionX(), 0}));
  } else if (y > _limit) {
    _scrolled->runAction(eng::MoveTo::create(0.2f, {_scrolled->getPositionX(), _limit}));
  }
}

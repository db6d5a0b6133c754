/*
 * Creates touch listeners and copies their callbacks and switches for use on further nodes.
 */
#include "engine/input/EventListenerTouch.h"

namespace eng {

EventListenerTouchOneByOne* EventListenerTouchOneByOne::create() {
  return createAutoreleased<EventListenerTouchOneByOne>();
}

EventListenerTouchOneByOne* EventListenerTouchOneByOne::clone() const {
  EventListenerTouchOneByOne* c = create();
  if (!c) return nullptr;
  c->onTouchBegan = onTouchBegan;
  c->onTouchMoved = onTouchMoved;
  c->onTouchEnded = onTouchEnded;
  c->onTouchCancelled = onTouchCancelled;
  c->onWheel = onWheel;
  c->_swallow = _swallow;
  c->_stopsWheel = _stopsWheel;
  c->_enabled = _enabled;
  // _node and _serial keep their defaults, so the dispatcher accepts the copy for another node.
  return c;
}

}  // namespace eng

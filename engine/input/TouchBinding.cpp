/*
 * Adapts handlers that take plain points to the dispatcher's listeners. bindTouch wraps and
 * registers them, blockTouches builds a cover on top of it, and touchInside is the hit test behind
 * the default claim and the flag passed to ended.
 */
#include "engine/input/TouchBinding.h"

#include <memory>

#include "engine/input/EventDispatcher.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

bool touchInside(const Node* node, const Vec2& world) {
  // In node space the content rectangle starts at 0,0, so the node's own position and scale need
  // no handling here.
  const Vec2 local = node->convertToNodeSpace(world);
  const Size& size = node->getContentSize();
  return Rect(0, 0, size.width, size.height).containsPoint(local);
}

EventListenerTouchOneByOne* bindTouch(Node* node, TouchHandlers handlers, bool swallow) {
  if (!node) return nullptr;
  auto* listener = EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(swallow);
  // The listener is registered on the node, so the node is alive whenever a
  // handler runs; the handlers stay alive through a call that removes it.
  auto shared = std::make_shared<TouchHandlers>(std::move(handlers));
  listener->onTouchBegan = [shared, node](Touch* t, Event*) {
    return shared->began ? shared->began(t->getLocation()) : touchInside(node, t->getLocation());
  };
  listener->onTouchMoved = [shared](Touch* t, Event*) {
    if (shared->moved) shared->moved(t->getLocation());
  };
  listener->onTouchEnded = [shared, node](Touch* t, Event*) {
    if (shared->ended) shared->ended(t->getLocation(), touchInside(node, t->getLocation()));
  };
  // onTouchCancelled stays unset, so a cancelled touch calls none of the handlers.
  node->getEventDispatcher()->addEventListenerWithSceneGraphPriority(listener, node);
  return listener;
}

EventListenerTouchOneByOne* blockTouches(Node* node) {
  // The handler ignores the point, so touches outside the node's rectangle are claimed too.
  auto* listener = bindTouch(node, {[](const Vec2&) { return true; }, nullptr, nullptr});
  if (listener) listener->setStopsWheel(true);
  return listener;
}

}  // namespace eng

/*
 * Keeps touch listeners grouped by node and turns the host's touch and wheel input into callbacks.
 * A began touch walks the running scene for the front-to-back listener order and records, per
 * touch id, which listeners claimed it; moved, ended and cancelled go to that record without
 * another walk. Registration holds one reference on the listener, and a null _node marks a
 * listener as removed, which the delivery loops check before calling it.
 */
#include "engine/input/EventDispatcher.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/TouchBinding.h"
#include "engine/platform/Director.h"
#include "engine/scene/Scene.h"

namespace eng {

EventDispatcher::EventDispatcher() = default;

EventDispatcher::~EventDispatcher() { removeAllEventListeners(); }

void EventDispatcher::addEventListenerWithSceneGraphPriority(EventListenerTouchOneByOne* listener, Node* node) {
  if (!listener || !node) return;
  if (listener->_node) {
    logTagged(LogLevel::Error, "engine", "touch listener already serves a node; add a clone() instead");
    return;
  }
  // _byNode stores bare pointers, so this reference is what keeps the listener alive until one of
  // the removal methods releases it.
  listener->retain();
  listener->_node = node;
  listener->_serial = _nextSerial++;
  _byNode[node].push_back(listener);
  ++_listenerCount;
}

void EventDispatcher::removeEventListener(EventListenerTouchOneByOne* listener) {
  if (!listener || !listener->_node) return;
  auto it = _byNode.find(listener->_node);
  if (it == _byNode.end()) return;
  auto& list = it->second;
  auto pos = std::find(list.begin(), list.end(), listener);
  if (pos == list.end()) return;
  list.erase(pos);
  if (list.empty()) _byNode.erase(it);
  --_listenerCount;
  // Cleared before release(), which may destroy the listener; a touch record that still holds it
  // then sees it as removed.
  listener->_node = nullptr;
  listener->release();
}

void EventDispatcher::removeEventListenersForTarget(Node* node, bool recursive) {
  if (!node) return;
  auto it = _byNode.find(node);
  if (it != _byNode.end()) {
    std::vector<EventListenerTouchOneByOne*> list;
    // The list leaves the map before anything is released, so code run by a listener's destruction
    // finds the map and count already updated.
    list.swap(it->second);
    _byNode.erase(it);
    _listenerCount -= list.size();
    for (auto* l : list) {
      l->_node = nullptr;
      l->release();
    }
  }
  if (recursive)
    for (Node* c : node->getChildren()) removeEventListenersForTarget(c, true);
}

void EventDispatcher::removeAllEventListeners() {
  auto all = std::move(_byNode);
  _byNode.clear();
  _listenerCount = 0;
  for (auto& [node, list] : all)
    for (auto* l : list) {
      l->_node = nullptr;
      l->release();
    }
  _touches.clear();
}

std::size_t EventDispatcher::listenerCountFor(const Node* node) const {
  auto it = _byNode.find(node);
  return it == _byNode.end() ? 0 : it->second.size();
}

// Appends listeners back to front: children with negative z, the node itself, then the other
// children. With children at z -1, 0 and 2 the order is -1, node, 0, 2, and the caller's reversal
// visits 2, 0, node, -1. The split relies on getChildrenInOrder() putting negative z first.
void EventDispatcher::collect(Node* node, std::vector<EventListenerTouchOneByOne*>& out) const {
  // Hidden or collapsed subtrees cover no point, whatever their listeners do.
  if (!node->isVisible() || node->getScaleX() == 0 || node->getScaleY() == 0) return;
  const auto& kids = node->getChildrenInOrder();
  std::size_t i = 0;
  for (; i < kids.size() && kids[i]->getLocalZOrder() < 0; ++i) collect(kids[i], out);
  auto it = _byNode.find(node);
  if (it != _byNode.end()) {
    // Listeners of one node in the order they were added; the whole list is
    // reversed afterwards, so add them backwards here.
    for (auto l = it->second.rbegin(); l != it->second.rend(); ++l) out.push_back(*l);
  }
  for (; i < kids.size(); ++i) collect(kids[i], out);
}

std::vector<EventListenerTouchOneByOne*> EventDispatcher::listenersInDispatchOrder() const {
  std::vector<EventListenerTouchOneByOne*> out;
  Scene* scene = Director::getInstance()->getRunningScene();
  if (!scene || _byNode.empty()) return out;
  collect(scene, out);
  std::reverse(out.begin(), out.end());
  return out;
}

bool EventDispatcher::handleTouchBegan(const Vec2& location, int id) {
  if (!_enabled || Director::getInstance()->isPaused()) return false;
  auto existing = _touches.find(id);
  if (existing != _touches.end()) {
    // A begin without an end for the same finger: the old gesture is over.
    ActiveTouch old = std::move(existing->second);
    // Erased before the callbacks run, because they may change _touches; a cancel handler already
    // sees this id as up.
    _touches.erase(existing);
    deliver(old, Phase::Cancelled);
  }
  ActiveTouch active;
  active.touch = new Touch();
  active.touch->release();  // RefPtr holds the only reference
  active.touch->setTouchInfo(id, location, true);

  // Everyone in the queue stays alive for the whole round, even if an
  // earlier callback removes them.
  std::vector<RefPtr<EventListenerTouchOneByOne>> queue;
  for (auto* l : listenersInDispatchOrder()) queue.emplace_back(l);
  for (auto& l : queue) {
    // Checked at each turn, since an earlier callback in this round may have removed or disabled
    // the listener.
    if (!l->_node || !l->_enabled || !l->onTouchBegan) continue;
    RefPtr<Node> node(l->_node);
    if (!node->isRunning()) continue;
    Event event;
    event.setCurrentTarget(node.get());
    // Calling a copy keeps the closure alive even if the callback replaces onTouchBegan on its own
    // listener.
    auto began = l->onTouchBegan;
    const bool claimed = began(active.touch.get(), &event);
    // A listener that removed itself during the call is not recorded, even when it returned true.
    if (claimed && l->_node) {
      active.claimed.push_back(l);
      if (l->_swallow) break;
    }
    if (event.isStopped()) break;
  }
  const bool any = !active.claimed.empty();
  // An unclaimed touch leaves no entry, so its later moves and its end find nothing and return
  // early.
  if (any) _touches[id] = std::move(active);
  return any;
}

std::vector<Node*> EventDispatcher::takersOf(int id) const {
  std::vector<Node*> out;
  auto it = _touches.find(id);
  if (it == _touches.end()) return out;
  for (const auto& l : it->second.claimed)
    if (l->_node) out.push_back(l->_node);
  return out;
}

bool EventDispatcher::handleWheel(const Vec2& location, float dy) {
  if (!_enabled || Director::getInstance()->isPaused()) return false;
  for (auto* l : listenersInDispatchOrder()) {
    if (!l->_node || !l->_enabled || !l->_node->isRunning()) continue;
    if (!l->onWheel && !l->_stopsWheel) continue;
    if (!touchInside(l->_node, location)) continue;
    // Only a listener that stops the wheel without handling it gets here; one with a handler hears
    // the wheel even if it also stops it.
    if (!l->onWheel) return false;
    // Bare pointers are enough for the list because the loop ends after one callback; only the
    // listener and node being called need holding.
    RefPtr<EventListenerTouchOneByOne> keep(l);
    RefPtr<Node> node(l->_node);
    auto wheel = l->onWheel;
    wheel(location, dy);
    return true;
  }
  return false;
}

// Calls the claiming listeners in the order they claimed. Callers pass a record held outside
// _touches, so handlers may begin or end touches while this loop runs.
void EventDispatcher::deliver(ActiveTouch& active, Phase phase) {
  for (auto& l : active.claimed) {
    if (!l->_node) continue;  // removed since it took the touch
    RefPtr<Node> node(l->_node);
    if (!node->isRunning()) continue;
    Event event;
    event.setCurrentTarget(node.get());
    std::function<void(Touch*, Event*)> fn = phase == Phase::Moved   ? l->onTouchMoved
                                             : phase == Phase::Ended ? l->onTouchEnded
                                                                     : l->onTouchCancelled;
    if (fn) fn(active.touch.get(), &event);
    if (event.isStopped()) break;
  }
}

void EventDispatcher::handleTouchMoved(const Vec2& location, int id) {
  if (!_enabled || Director::getInstance()->isPaused()) return;
  auto it = _touches.find(id);
  if (it == _touches.end()) return;
  if (it->second.touch->getLocation() == location) return;
  // The map entry and the copy below share one Touch, so this update shows in both.
  it->second.touch->setTouchInfo(id, location, false);
  // Hold the gesture: a callback may begin a new one for the same id.
  ActiveTouch active = it->second;
  deliver(active, Phase::Moved);
}

void EventDispatcher::handleTouchEnded(const Vec2& location, int id) {
  if (!_enabled) return;
  auto it = _touches.find(id);
  if (it == _touches.end()) return;
  ActiveTouch active = std::move(it->second);
  _touches.erase(it);
  // The record is dropped even while paused, without telling the handlers, so the id does not stay
  // marked as down.
  if (Director::getInstance()->isPaused()) return;
  // An unchanged location is not stored again, which keeps the last move's delta: after a move
  // from x 10 to 15, a release at 15 still reports 5, not 0.
  if (active.touch->getLocation() != location) active.touch->setTouchInfo(id, location, false);
  deliver(active, Phase::Ended);
}

// Unlike the other phases, this one ignores the enabled switch and the pause, so a gesture can be
// cancelled in either state.
void EventDispatcher::handleTouchCancelled(const Vec2& location, int id) {
  auto it = _touches.find(id);
  if (it == _touches.end()) return;
  ActiveTouch active = std::move(it->second);
  _touches.erase(it);
  if (active.touch->getLocation() != location) active.touch->setTouchInfo(id, location, false);
  deliver(active, Phase::Cancelled);
}

}  // namespace eng

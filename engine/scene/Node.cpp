/*
 * Keeps a tree of reference-counted nodes and, in visit, carries transform, opacity and colour
 * from parent to child down to draw. Child lists are sorted lazily: an insertion or z change at
 * most sets a dirty flag, and the next ordered read or visit does the sorting. A parent holds one
 * reference per child, taken in insertChild and given back in detachChild or the destructor.
 * Entering and leaving the running state spreads from a node to its children, and a child added to
 * a running node enters at once. Actions, listeners and updates live in services reached through
 * the Director.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/actions/Action.h"
#include "engine/actions/ActionManager.h"
#include "engine/base/Log.h"
#include "engine/input/EventDispatcher.h"
#include "engine/input/Touch.h"
#include "engine/platform/Director.h"
#include "engine/platform/Scheduler.h"
#include "engine/render/Renderer.h"

namespace eng {
namespace {

// Shared by all parents and raised before use, so two insertions never get the same number and 0
// means not yet added.
uint64_t g_arrivalCounter = 0;

// Adding 127 rounds to the nearest integer, and 255 acts as exactly 1: mul255(128, 255) is 32767 /
// 255 = 128, and mul255(128, 128) is 16511 / 255 = 64.
uint8_t mul255(unsigned a, unsigned b) { return static_cast<uint8_t>((a * b + 127) / 255); }

}  // namespace

Node* Node::create() { return createAutoreleased<Node>(); }

Node::Node() = default;

Node::~Node() {
  // Children die with their parent unless somebody else holds them.
  for (Node* c : _children) {
    // A child held elsewhere outlives this node, so its back pointer is cleared before the
    // reference goes.
    c->_parent = nullptr;
    c->release();
  }
  _children.clear();
  Director* d = Director::getInstance();
  d->getEventDispatcher()->removeEventListenersForTarget(this);
  if (_updateScheduled) d->getScheduler()->unscheduleUpdate(this);
}

bool Node::init() { return true; }

// No matrix is cached: transforms are rebuilt from these fields on request, so moving a parent
// moves its subtree without touching the children.
void Node::setPosition(const Vec2& p) { assignMarking(_position, p); }
void Node::setAnchorPoint(const Vec2& a) { assignMarking(_anchorPoint, a); }
Vec2 Node::getAnchorPointInPoints() const {
  return Vec2(_anchorPoint.x * _contentSize.width, _anchorPoint.y * _contentSize.height);
}
void Node::setContentSize(const Size& s) { assignMarking(_contentSize, s); }
void Node::setScaleX(float sx) { assignMarking(_scaleX, sx); }
void Node::setScaleY(float sy) { assignMarking(_scaleY, sy); }
void Node::setRotation(float degrees) { assignMarking(_rotation, degrees); }

// Only the ancestors' cascade flags count, not this node's own. With own opacity 128 under a
// parent at 128, the result is 64 if the parent cascades and 128 if it does not.
uint8_t Node::getDisplayedOpacity() const {
  unsigned inherited = 255;
  // Walk up: each cascading ancestor multiplies what reaches this node.
  for (const Node* p = _parent; p; p = p->_parent)
    if (p->_cascadeOpacity) inherited = mul255(inherited, p->_opacity);
  return mul255(_opacity, inherited);
}

Color3B Node::getDisplayedColor() const {
  unsigned r = 255, g = 255, b = 255;
  for (const Node* p = _parent; p; p = p->_parent)
    if (p->_cascadeColor) {
      r = mul255(r, p->_color.r);
      g = mul255(g, p->_color.g);
      b = mul255(b, p->_color.b);
    }
  return Color3B(mul255(_color.r, r), mul255(_color.g, g), mul255(_color.b, b));
}

// --- children

void Node::addChild(Node* child) { addChild(child, child ? child->_localZOrder : 0); }

void Node::addChild(Node* child, int localZOrder) {
  if (!child) {
    logTagged(LogLevel::Warn, "engine", "addChild: null child ignored");
    return;
  }
  if (child->_parent) {
    logTagged(LogLevel::Error, "engine", "addChild: node '%s' already has a parent", child->_name.c_str());
    return;
  }
  if (child == this) return;
  insertChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, int tag) {
  // The tag is set before insertion because insertChild may call onEnter straight away, and that
  // handler can then read it.
  if (child) child->setTag(tag);
  addChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
  if (child) child->setName(name);
  addChild(child, localZOrder);
}

void Node::insertChild(Node* child, int z) {
  child->retain();
  child->_parent = this;
  child->_localZOrder = z;
  child->_orderOfArrival = ++g_arrivalCounter;
  // The newcomer has the highest arrival number, so appending keeps the order unless the last z is
  // larger. After z 0 and 5, adding 5 leaves the list sorted, while adding 3 marks it dirty.
  if (!_children.empty() && !_childrenDirty) {
    const Node* last = _children.back();
    if (last->_localZOrder > z) _childrenDirty = true;
  }
  _children.push_back(child);
  markSceneChanged();
  if (_running) child->onEnter();
}

void Node::sortChildrenIfNeeded() const {
  if (!_childrenDirty) return;
  // std::sort is not stable, but unique arrival numbers leave no equal pairs, so the result is
  // fully determined.
  std::sort(_children.begin(), _children.end(), [](const Node* a, const Node* b) {
    if (a->_localZOrder != b->_localZOrder) return a->_localZOrder < b->_localZOrder;
    return a->_orderOfArrival < b->_orderOfArrival;
  });
  _childrenDirty = false;
}

// The copy holds plain pointers without references; a caller that needs a child after removing it
// must retain it first.
std::vector<Node*> Node::getChildren() const { return getChildrenInOrder(); }

const std::vector<Node*>& Node::getChildrenInOrder() const {
  sortChildrenIfNeeded();
  return _children;
}

// Untagged children carry INVALID_TAG, so searching for that value finds the first of them instead
// of nothing.
Node* Node::getChildByTag(int tag) const {
  for (Node* c : getChildrenInOrder())
    if (c->_tag == tag) return c;
  return nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
  for (Node* c : getChildrenInOrder())
    if (c->_name == name) return c;
  return nullptr;
}

void Node::setLocalZOrder(int z) {
  // The arrival number stays as it was, so a child moved to a z already in use is placed among its
  // equals by when it was added, not by when it moved.
  if (z == _localZOrder) return;
  _localZOrder = z;
  if (_parent) _parent->_childrenDirty = true;
  markSceneChanged();
}

void Node::detachChild(Node* child, std::size_t index, bool cleanup) {
  // Keep the child alive through its own exit and clean-up, even when this
  // removal drops the last reference to it.
  child->retain();
  // Exit and clean-up run while the child is still linked, so their handlers can still reach the
  // parent.
  if (child->_running) child->onExit();
  if (cleanup) child->cleanup();
  // The exit handlers may have changed the list: find the child again.
  (void)index;
  auto it = std::find(_children.begin(), _children.end(), child);
  // If a handler has already removed the child, or it now belongs to another parent, the reference
  // taken by insertChild is no longer ours to give back; releasing it here would count it twice.
  if (it != _children.end() && child->_parent == this) {
    child->_parent = nullptr;
    _children.erase(it);
    markSceneChanged();
    child->release();  // the parent's reference
  }
  child->release();  // ours
}

void Node::removeChild(Node* child, bool cleanup) {
  if (!child || child->_parent != this) return;
  auto it = std::find(_children.begin(), _children.end(), child);
  if (it == _children.end()) return;
  detachChild(child, static_cast<std::size_t>(it - _children.begin()), cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (Node* c = getChildByTag(tag)) removeChild(c, cleanup);
}

void Node::removeChildByName(const std::string& name, bool cleanup) {
  if (Node* c = getChildByName(name)) removeChild(c, cleanup);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
  // A child's exit may remove other children; take them off one at a time
  // from the back so the list stays consistent whatever the callbacks do.
  while (!_children.empty()) detachChild(_children.back(), _children.size() - 1, cleanup);
}

// The parent may hold the last reference, so this node can be gone when the call returns.
void Node::removeFromParentAndCleanup(bool cleanup) {
  if (_parent) _parent->removeChild(this, cleanup);
}

// --- running

void Node::onEnter() {
  // Set before the children enter: a child added by a handler is then entered by insertChild, and
  // the _running test in the loop below keeps it from entering twice.
  _running = true;
  Director::getInstance()->getActionManager()->resumeTarget(this);
  // Copy: a child's onEnter may add or remove siblings.
  std::vector<RefPtr<Node>> kids(getChildrenInOrder().begin(), getChildrenInOrder().end());
  for (auto& c : kids)
    if (c->_parent == this && !c->_running) c->onEnter();
}

void Node::onExit() {
  Director::getInstance()->getActionManager()->pauseTarget(this);
  std::vector<RefPtr<Node>> kids(getChildrenInOrder().begin(), getChildrenInOrder().end());
  for (auto& c : kids)
    if (c->_parent == this && c->_running) c->onExit();
  // Cleared last, so children leave while their parent still counts as running.
  _running = false;
}

void Node::cleanup() {
  Director* d = Director::getInstance();
  d->getActionManager()->removeAllActionsFromTarget(this);
  d->getEventDispatcher()->removeEventListenersForTarget(this);
  unscheduleUpdate();
  // The copy holds references, so a child that a clean-up removes or releases stays valid until
  // the loop is done.
  std::vector<RefPtr<Node>> kids(_children.begin(), _children.end());
  for (auto& c : kids) c->cleanup();
}

// --- actions

Action* Node::runAction(Action* action) {
  if (!action) return nullptr;
  // The last argument is true while the node is not running; it pairs with resumeTarget in onEnter
  // and pauseTarget in onExit.
  getActionManager()->addAction(action, this, !_running);
  return action;
}

void Node::stopAllActions() { getActionManager()->removeAllActionsFromTarget(this); }
void Node::stopAction(Action* action) { getActionManager()->removeAction(action); }
void Node::stopActionByTag(int tag) { getActionManager()->removeActionByTag(tag, this); }
Action* Node::getActionByTag(int tag) const { return getActionManager()->getActionByTag(tag, this); }
std::size_t Node::getNumberOfRunningActions() const {
  return getActionManager()->getNumberOfRunningActionsInTarget(this);
}

void Node::scheduleUpdate() {
  // The flag keeps it to one registration per node and tells the destructor whether there is one
  // to withdraw. onExit does not touch it.
  if (_updateScheduled) return;
  _updateScheduled = true;
  getScheduler()->scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
  if (!_updateScheduled) return;
  _updateScheduled = false;
  getScheduler()->unscheduleUpdate(this);
}

// --- spaces

AffineTransform Node::getNodeToParentTransform() const {
  float cs = 1, sn = 0;
  if (_rotation != 0) {
    // A whole number of quarter turns (a flight's 360, a tile's 90) turns
    // exactly, so the picture stays upright and is drawn pixel for pixel.
    const float quarters = _rotation / 90.0f;
    // From 2^24 up every float is a whole number, so the floor test would prove nothing there.
    if (quarters == std::floor(quarters) && std::fabs(quarters) < (1 << 24)) {
      // Adding 4 brings negative remainders into range: -90 degrees gives -1, then 3, so cs = 0
      // and sn = -1; 450 gives 5, then 1.
      const int q = static_cast<int>(std::fmod(quarters, 4.0f) + 4) % 4;
      cs = q == 0 ? 1.f : q == 2 ? -1.f : 0.f;
      sn = q == 1 ? 1.f : q == 3 ? -1.f : 0.f;
    } else {
      const float rad = _rotation * static_cast<float>(M_PI) / 180.0f;
      cs = std::cos(rad);
      sn = std::sin(rad);
    }
  }
  const Vec2 ap = getAnchorPointInPoints();
  // Clockwise rotation in a y-up space.
  AffineTransform t;
  t.a = cs * _scaleX;
  t.b = -sn * _scaleX;
  t.c = sn * _scaleY;
  t.d = cs * _scaleY;
  // Chosen so that the anchor lands on _position. For size 100 x 50, anchor (0.5, 0.5), position
  // (200, 100) and no rotation or scaling, the translation is (150, 75); at 90 degrees it is (175,
  // 150).
  t.tx = _position.x - (t.a * ap.x + t.c * ap.y);
  t.ty = _position.y - (t.b * ap.x + t.d * ap.y);
  return t;
}

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // The outer map stands on the left, as in visit; swapping the operands would apply the parent's
  // map first.
  for (const Node* p = _parent; p; p = p->_parent) t = p->getNodeToParentTransform().concat(t);
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverse(); }

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
  return getWorldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
  return getNodeToWorldTransform().apply(nodePoint);
}

Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
  return touch ? convertToNodeSpace(touch->getLocation()) : Vec2::ZERO;
}

Rect Node::getBoundingBox() const {
  return getNodeToParentTransform().apply(Rect(Vec2::ZERO, _contentSize));
}

bool Node::hasInvertibleWorldTransform() const {
  for (const Node* n = this; n; n = n->_parent)
    if (n->_scaleX == 0 || n->_scaleY == 0) return false;
  return getNodeToWorldTransform().isInvertible();
}

// --- drawing

void Node::visit(Renderer& renderer, const AffineTransform& parentWorld, uint8_t inheritedOpacity,
                 const Color3B& inheritedColor) {
  // Hides the whole subtree, since the children are only reached from here.
  if (!_visible) return;
  const AffineTransform world = parentWorld.concat(getNodeToParentTransform());
  const uint8_t alpha = mul255(_opacity, inheritedOpacity);
  // Stored before draw runs, because draw gets only alpha as an argument and reads the colour
  // through getDisplayedColorCached.
  _drawColor = Color3B(mul255(_color.r, inheritedColor.r), mul255(_color.g, inheritedColor.g),
                       mul255(_color.b, inheritedColor.b));
  // With own opacity 128 and 255 inherited, the node draws at 128 either way; its children receive
  // 128 when it cascades and 255 when it does not.
  const uint8_t passOpacity = _cascadeOpacity ? alpha : inheritedOpacity;
  const Color3B passColor = _cascadeColor ? _drawColor : inheritedColor;

  sortChildrenIfNeeded();
  // By index, re-reading the size: drawing changes nothing, but should a
  // draw() add a child anyway, this stays in bounds.
  std::size_t i = 0;
  for (; i < _children.size() && _children[i]->_localZOrder < 0; ++i)
    _children[i]->visit(renderer, world, passOpacity, passColor);
  draw(renderer, world, alpha);
  for (; i < _children.size(); ++i) _children[i]->visit(renderer, world, passOpacity, passColor);
}

// A plain node has no picture of its own and serves to group and place its children.
void Node::draw(Renderer&, const AffineTransform&, uint8_t) {}

EventDispatcher* Node::getEventDispatcher() const { return Director::getInstance()->getEventDispatcher(); }
ActionManager* Node::getActionManager() const { return Director::getInstance()->getActionManager(); }
Scheduler* Node::getScheduler() const { return Director::getInstance()->getScheduler(); }

}  // namespace eng

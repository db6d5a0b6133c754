#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/SceneRevision.h"

namespace eng {

class Action;
class ActionManager;
class EventDispatcher;
class Renderer;
class Scheduler;

// A node of the scene graph: a transform, a look (opacity, colour,
// visibility) and an ordered list of children it owns.
//
// Transform: a point p of the node's own space (origin at its lower-left
// corner, content size as extent) lands in its parent's space at
//   position + R(rotation) * S(scaleX, scaleY) * (p - anchor * contentSize),
// rotation in degrees, clockwise.
//
// Opacity and colour: a node's own opacity and colour always tint its own
// drawing.  When cascading is switched on for a node, its displayed opacity
// (colour) also multiplies everything below it; when off, the node passes on
// unchanged what it inherited.  So a frame at opacity 0 keeps its children
// visible, while a layer (cascading by default) fades as a whole.  A fade
// action switches cascading on for the node it runs on, so whatever is faded
// fades with its subtree.
class Node : public Ref {
 public:
  static constexpr int INVALID_TAG = -1;

  static Node* create();
  Node();
  ~Node() override;
  virtual bool init();

  // --- transform
  virtual void setPosition(const Vec2& p);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  const Vec2& getPosition() const { return _position; }
  float getPositionX() const { return _position.x; }
  float getPositionY() const { return _position.y; }
  void setPositionX(float x) { setPosition(Vec2(x, _position.y)); }
  void setPositionY(float y) { setPosition(Vec2(_position.x, y)); }

  virtual void setAnchorPoint(const Vec2& a);
  const Vec2& getAnchorPoint() const { return _anchorPoint; }
  Vec2 getAnchorPointInPoints() const;

  virtual void setContentSize(const Size& s);
  const Size& getContentSize() const { return _contentSize; }

  void setScale(float s) { setScaleX(s); setScaleY(s); }
  void setScale(float sx, float sy) { setScaleX(sx); setScaleY(sy); }
  virtual void setScaleX(float sx);
  virtual void setScaleY(float sy);
  // The x scale (callers that set a uniform scale read it back here).
  float getScale() const { return _scaleX; }
  float getScaleX() const { return _scaleX; }
  float getScaleY() const { return _scaleY; }

  virtual void setRotation(float degrees);
  float getRotation() const { return _rotation; }

  // --- look
  virtual void setVisible(bool v) { assignMarking(_visible, v); }
  bool isVisible() const { return _visible; }

  virtual void setOpacity(uint8_t o) { assignMarking(_opacity, o); }
  uint8_t getOpacity() const { return _opacity; }
  // Own opacity times what the ancestors cascade down.
  uint8_t getDisplayedOpacity() const;
  void setCascadeOpacityEnabled(bool on) { assignMarking(_cascadeOpacity, on); }
  bool isCascadeOpacityEnabled() const { return _cascadeOpacity; }

  virtual void setColor(const Color3B& c) { assignMarking(_color, c); }
  const Color3B& getColor() const { return _color; }
  Color3B getDisplayedColor() const;
  void setCascadeColorEnabled(bool on) { assignMarking(_cascadeColor, on); }
  bool isCascadeColorEnabled() const { return _cascadeColor; }

  // --- identity
  void setTag(int tag) { _tag = tag; }
  int getTag() const { return _tag; }
  void setName(const std::string& name) { _name = name; }
  const std::string& getName() const { return _name; }

  // --- children, kept in drawing order: local z, then order of arrival
  virtual void addChild(Node* child);
  virtual void addChild(Node* child, int localZOrder);
  virtual void addChild(Node* child, int localZOrder, int tag);
  virtual void addChild(Node* child, int localZOrder, const std::string& name);
  // First direct child with the tag / name (in drawing order), or nullptr.
  Node* getChildByTag(int tag) const;
  Node* getChildByName(const std::string& name) const;
  template <class T>
  T getChildByName(const std::string& name) const { return static_cast<T>(getChildByName(name)); }
  template <class T>
  T getChildByTag(int tag) const { return static_cast<T>(getChildByTag(tag)); }
  // A copy, so that a caller may remove (or add) children while going
  // through it.
  std::vector<Node*> getChildren() const;
  // The live list, for the engine's own walks that change nothing.
  const std::vector<Node*>& getChildrenInOrder() const;
  std::size_t getChildrenCount() const { return _children.size(); }
  Node* getParent() const { return _parent; }

  void setLocalZOrder(int z);
  int getLocalZOrder() const { return _localZOrder; }
  void reorderChild(Node* child, int localZOrder) { if (child && child->_parent == this) child->setLocalZOrder(localZOrder); }

  // Removal "with cleanup" also stops the actions and drops the touch
  // listeners of the whole removed subtree.
  virtual void removeChild(Node* child, bool cleanup = true);
  void removeChildByTag(int tag, bool cleanup = true);
  void removeChildByName(const std::string& name, bool cleanup = true);
  virtual void removeAllChildrenWithCleanup(bool cleanup);
  void removeAllChildren() { removeAllChildrenWithCleanup(true); }
  void removeFromParentAndCleanup(bool cleanup);
  void removeFromParent() { removeFromParentAndCleanup(true); }

  // --- life in the running scene
  bool isRunning() const { return _running; }
  virtual void onEnter();
  virtual void onExit();
  // Stops this subtree's actions and scheduled update and drops its touch
  // listeners.
  virtual void cleanup();

  // --- actions (this node only; children keep theirs)
  Action* runAction(Action* action);
  void stopAllActions();
  void stopAction(Action* action);
  void stopActionByTag(int tag);
  Action* getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;

  // --- per-frame update
  void scheduleUpdate();
  void unscheduleUpdate();
  bool isUpdateScheduled() const { return _updateScheduled; }
  virtual void update(float dt) { (void)dt; }

  // --- spaces
  AffineTransform getNodeToParentTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // NaN coordinates when the node (or an ancestor) is collapsed to zero
  // scale: such a node covers no point at all.
  Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
  Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
  Vec2 convertTouchToNodeSpace(const class Touch* touch) const;
  // The node's (0,0)-content size rectangle as seen in its parent's space.
  Rect getBoundingBox() const;
  // True when the node is shown in world space at a non-zero size in both
  // directions (no ancestor or itself scaled to 0).
  bool hasInvertibleWorldTransform() const;

  // --- drawing
  // Draws the subtree: children below z 0, the node itself, the rest.
  // `parentWorld` is the parent's node-to-world map; `inheritedOpacity` and
  // `inheritedColor` what the ancestors cascade down.
  virtual void visit(Renderer& renderer, const AffineTransform& parentWorld, uint8_t inheritedOpacity,
                     const Color3B& inheritedColor);
  // Draws the node's own content.  `alpha` is its displayed opacity; the
  // displayed colour is getDisplayedColorCached().
  virtual void draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha);
  const Color3B& getDisplayedColorCached() const { return _drawColor; }

  // --- services
  EventDispatcher* getEventDispatcher() const;
  ActionManager* getActionManager() const;
  Scheduler* getScheduler() const;

  // Calls fn on this node and every descendant in drawing order, skipping
  // subtrees for which fn returns false.
  template <class Fn>
  void walk(Fn&& fn) {
    if (!fn(this)) return;
    sortChildrenIfNeeded();
    for (Node* c : _children) c->walk(fn);
  }

 protected:
  void sortChildrenIfNeeded() const;
  void insertChild(Node* child, int z);
  void detachChild(Node* child, std::size_t index, bool cleanup);
  // Order in which this node came to its parent; breaks z ties.
  uint64_t orderOfArrival() const { return _orderOfArrival; }

  Vec2 _position;
  Vec2 _anchorPoint;
  Size _contentSize;
  float _scaleX = 1, _scaleY = 1;
  float _rotation = 0;
  bool _visible = true;
  uint8_t _opacity = 255;
  Color3B _color = Color3B::WHITE;
  bool _cascadeOpacity = false;
  bool _cascadeColor = false;
  int _tag = INVALID_TAG;
  std::string _name;
  int _localZOrder = 0;
  uint64_t _orderOfArrival = 0;

  Node* _parent = nullptr;
  mutable std::vector<Node*> _children;
  mutable bool _childrenDirty = false;
  bool _running = false;
  bool _updateScheduled = false;
  Color3B _drawColor = Color3B::WHITE;
};

}  // namespace eng

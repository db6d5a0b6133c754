/*
 * Carries the stencil through entering and leaving along with its clipping node, by hand, because
 * the stencil is held by reference and not as a child that Node would reach.
 */
#include "engine/scene/ClippingNode.h"

namespace eng {

ClippingNode* ClippingNode::create() { return createAutoreleased<ClippingNode>(); }
ClippingNode* ClippingNode::create(Node* stencil) { return createAutoreleased<ClippingNode>(stencil); }

bool ClippingNode::init() { return true; }

bool ClippingNode::init(Node* stencil) {
  setStencil(stencil);
  return true;
}

ClippingNode::~ClippingNode() {
  if (_stencil && _stencil->isRunning()) _stencil->onExit();
}

void ClippingNode::setStencil(Node* stencil) {
  // The old stencil has to leave while it is still held, since the assignment below may drop its
  // last reference. Setting the same node again on a running clipping node makes it exit and enter
  // once more.
  if (_stencil && _stencil->isRunning()) _stencil->onExit();
  if (_stencil.get() != stencil) markSceneChanged();
  _stencil = stencil;
  if (_stencil && isRunning()) _stencil->onEnter();
}

Rect ClippingNode::getStencilWorldRect() const {
  if (!_stencil) return Rect::ZERO;
  const AffineTransform t = getNodeToWorldTransform().concat(_stencil->getNodeToParentTransform());
  const Size& s = _stencil->getContentSize();
  return t.apply(Rect(0, 0, s.width, s.height));
}

void ClippingNode::onEnter() {
  Node::onEnter();
  if (_stencil && !_stencil->isRunning()) _stencil->onEnter();
}

void ClippingNode::onExit() {
  if (_stencil && _stencil->isRunning()) _stencil->onExit();
  Node::onExit();
}

}  // namespace eng

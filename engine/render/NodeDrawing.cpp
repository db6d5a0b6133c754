// How each kind of node puts itself on a Renderer.  (First version: quads,
// fills and rectangular clips; the drawing layer refines it.)
#include "engine/render/Renderer.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Label.h"
#include "engine/scene/LabelAtlas.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Sprite.h"

namespace eng {

void Sprite::draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) {
  if (!_frame || !_frame->getTexture()) return;
  const Color3B& c = getDisplayedColorCached();
  renderer.drawTexturedQuad(_frame->getTexture(), _frame->getRect(), _frame->isRotated(), world,
                            _contentSize, Color4B(c, alpha), _flippedX, _flippedY);
}

void LayerColor::draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) {
  renderer.fillRect(world, _contentSize, Color4B(getDisplayedColorCached(), alpha));
}

void Label::draw(Renderer&, const AffineTransform&, uint8_t) {}

void LabelAtlas::draw(Renderer&, const AffineTransform&, uint8_t) {}

void ClippingNode::visit(Renderer& renderer, const AffineTransform& parentWorld, uint8_t inheritedOpacity,
                         const Color3B& inheritedColor) {
  if (!isVisible()) return;
  if (!_stencil) {
    Node::visit(renderer, parentWorld, inheritedOpacity, inheritedColor);
    return;
  }
  const AffineTransform world = parentWorld.concat(getNodeToParentTransform());
  const AffineTransform st = world.concat(_stencil->getNodeToParentTransform());
  const Size& s = _stencil->getContentSize();
  renderer.pushClipRect(st.apply(Rect(0, 0, s.width, s.height)), _inverted);
  Node::visit(renderer, parentWorld, inheritedOpacity, inheritedColor);
  renderer.popClip();
}

}  // namespace eng

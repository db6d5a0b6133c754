#pragma once

#include "engine/base/Ref.h"
#include "engine/scene/Node.h"

namespace eng {

// Shows its children only inside the stencil's area (outside it when
// inverted).  The stencil is not a child: it is placed in the clipping
// node's own space and never drawn.  Clipping is for drawing only; touches
// are not clipped.
class ClippingNode : public Node {
 public:
  static ClippingNode* create();
  static ClippingNode* create(Node* stencil);
  bool init() override;
  bool init(Node* stencil);
  ~ClippingNode() override;

  void setStencil(Node* stencil);
  Node* getStencil() const { return _stencil.get(); }
  void setInverted(bool inverted) { assignMarking(_inverted, inverted); }
  bool isInverted() const { return _inverted; }
  // Stencil pixels with alpha above the threshold clip; 1 means the
  // stencil's whole rectangle does.
  void setAlphaThreshold(float t) { assignMarking(_alphaThreshold, t); }
  float getAlphaThreshold() const { return _alphaThreshold; }

  // The stencil's bounding rectangle in world space.
  Rect getStencilWorldRect() const;

  void onEnter() override;
  void onExit() override;
  void visit(Renderer& renderer, const AffineTransform& parentWorld, uint8_t inheritedOpacity,
             const Color3B& inheritedColor) override;

 private:
  RefPtr<Node> _stencil;
  bool _inverted = false;
  float _alphaThreshold = 1;
};

}  // namespace eng

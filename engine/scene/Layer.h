#pragma once

#include "engine/input/Touch.h"
#include "engine/scene/Node.h"

namespace eng {

// A full-screen node (content size = visible size, anchor lower left) that
// screens and pop-ups derive from.  Opacity cascades by default so that a
// pop-up fades as a whole; colour does not.
class Layer : public Node {
 public:
  static Layer* create();
  bool init() override;

  // Screens bind these to their listeners; a layer on its own registers
  // none, so touches pass through it.
  virtual bool onTouchBegan(Touch* touch, Event* event) { (void)touch; (void)event; return false; }
  virtual void onTouchMoved(Touch* touch, Event* event) { (void)touch; (void)event; }
  virtual void onTouchEnded(Touch* touch, Event* event) { (void)touch; (void)event; }
  virtual void onTouchCancelled(Touch* touch, Event* event) { (void)touch; (void)event; }
};

// A layer filled with a colour; its alpha is the node's opacity.
class LayerColor : public Layer {
 public:
  static LayerColor* create();
  static LayerColor* create(const Color4B& color);
  static LayerColor* create(const Color4B& color, float width, float height);
  bool init() override;
  bool initWithColor(const Color4B& color);
  bool initWithColor(const Color4B& color, float width, float height);
  void draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) override;
};

}  // namespace eng

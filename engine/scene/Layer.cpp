/*
 * Sets up full-screen layers and colour-filled ones. The LayerColor factories and init all end in
 * the three-argument initWithColor, which runs the base setup first and then puts its own colour,
 * opacity and size on top.
 */
#include "engine/scene/Layer.h"

#include "engine/platform/Director.h"

namespace eng {

Layer* Layer::create() { return createAutoreleased<Layer>(); }

bool Layer::init() {
  setContentSize(Director::getInstance()->getVisibleSize());
  setCascadeOpacityEnabled(true);
  return true;
}

LayerColor* LayerColor::create() { return createAutoreleased<LayerColor>(); }

LayerColor* LayerColor::create(const Color4B& color) {
  return createAutoreleasedBy<LayerColor>([&](LayerColor& l) { return l.initWithColor(color); });
}

LayerColor* LayerColor::create(const Color4B& color, float width, float height) {
  return createAutoreleasedBy<LayerColor>([&](LayerColor& l) { return l.initWithColor(color, width, height); });
}

bool LayerColor::init() { return initWithColor(Color4B(0, 0, 0, 0)); }

bool LayerColor::initWithColor(const Color4B& color) {
  const Size s = Director::getInstance()->getVisibleSize();
  return initWithColor(color, s.width, s.height);
}

bool LayerColor::initWithColor(const Color4B& color, float width, float height) {
  // The call is qualified because a plain init() would reach LayerColor::init, which leads back
  // here without end. The size set below replaces the full-screen one from the base.
  if (!Layer::init()) return false;
  setColor(Color3B(color.r, color.g, color.b));
  setOpacity(color.a);
  setContentSize(Size(width, height));
  return true;
}

}  // namespace eng

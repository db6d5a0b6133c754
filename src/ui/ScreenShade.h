#pragma once

// The half-dark cover laid over the whole visible screen under a prompt, a
// dialogue or a result page, and the listener that keeps the taps on it for
// the layer that opened it.

#include "engine/base/Geometry.h"
#include "engine/input/EventListenerTouch.h"

namespace eng {
class Sprite;
}

// Centred on the visible area and ten units larger than it, so no edge of
// the screen below shows through at any aspect.
eng::Sprite* makeScreenShade(const eng::Size& visible);

// A swallowing listener that hands every touch to the layer's own handlers.
template <class Layer>
eng::EventListenerTouchOneByOne* swallowingTouchesOf(Layer* layer) {
  auto* listener = eng::EventListenerTouchOneByOne::create();
  listener->setSwallowTouches(true);
  listener->onTouchBegan = [layer](eng::Touch* t, eng::Event* e) { return layer->onTouchBegan(t, e); };
  listener->onTouchMoved = [layer](eng::Touch* t, eng::Event* e) { layer->onTouchMoved(t, e); };
  listener->onTouchEnded = [layer](eng::Touch* t, eng::Event* e) { layer->onTouchEnded(t, e); };
  return listener;
}

#pragma once

#include <cstdint>

#include "engine/base/Geometry.h"

namespace eng {

class Texture2D;

// What the scene graph asks of whatever draws it.  Coordinates are design
// points, origin bottom left; `world` maps a node's local space (origin at
// its lower-left corner, size = its content size) to design space.
class Renderer {
 public:
  virtual ~Renderer() = default;

  virtual void beginFrame(const Color4B& clear) { (void)clear; }
  virtual void endFrame() {}

  // Draws the part `src` (texels) of `texture` over the local rectangle
  // (0,0)-size, tinted by color (alpha included), mirrored on request.
  virtual void drawTexturedQuad(Texture2D* texture, const Rect& src, bool srcRotated,
                                const AffineTransform& world, const Size& size,
                                const Color4B& color, bool flipX, bool flipY) = 0;
  // Fills the local rectangle (0,0)-size with a colour.
  virtual void fillRect(const AffineTransform& world, const Size& size, const Color4B& color) = 0;

  // Restricts drawing to a design-space rectangle (or to everything but it
  // when inverted) until the matching popClip.  Clips nest.
  virtual void pushClipRect(const Rect& worldRect, bool inverted) = 0;
  virtual void popClip() = 0;

  // Quads drawn while on add their colour to what is below (glows, fire)
  // instead of covering it.
  virtual void setAdditiveBlending(bool on) { (void)on; }
};

}  // namespace eng

#pragma once

#include <cstdint>
#include <vector>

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
  // Whether the picture of the last frame stays shown, and readable, when a
  // frame draws nothing; then a frame that would draw the same picture again
  // is skipped.  A renderer that loses its picture (a resized output) says
  // no until it has drawn a whole frame again.
  virtual bool keepsLastFrame() const { return false; }
  // The picture kept is gone (an exposed window): the next frame draws and
  // shows everything again.
  virtual void forgetLastFrame() {}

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
  // The same for a shape made of rectangles that do not overlap (the opaque
  // part of a stencil picture); by default their bounding box.
  virtual void pushClipRegion(const std::vector<Rect>& worldRects, bool inverted);
  virtual void popClip() = 0;
  // Whether something drawn over the local rectangle (0,0)-size could show:
  // false only when it lies wholly outside the clip, so a node may skip
  // making a picture nobody would see.
  virtual bool reaches(const AffineTransform& world, const Size& size) const {
    (void)world;
    (void)size;
    return true;
  }

  // Quads drawn while on add their colour to what is below (glows, fire)
  // instead of covering it.
  virtual void setAdditiveBlending(bool on) { (void)on; }
};

inline void Renderer::pushClipRegion(const std::vector<Rect>& worldRects, bool inverted) {
  if (worldRects.empty()) {
    pushClipRect(Rect::ZERO, inverted);
    return;
  }
  float x0 = worldRects[0].getMinX(), y0 = worldRects[0].getMinY();
  float x1 = worldRects[0].getMaxX(), y1 = worldRects[0].getMaxY();
  for (const Rect& r : worldRects) {
    x0 = r.getMinX() < x0 ? r.getMinX() : x0;
    y0 = r.getMinY() < y0 ? r.getMinY() : y0;
    x1 = r.getMaxX() > x1 ? r.getMaxX() : x1;
    y1 = r.getMaxY() > y1 ? r.getMaxY() : y1;
  }
  pushClipRect(Rect(x0, y0, x1 - x0, y1 - y0), inverted);
}

}  // namespace eng

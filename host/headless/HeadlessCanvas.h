#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/SDLRenderer.h"

namespace eng::headless {

// Gives the headless host eyes: the software renderer draws into an
// in-memory image of the design size times `scale`, and
// HeadlessHost::screenshot writes that image as PNG.  With `everyFrame`,
// each stepped frame is drawn (tests read pixels after stepping), repainting
// only what changed since the frame before; without,
// only a screenshot draws, so long scripted runs do not pay for frames no
// one looks at.  Without a canvas, headless frames draw nothing.
class HeadlessCanvas {
 public:
  explicit HeadlessCanvas(float scale = 1.0f, bool everyFrame = true);
  ~HeadlessCanvas();
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

  bool ok() const { return _renderer != nullptr; }
  // Draws the running scene now (without running a frame), all of it.
  void draw();
  // The pixel at a design point of the last drawn frame.
  Color4B pixelAt(float x, float y) const;
  bool save(const std::string& path);
  SDLRenderer* renderer() const { return _renderer.get(); }

 private:
  std::unique_ptr<SDLRenderer> _renderer;
  bool _everyFrame = true;
};

}  // namespace eng::headless

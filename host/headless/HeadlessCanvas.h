#pragma once

#include <memory>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/render/SDLRenderer.h"

namespace eng::headless {

// Gives the headless host eyes: while it lives, every stepped frame is drawn
// by the software renderer into an in-memory image of the design size times
// `scale`, and HeadlessHost::screenshot writes that image as PNG.  Without
// one, headless frames draw nothing (most tests need no pixels).
class HeadlessCanvas {
 public:
  explicit HeadlessCanvas(float scale = 1.0f);
  ~HeadlessCanvas();
  HeadlessCanvas(const HeadlessCanvas&) = delete;
  HeadlessCanvas& operator=(const HeadlessCanvas&) = delete;

  bool ok() const { return _renderer != nullptr; }
  // Draws the running scene now (without running a frame).
  void draw();
  // The pixel at a design point of the last drawn frame.
  Color4B pixelAt(float x, float y) const;
  bool save(const std::string& path);
  SDLRenderer* renderer() const { return _renderer.get(); }

 private:
  std::unique_ptr<SDLRenderer> _renderer;
};

}  // namespace eng::headless

/*
 * Draws the running scene into an in-memory image and saves it when the headless host is asked for
 * a screenshot. The constructor builds the renderer and registers a hook that draws, then saves;
 * the destructor withdraws both. The image size comes from the Director, so a HeadlessHost, which
 * sets the design size, has to exist first.
 */
#include "host/headless/HeadlessCanvas.h"

#include <cmath>

#include "engine/platform/Director.h"
#include "engine/text/TTFText.h"
#include "host/headless/HeadlessHost.h"

namespace eng::headless {

HeadlessCanvas::HeadlessCanvas(float scale, bool everyFrame) : _everyFrame(everyFrame) {
  TTFTextMeasurer::install();
  Director* d = Director::getInstance();
  const Size design = d->getVisibleSize();
  // A 640 by 1136 design at scale 0.5 gives a 320 by 568 image.
  _renderer = SDLRenderer::createOffscreen(static_cast<int>(std::lround(design.width * scale)),
                                           static_cast<int>(std::lround(design.height * scale)), design);
  if (!_renderer) return;
  // Frame after frame, only what changed is drawn again.
  _renderer->setRedrawOnlyChanges(true);
  if (_everyFrame) d->setRenderer(_renderer.get());
  HeadlessHost::setScreenshotHook([this](const std::string& path) {
    draw();
    return save(path);
  });
}

// The hook holds a bare this and the Director a bare pointer, so both are cleared before the
// renderer dies; a renderer set by someone else stays.
HeadlessCanvas::~HeadlessCanvas() {
  HeadlessHost::setScreenshotHook(nullptr);
  if (_renderer && Director::getInstance()->getRenderer() == _renderer.get()) Director::getInstance()->setRenderer(nullptr);
}

void HeadlessCanvas::draw() {
  Director* d = Director::getInstance();
  if (!_renderer) return;
  // Put back at the end, so a canvas made without everyFrame does not start drawing the stepped
  // frames.
  Renderer* before = d->getRenderer();
  d->setRenderer(_renderer.get());
  // Asked for, a frame is drawn whole: a screenshot never rests on what the
  // frames before it left.
  _renderer->forgetLastFrame();
  d->drawScene();
  d->setRenderer(before);
}

Color4B HeadlessCanvas::pixelAt(float x, float y) const {
  return _renderer ? _renderer->pixelAtDesign(x, y) : Color4B{0, 0, 0, 0};
}

bool HeadlessCanvas::save(const std::string& path) { return _renderer && _renderer->saveScreenshot(path); }

}  // namespace eng::headless

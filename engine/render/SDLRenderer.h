#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScaledCopyCache.h"

namespace eng {

// Draws the scene graph through SDL's 2-D renderer: an accelerated one for a
// window, the software one for an in-memory surface (headless runs, tests,
// screenshots).  The design area is scaled to fit the output and centred,
// with black bars on the two sides that are left over.
class SDLRenderer : public Renderer {
 public:
  // Owns neither the window nor its lifetime; the renderer it makes is freed
  // with this object.
  static std::unique_ptr<SDLRenderer> createForWindow(SDL_Window* window, const Size& designSize);
  // An RGBA surface of pixelWidth x pixelHeight that the software renderer
  // draws into.
  static std::unique_ptr<SDLRenderer> createOffscreen(int pixelWidth, int pixelHeight, const Size& designSize);
  ~SDLRenderer() override;

  void beginFrame(const Color4B& clear) override;
  void endFrame() override;
  void drawTexturedQuad(Texture2D* texture, const Rect& src, bool srcRotated, const AffineTransform& world,
                        const Size& size, const Color4B& color, bool flipX, bool flipY) override;
  void fillRect(const AffineTransform& world, const Size& size, const Color4B& color) override;
  void pushClipRect(const Rect& worldRect, bool inverted) override;
  void pushClipRegion(const std::vector<Rect>& worldRects, bool inverted) override;
  void popClip() override;
  void setAdditiveBlending(bool on) override { _additive = on; }

  // The output changed size (a resized window): the letterbox is worked out
  // again.
  void outputResized();
  int outputWidth() const { return _outW; }
  int outputHeight() const { return _outH; }
  // Pixels per design unit, and where the design area sits in the output.
  float scale() const { return _scale; }
  SDL_FRect viewport() const { return {_offX, _offY, _designSize.width * _scale, _designSize.height * _scale}; }
  // Output pixel to design point (origin bottom left); outside the design
  // area the point lies outside (0,0)-designSize.
  Vec2 outputToDesign(float px, float py) const;

  // The pixel shown at a design point (offscreen output only; for a window
  // the pixels are read back).
  Color4B pixelAtDesign(float x, float y) const;
  Color4B pixelAt(int px, int py) const;
  // Saves the last finished frame as PNG.
  bool saveScreenshot(const std::string& path) const;
  // A copy of the output as an RGBA surface (the caller frees it).
  SDL_Surface* captureSurface() const;

  // Draw calls issued to SDL in the current frame (a clip with holes draws
  // a quad once per piece).
  uint64_t drawCallsThisFrame() const { return _drawCalls; }
  // Stretched copies the software renderer has made (for tests).
  const ScaledCopyCache& scaledCopies() const { return _scaled; }
  uint64_t id() const { return _id; }
  SDL_Renderer* sdlRenderer() const { return _renderer; }

 private:
  SDLRenderer() = default;
  void setup(const Size& designSize);
  SDL_FPoint toPixel(const AffineTransform& m, float x, float y) const;
  SDL_Rect toPixelRect(const Rect& worldRect) const;
  // Runs draw once per piece of the current clip region.
  template <class Fn>
  void forEachClipPiece(Fn&& draw);
  // The frame's clear is put off until the first drawing, which it can
  // skip when that drawing covers the whole output with opaque pixels.
  void clearUnlessCovered(const SDL_Rect* opaqueCover);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _target = nullptr;  // offscreen only
  uint64_t _id = 0;
  Size _designSize{640, 1136};
  int _outW = 0, _outH = 0;
  float _scale = 1, _offX = 0, _offY = 0;
  // The clip region: pixel rectangles that never overlap.  The bottom entry
  // is the design area.
  std::vector<std::vector<SDL_Rect>> _clipStack;
  uint64_t _drawCalls = 0;
  bool _additive = false;
  bool _software = false;
  bool _clearPending = false;
  Color4B _clearColor{0, 0, 0, 255};
  // 24 MB: a battle's figures at a few sizes each.
  ScaledCopyCache _scaled{24u << 20};
};

}  // namespace eng

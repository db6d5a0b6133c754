#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/base/Geometry.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScaledCopyCache.h"
#include "engine/render/SoftwareBlit.h"

namespace eng {

// Draws the scene graph through SDL's 2-D renderer: a hardware one for a
// window on a machine with a graphics processor, the software one for an
// in-memory surface (headless runs, tests, screenshots) and for a window on a
// machine without.  The design area is scaled to fit the output and centred,
// with black bars on the two sides that are left over.
class SDLRenderer : public Renderer {
 public:
  // Owns neither the window nor its lifetime; the renderer it makes is freed
  // with this object.  Without a graphics processor the frame is drawn in
  // software at the design size, exactly as headless, and each present
  // stretches it into the window's own pixels, with no graphics library in
  // between.
  static std::unique_ptr<SDLRenderer> createForWindow(SDL_Window* window, const Size& designSize);
  // Whether this machine shows a graphics processor to draw with.
  static bool hardwareRendererAvailable();
  // An RGBA surface of pixelWidth x pixelHeight that the software renderer
  // draws into.
  static std::unique_ptr<SDLRenderer> createOffscreen(int pixelWidth, int pixelHeight, const Size& designSize);
  ~SDLRenderer() override;

  void beginFrame(const Color4B& clear) override;
  void endFrame() override;
  // In software the frame stays in its surface; on a graphics processor
  // the window keeps showing what was last presented, as long as nothing
  // is presented over it (an idle frame presents nothing) and the host
  // says when the window lost it (exposed, resized, device reset).
  bool keepsLastFrame() const override { return (_software || _window) && !_frameLost; }
  void drawTexturedQuad(Texture2D* texture, const Rect& src, bool srcRotated, const AffineTransform& world,
                        const Size& size, const Color4B& color, bool flipX, bool flipY) override;
  void fillRect(const AffineTransform& world, const Size& size, const Color4B& color) override;
  void pushClipRect(const Rect& worldRect, bool inverted) override;
  void pushClipRegion(const std::vector<Rect>& worldRects, bool inverted) override;
  void popClip() override;
  bool reaches(const AffineTransform& world, const Size& size) const override;
  void setAdditiveBlending(bool on) override { _additive = on; }

  // The output changed size (a resized window): the letterbox is worked out
  // again.
  void outputResized();
  // Software drawing: each frame draws only the pixels where its drawings
  // differ from the last frame's (the rest of the picture is kept), and the
  // same picture a full frame would give.  Off by default.
  void setRedrawOnlyChanges(bool on) {
    _redrawOnlyChanges = on;
    _frameLost = true;
  }
  // The next frame draws everything again.
  void forgetLastFrame() override { _frameLost = true; }
  // The pixels the last frame drew (all of them without the setting above).
  SDL_Rect lastDamage() const { return _lastDamage; }
  // The same as rectangles that never overlap, each repainted on its own
  // (none when nothing changed).
  const std::vector<SDL_Rect>& lastDamageRects() const { return _lastDamageRects; }
  int outputWidth() const { return _outW; }
  int outputHeight() const { return _outH; }
  // Pixels per design unit, and where the design area sits in the output.
  float scale() const { return _scale; }
  SDL_FRect viewport() const { return {_offX, _offY, _designSize.width * _scale, _designSize.height * _scale}; }
  // Output pixel to design point (origin bottom left); outside the design
  // area the point lies outside (0,0)-designSize.
  Vec2 outputToDesign(float px, float py) const;

  // The pixel drawn at a design point (read back for a hardware window; a
  // software window's frame at the design size).
  Color4B pixelAtDesign(float x, float y) const;
  Color4B pixelAt(int px, int py) const;
  // Saves the last finished frame as PNG.
  bool saveScreenshot(const std::string& path) const;
  // A copy of the frame drawn as an RGBA surface (the caller frees it).
  SDL_Surface* captureSurface() const;

  // Draw calls issued to SDL in the current frame (a clip with holes draws
  // a quad once per piece).
  uint64_t drawCallsThisFrame() const { return _drawCalls; }
  // Stretched copies the software renderer has made (for tests).
  const ScaledCopyCache& scaledCopies() const { return _scaled; }
  uint64_t id() const { return _id; }
  SDL_Renderer* sdlRenderer() const { return _renderer; }
  // Drawing in software (in memory, or for a window without a graphics
  // processor).
  bool isSoftware() const { return _software; }

 private:
  SDLRenderer() = default;
  void setup(const Size& designSize);
  SDL_FPoint toPixel(const AffineTransform& m, float x, float y) const;
  // The software frame into the window, stretched to its letterbox: only
  // the window's parts showing `changed` (frame pixels), or all of it.
  void presentToWindow(const std::vector<SDL_Rect>* changed);
  // Draws `from` of an ARGB picture one to one over `to` of the frame,
  // within the clip (software drawing only).
  void drawPixels(SDL_Surface* pixels, const SDL_Rect& from, const SDL_Rect& to, const Color4B& color,
                  BlitMode mode);
  // Runs draw(piece) for each piece of `area` (frame pixels) within the clip
  // and the frame, after what SDL still holds back.
  template <class Fn>
  void forEachPixelPiece(const SDL_Rect& area, Fn&& draw);
  SDL_Rect toPixelRect(const Rect& worldRect) const;
  void drawQuadNow(Texture2D* texture, const Rect& src, bool srcRotated, const AffineTransform& world,
                   const Size& size, const Color4B& color, bool flipX, bool flipY);
  // Whether a frame's texels lie wholly inside its picture, so the software
  // frame draws it itself, exactly however it is cut.
  static bool texelsInside(Texture2D* texture, const Rect& src, bool srcRotated);
  // A quad that is not upright, or whose frame is packed on its side, drawn
  // in software through the map from its pixels to its texels.
  void drawMapped(Texture2D* texture, const Rect& src, bool srcRotated, const AffineTransform& world,
                  const Size& size, const Color4B& color, bool flipX, bool flipY, BlitMode mode);
  void fillNow(const AffineTransform& world, const Size& size, const Color4B& color);
  // Keeps a drawing of the frame being recorded, with the pixels it may reach.
  void record(DrawCommand c);
  // The pixels a quad over the local rectangle may touch within the clip.
  SDL_Rect reachOf(const AffineTransform& world, const Size& size) const;
  // Draws the recorded frame within `damage` only, over the kept picture.
  void replay(const SDL_Rect& damage);
  // Runs draw once per piece of the current clip region.
  template <class Fn>
  void forEachClipPiece(Fn&& draw);
  // The frame's clear is put off until the first drawing, which it can
  // skip when that drawing covers the whole output with opaque pixels.
  void clearUnlessCovered(const SDL_Rect* opaqueCover);

  SDL_Window* _window = nullptr;
  SDL_Renderer* _renderer = nullptr;
  SDL_Surface* _target = nullptr;  // what the software renderer draws into
  SDL_Surface* _stretched = nullptr;  // the frame at the window's size, when its format differs
  std::vector<int> _stretchColumns;   // the frame column under each window column of a part
  // Where the design sits in the window, when the frame is drawn elsewhere
  // (a software frame presented into a window).
  float _winScale = 1, _winOffX = 0, _winOffY = 0;
  uint64_t _id = 0;
  Size _designSize{640, 1136};
  int _outW = 0, _outH = 0;    // the output: the window, or the in-memory picture
  int _drawW = 0, _drawH = 0;  // what is drawn into (the frame of a software window differs)
  float _scale = 1, _offX = 0, _offY = 0;
  // The clip region: pixel rectangles that never overlap.  The bottom entry
  // is the design area.
  std::vector<std::vector<SDL_Rect>> _clipStack;
  uint64_t _drawCalls = 0;
  bool _additive = false;
  bool _software = false;
  bool _clearPending = false;
  // The output changed since the last whole frame: the kept picture no
  // longer fits it.
  bool _frameLost = true;
  bool _redrawOnlyChanges = false;
  bool _recording = false;
  bool _replaying = false;
  bool _replayClipped = false;  // the drawing being replayed lies in a clip of its own
  DrawList _list, _lastList;
  std::vector<int> _clipIds;  // the recorded clip regions pushed and not yet popped
  SDL_Rect _damage{0, 0, 0, 0};  // what the frame being drawn repaints
  SDL_Rect _lastDamage{0, 0, 0, 0};
  std::vector<SDL_Rect> _lastDamageRects;
  SDL_Rect _designArea{0, 0, 0, 0};
  Color4B _clearColor{0, 0, 0, 255};
  // 8 MB: a battle's figures at a few sizes each, and what a long battle's
  // effects leave is let go before it weighs on the process (12 MB kept 8
  // more resident through the opening story's battle, as the heap's freed
  // pieces, and drew no faster).
  ScaledCopyCache _scaled{8u << 20};
};

}  // namespace eng

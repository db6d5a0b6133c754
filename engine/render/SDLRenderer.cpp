#include "engine/render/SDLRenderer.h"

#include <SDL_image.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <string>

#include "engine/base/Log.h"
#include "engine/render/SoftwareBlit.h"
#include "engine/render/Texture2D.h"

namespace eng {

namespace {
std::atomic<uint64_t> g_nextRendererId{1};

SDL_Rect intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect r;
  if (!SDL_IntersectRect(&a, &b, &r)) return {0, 0, 0, 0};
  return r;
}

// The parts of `piece` outside `hole`: at most four rectangles that do not
// overlap (bands above and below, then the strips left and right).
void subtract(const SDL_Rect& piece, const SDL_Rect& hole, std::vector<SDL_Rect>& out) {
  SDL_Rect in = intersect(piece, hole);
  if (in.w <= 0 || in.h <= 0) {
    out.push_back(piece);
    return;
  }
  const int pBottom = piece.y + piece.h, inBottom = in.y + in.h;
  if (in.y > piece.y) out.push_back({piece.x, piece.y, piece.w, in.y - piece.y});
  if (pBottom > inBottom) out.push_back({piece.x, inBottom, piece.w, pBottom - inBottom});
  if (in.x > piece.x) out.push_back({piece.x, in.y, in.x - piece.x, in.h});
  const int pRight = piece.x + piece.w, inRight = in.x + in.w;
  if (pRight > inRight) out.push_back({inRight, in.y, pRight - inRight, in.h});
}

SDL_Color toSDL(const Color4B& c) { return {c.r, c.g, c.b, c.a}; }
}  // namespace

bool SDLRenderer::hardwareRendererAvailable() {
#ifdef __linux__
  // A graphics processor shows up as a device node; without one the only
  // graphics library is a software one, slower than drawing in software
  // directly and far larger.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator("/dev/dri", ec)) {
    const std::string name = entry.path().filename().string();
    if (name.rfind("renderD", 0) == 0 || name.rfind("card", 0) == 0) return true;
  }
  return std::filesystem::exists("/dev/nvidia0", ec);
#else
  return true;
#endif
}

namespace {

// A graphics library that rasterises on the processor is no graphics
// processor.
bool drawsOnAGraphicsProcessor(SDL_Renderer* renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(renderer, &info) != 0 || !(info.flags & SDL_RENDERER_ACCELERATED)) return false;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  if (!getString || !SDL_GL_GetCurrentContext()) return true;  // not a graphics library we can ask
  const char* name = reinterpret_cast<const char*>(getString(0x1F01 /* GL_RENDERER */));
  if (!name) return true;
  const std::string n(name);
  for (const char* soft : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
    if (n.find(soft) != std::string::npos) return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<SDLRenderer> SDLRenderer::createForWindow(SDL_Window* window, const Size& designSize) {
  std::unique_ptr<SDLRenderer> r(new SDLRenderer());
  r->_window = window;
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "1");
  if (hardwareRendererAvailable()) {
    r->_renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (r->_renderer && !drawsOnAGraphicsProcessor(r->_renderer)) {
      SDL_DestroyRenderer(r->_renderer);
      r->_renderer = nullptr;
    }
    if (r->_renderer) {
      r->setup(designSize);
      return r;
    }
  }
  logTagged(LogLevel::Info, "render", "no graphics processor: drawing in software");
  // The window's pixels are written straight to the display, not uploaded
  // through a graphics library.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  r->_target = SDL_CreateRGBSurfaceWithFormat(0, static_cast<int>(std::lround(designSize.width)),
                                              static_cast<int>(std::lround(designSize.height)), 32,
                                              SDL_PIXELFORMAT_ARGB8888);
  if (r->_target) {
    SDL_SetSurfaceBlendMode(r->_target, SDL_BLENDMODE_NONE);
    r->_renderer = SDL_CreateSoftwareRenderer(r->_target);
  }
  if (!r->_renderer || !SDL_GetWindowSurface(window)) {
    logTagged(LogLevel::Error, "render", "cannot draw into the window: %s", SDL_GetError());
    return nullptr;
  }
  r->_software = true;
  r->setup(designSize);
  return r;
}

std::unique_ptr<SDLRenderer> SDLRenderer::createOffscreen(int pixelWidth, int pixelHeight, const Size& designSize) {
  std::unique_ptr<SDLRenderer> r(new SDLRenderer());
  r->_target = SDL_CreateRGBSurfaceWithFormat(0, pixelWidth, pixelHeight, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!r->_target) {
    logTagged(LogLevel::Error, "render", "cannot create a %dx%d surface: %s", pixelWidth, pixelHeight, SDL_GetError());
    return nullptr;
  }
  // The frame is copied out as it is, never blended onto something else.
  SDL_SetSurfaceBlendMode(r->_target, SDL_BLENDMODE_NONE);
  r->_renderer = SDL_CreateSoftwareRenderer(r->_target);
  r->_software = true;
  if (!r->_renderer) {
    logTagged(LogLevel::Error, "render", "cannot create the software renderer: %s", SDL_GetError());
    return nullptr;
  }
  r->setup(designSize);
  return r;
}

void SDLRenderer::setup(const Size& designSize) {
  _id = g_nextRendererId++;
  _designSize = designSize;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
  outputResized();
}

SDLRenderer::~SDLRenderer() {
  _scaled.clear();
  Texture2D::rendererDestroyed(_id);
  if (_renderer) SDL_DestroyRenderer(_renderer);
  if (_target) SDL_FreeSurface(_target);
  if (_stretched) SDL_FreeSurface(_stretched);
}

namespace {
// The design fitted into w x h pixels and centred.
void fit(const Size& design, int w, int h, float& scale, float& offX, float& offY) {
  if (design.width <= 0 || design.height <= 0 || w <= 0 || h <= 0) {
    scale = 1;
    offX = offY = 0;
    return;
  }
  scale = std::min(w / design.width, h / design.height);
  offX = (w - design.width * scale) / 2;
  offY = (h - design.height * scale) / 2;
}
}  // namespace

void SDLRenderer::outputResized() {
  _frameLost = true;
  int drawW = 0, drawH = 0;
  if (_target) {
    drawW = _target->w;
    drawH = _target->h;
  } else {
    SDL_GetRendererOutputSize(_renderer, &drawW, &drawH);
  }
  fit(_designSize, drawW, drawH, _scale, _offX, _offY);
  _drawW = _outW = drawW;
  _drawH = _outH = drawH;
  _winScale = _scale;
  _winOffX = _offX;
  _winOffY = _offY;
  if (_window && _target) {
    // The frame is drawn at the design size; the window is what the player
    // sees and clicks.
    SDL_Surface* out = SDL_GetWindowSurface(_window);
    if (out) {
      _outW = out->w;
      _outH = out->h;
    }
    fit(_designSize, _outW, _outH, _winScale, _winOffX, _winOffY);
  }
}

Vec2 SDLRenderer::outputToDesign(float px, float py) const {
  return {(px - _winOffX) / _winScale, _designSize.height - (py - _winOffY) / _winScale};
}

SDL_FPoint SDLRenderer::toPixel(const AffineTransform& m, float x, float y) const {
  const Vec2 p = m.apply(Vec2(x, y));
  return {_offX + p.x * _scale, _offY + (_designSize.height - p.y) * _scale};
}

void SDLRenderer::beginFrame(const Color4B& clear) {
  _drawCalls = 0;
  const SDL_Rect area{static_cast<int>(std::lround(_offX)), static_cast<int>(std::lround(_offY)),
                      static_cast<int>(std::lround(_designSize.width * _scale)),
                      static_cast<int>(std::lround(_designSize.height * _scale))};
  _clipStack.assign(1, {area});
  _clearPending = true;
  _damage = {0, 0, _drawW, _drawH};
  _recording = _redrawOnlyChanges && _software && _target;
  if (_recording) {
    // A new clear colour repaints everything.
    if (!(clear == _clearColor)) _frameLost = true;
    _list.clear();
    _clipIds.clear();
  }
  _clearColor = clear;
}

SDL_Rect SDLRenderer::reachOf(const AffineTransform& world, const Size& size) const {
  // Where its four corners land, a pixel wider for rounding, cut to its clip.
  float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const float corners[4][2] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  for (int i = 0; i < 4; ++i) {
    const SDL_FPoint p = toPixel(world, corners[i][0], corners[i][1]);
    x0 = i == 0 ? p.x : std::min(x0, p.x);
    y0 = i == 0 ? p.y : std::min(y0, p.y);
    x1 = i == 0 ? p.x : std::max(x1, p.x);
    y1 = i == 0 ? p.y : std::max(y1, p.y);
  }
  // Far off the output, the box is cut before it is turned into whole pixels.
  const float limit = 4.0f * static_cast<float>(std::max(_drawW, _drawH)) + 16;
  auto clampPx = [&](float v) { return std::clamp(v, -limit, limit); };
  const int ix0 = static_cast<int>(std::floor(clampPx(x0))) - 2, iy0 = static_cast<int>(std::floor(clampPx(y0))) - 2;
  const int ix1 = static_cast<int>(std::ceil(clampPx(x1))) + 2, iy1 = static_cast<int>(std::ceil(clampPx(y1))) + 2;
  const SDL_Rect box{ix0, iy0, ix1 - ix0, iy1 - iy0};
  SDL_Rect reach{0, 0, 0, 0};
  if (_clipStack.empty()) return box;
  for (const SDL_Rect& piece : _clipStack.back()) reach = unionOf(reach, intersect(box, piece));
  return reach;
}

bool SDLRenderer::reaches(const AffineTransform& world, const Size& size) const {
  const SDL_Rect r = reachOf(world, size);
  return r.w > 0 && r.h > 0;
}

void SDLRenderer::record(DrawCommand c) {
  c.bounds = reachOf(c.world, c.size);
  c.clip = _clipIds.empty() ? -1 : _clipIds.back();
  c.additive = _additive;
  _list.add(std::move(c));
}

void SDLRenderer::replay(const SDL_Rect& damage) {
  _damage = damage;
  _clearPending = true;
  const std::vector<SDL_Rect> area = _clipStack.front();
  const bool additive = _additive;
  _replaying = true;
  for (const DrawCommand& c : _list.commands()) {
    // What lies wholly outside the damage draws nothing in it.
    if (intersect(c.bounds, damage).w <= 0) continue;
    const std::vector<SDL_Rect>& region = c.clip < 0 ? area : _list.clip(c.clip);
    _clipStack.resize(1);
    _clipStack[0].clear();
    for (const SDL_Rect& piece : region) {
      const SDL_Rect cut = intersect(piece, damage);
      if (cut.w > 0 && cut.h > 0) _clipStack[0].push_back(cut);
    }
    _replayClipped = c.clip >= 0;
    _additive = c.additive;
    if (c.fill) {
      fillNow(c.world, c.size, c.color);
    } else {
      drawQuadNow(c.texture.get(), c.src, c.srcRotated, c.world, c.size, c.color, c.flipX, c.flipY);
    }
  }
  _replaying = false;
  _replayClipped = false;
  _additive = additive;
  _clipStack.assign(1, area);
  clearUnlessCovered(nullptr);
}

void SDLRenderer::clearUnlessCovered(const SDL_Rect* opaqueCover) {
  if (!_clearPending) return;
  _clearPending = false;
  // Only a drawing that reaches every pixel being drawn, bars included,
  // makes the clear pointless.
  const bool unclipped = _replaying ? !_replayClipped : _clipStack.size() == 1;
  if (opaqueCover && unclipped && opaqueCover->x <= _damage.x && opaqueCover->y <= _damage.y &&
      opaqueCover->x + opaqueCover->w >= _damage.x + _damage.w &&
      opaqueCover->y + opaqueCover->h >= _damage.y + _damage.h) {
    return;
  }
  const bool whole = _damage.x <= 0 && _damage.y <= 0 && _damage.w >= _drawW && _damage.h >= _drawH;
  const SDL_Rect area = _replaying ? _designArea : _clipStack.front().front();
  // Black for the bars beside the design area, the clear colour in it; a
  // damage wholly inside the area takes the clear colour alone, in one fill.
  const bool inArea = area.x <= _damage.x && area.y <= _damage.y && area.x + area.w >= _damage.x + _damage.w &&
                      area.y + area.h >= _damage.y + _damage.h;
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
  if (inArea) {
    SDL_SetRenderDrawColor(_renderer, _clearColor.r, _clearColor.g, _clearColor.b, 255);
  } else {
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 255);
  }
  if (whole) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_RenderClear(_renderer);
  } else {
    SDL_RenderSetClipRect(_renderer, &_damage);
    SDL_RenderFillRect(_renderer, &_damage);
  }
  if (!inArea) {
    SDL_SetRenderDrawColor(_renderer, _clearColor.r, _clearColor.g, _clearColor.b, 255);
    SDL_RenderFillRect(_renderer, &area);
  }
  SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
}

void SDLRenderer::endFrame() {
  // Only what this frame repainted goes to the window, unless the frame was
  // drawn whole or the window may have lost its picture.
  const bool presentAll = !_recording || _frameLost;
  if (_recording) {
    _recording = false;
    const SDL_Rect whole{0, 0, _drawW, _drawH};
    std::vector<SDL_Rect> damage = _frameLost ? std::vector<SDL_Rect>{whole} : _list.damageSince(_lastList);
    // Most of the frame changed: one whole pass costs no more.
    int64_t changed = 0;
    for (const SDL_Rect& d : damage) changed += static_cast<int64_t>(d.w) * d.h;
    if (changed * 2 > static_cast<int64_t>(_drawW) * _drawH) damage.assign(1, whole);
    _designArea = _clipStack.front().front();
    _clearPending = false;
    _lastDamage = {0, 0, 0, 0};
    for (const SDL_Rect& d : damage) {
      replay(d);
      _lastDamage = unionOf(_lastDamage, d);
    }
    _lastDamageRects = std::move(damage);
    std::swap(_list, _lastList);
  }
  clearUnlessCovered(nullptr);
  _frameLost = false;
  SDL_RenderSetClipRect(_renderer, nullptr);
  SDL_RenderPresent(_renderer);
  if (_window && _target) presentToWindow(presentAll ? nullptr : &_lastDamageRects);
}

namespace {

// Nearest-pixel stretching of `from` (the whole frame) into `area` of `into`,
// for the pixels of `part` (inside `area`) only: each pixel takes the frame
// pixel under its centre, so a part stretched alone equals the same part of
// the whole stretched.  Both pictures 32-bit.
void stretchPart(const SDL_Surface* from, SDL_Surface* into, const SDL_Rect& area, const SDL_Rect& part,
                 std::vector<int>& columns) {
  if (part.w <= 0 || part.h <= 0) return;
  const int64_t sw = from->w, sh = from->h, aw = area.w, ah = area.h;
  columns.resize(static_cast<std::size_t>(part.w));
  for (int i = 0; i < part.w; ++i)
    columns[static_cast<std::size_t>(i)] = static_cast<int>(((part.x - area.x + i) * int64_t{2} + 1) * sw / (2 * aw));
  for (int y = part.y; y < part.y + part.h; ++y) {
    const int64_t sy = ((y - area.y) * int64_t{2} + 1) * sh / (2 * ah);
    const auto* s = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(from->pixels) + sy * from->pitch);
    auto* d = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(into->pixels) + static_cast<int64_t>(y) * into->pitch) +
              part.x;
    if (aw == sw) {
      std::memcpy(d, s + columns[0], static_cast<std::size_t>(part.w) * 4);
      continue;
    }
    for (int i = 0; i < part.w; ++i) d[i] = s[columns[static_cast<std::size_t>(i)]];
  }
}

}  // namespace

void SDLRenderer::presentToWindow(const std::vector<SDL_Rect>* changed) {
  SDL_Surface* out = SDL_GetWindowSurface(_window);
  if (!out) return;
  if (out->w != _outW || out->h != _outH) {
    outputResized();
    changed = nullptr;
  }
  const SDL_Rect area{static_cast<int>(std::lround(_winOffX)), static_cast<int>(std::lround(_winOffY)),
                      static_cast<int>(std::lround(_designSize.width * _winScale)),
                      static_cast<int>(std::lround(_designSize.height * _winScale))};
  if (area.w <= 0 || area.h <= 0) return;
  // The window's parts that show the frame's changed pixels (a pixel wider
  // each way for the stretch's rounding), or the whole area with its bars.
  std::vector<SDL_Rect> parts;
  if (changed) {
    for (const SDL_Rect& c : *changed) {
      const int64_t sw = _target->w, sh = _target->h;
      const int x0 = static_cast<int>(c.x * int64_t{area.w} / sw) - 1;
      const int x1 = static_cast<int>(((c.x + c.w) * int64_t{area.w} + sw - 1) / sw) + 1;
      const int y0 = static_cast<int>(c.y * int64_t{area.h} / sh) - 1;
      const int y1 = static_cast<int>(((c.y + c.h) * int64_t{area.h} + sh - 1) / sh) + 1;
      const SDL_Rect part = intersect({area.x + x0, area.y + y0, x1 - x0, y1 - y0}, area);
      if (part.w > 0 && part.h > 0) parts.push_back(part);
    }
    if (parts.empty()) return;
  } else {
    // The bars: what the area leaves of the window.
    const Uint32 black = SDL_MapRGB(out->format, 0, 0, 0);
    const SDL_Rect bars[4] = {{0, 0, out->w, area.y},
                              {0, area.y + area.h, out->w, out->h - area.y - area.h},
                              {0, area.y, area.x, area.h},
                              {area.x + area.w, area.y, out->w - area.x - area.w, area.h}};
    for (const SDL_Rect& b : bars) {
      if (b.w > 0 && b.h > 0) SDL_FillRect(out, &b, black);
    }
    parts.push_back(area);
  }
  // A window of 32-bit pixels in the frame's layout (alpha aside) takes the
  // stretch directly; another goes through a copy at the window's size,
  // converted part by part.
  const bool direct = out->format->BytesPerPixel == 4 && out->format->Rmask == _target->format->Rmask &&
                      out->format->Gmask == _target->format->Gmask && out->format->Bmask == _target->format->Bmask;
  SDL_Surface* into = out;
  if (!direct) {
    if (!_stretched || _stretched->w != out->w || _stretched->h != out->h) {
      if (_stretched) SDL_FreeSurface(_stretched);
      _stretched = SDL_CreateRGBSurfaceWithFormat(0, out->w, out->h, 32, _target->format->format);
      if (_stretched) SDL_SetSurfaceBlendMode(_stretched, SDL_BLENDMODE_NONE);
    }
    if (!_stretched) return;
    into = _stretched;
  }
  const bool locked = SDL_MUSTLOCK(into) && SDL_LockSurface(into) == 0;
  for (const SDL_Rect& part : parts) stretchPart(_target, into, area, part, _stretchColumns);
  if (locked) SDL_UnlockSurface(into);
  if (!direct) {
    for (SDL_Rect part : parts) {
      SDL_Rect to = part;
      SDL_BlitSurface(_stretched, &part, out, &to);
    }
  }
  if (changed) {
    SDL_UpdateWindowSurfaceRects(_window, parts.data(), static_cast<int>(parts.size()));
  } else {
    SDL_UpdateWindowSurface(_window);
  }
}

template <class Fn>
void SDLRenderer::forEachClipPiece(Fn&& draw) {
  if (_clipStack.empty()) {
    draw();
    ++_drawCalls;
    return;
  }
  for (const SDL_Rect& piece : _clipStack.back()) {
    if (piece.w <= 0 || piece.h <= 0) continue;
    SDL_RenderSetClipRect(_renderer, &piece);
    draw();
    ++_drawCalls;
  }
}

template <class Fn>
void SDLRenderer::forEachPixelPiece(const SDL_Rect& area, Fn&& draw) {
  // What SDL still holds back is drawn first, so the order stays.
  SDL_RenderFlush(_renderer);
  const SDL_Rect whole{0, 0, _target->w, _target->h};
  const SDL_Rect* pieces = _clipStack.empty() ? &whole : _clipStack.back().data();
  const std::size_t count = _clipStack.empty() ? 1 : _clipStack.back().size();
  for (std::size_t i = 0; i < count; ++i) {
    const SDL_Rect r = intersect(intersect(area, pieces[i]), whole);
    if (r.w <= 0 || r.h <= 0) continue;
    draw(r);
    ++_drawCalls;
  }
}

void SDLRenderer::drawPixels(SDL_Surface* pixels, const SDL_Rect& from, const SDL_Rect& to, const Color4B& color,
                             BlitMode mode) {
  forEachPixelPiece(to, [&](const SDL_Rect& r) {
    blitPixels(_target, r.x, r.y, pixels, from.x + r.x - to.x, from.y + r.y - to.y, r.w, r.h, color, mode);
  });
}

void SDLRenderer::drawTexturedQuad(Texture2D* texture, const Rect& src, bool srcRotated,
                                   const AffineTransform& world, const Size& size, const Color4B& color,
                                   bool flipX, bool flipY) {
  if (!texture || !texture->hasPixels() || color.a == 0 || size.width == 0 || size.height == 0) return;
  const float tw = texture->getPixelsWide(), th = texture->getPixelsHigh();
  if (tw <= 0 || th <= 0) return;
  if (!_recording) {
    drawQuadNow(texture, src, srcRotated, world, size, color, flipX, flipY);
    return;
  }
  DrawCommand c;
  c.texture = texture;
  c.serial = texture->serial();
  c.src = src;
  c.srcRotated = srcRotated;
  c.world = world;
  c.size = size;
  c.color = color;
  c.flipX = flipX;
  c.flipY = flipY;
  // What the software frame draws itself, a pixel at a time, is exact
  // however it is cut; a frame reaching past its picture goes through SDL's
  // own stretching and turning, which do not promise it.
  c.exactWhenCut = texelsInside(texture, src, srcRotated);
  record(std::move(c));
}

void SDLRenderer::drawQuadNow(Texture2D* texture, const Rect& src, bool srcRotated, const AffineTransform& world,
                              const Size& size, const Color4B& color, bool flipX, bool flipY) {
  const float tw = texture->getPixelsWide(), th = texture->getPixelsHigh();
  // An opaque picture drawn at full strength covers what is below: a copy,
  // not a blend.
  const bool opaque = !_additive && color.a == 255 && texture->isOpaque();
  // SDL's own copy of the picture, made only when SDL draws it.
  auto sdlTexture = [&] {
    SDL_Texture* t = texture->gpuTextureFor(_renderer, _id);
    if (t) SDL_SetTextureBlendMode(t, _additive ? SDL_BLENDMODE_ADD : opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    return t;
  };

  if (world.b == 0 && world.c == 0 && !srcRotated) {
    // Axis-aligned: one blit, which the software renderer does far faster
    // than two triangles.
    const SDL_FPoint p0 = toPixel(world, 0, 0), p1 = toPixel(world, size.width, size.height);
    const SDL_FRect dst{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    SDL_Rect s{static_cast<int>(std::lround(src.origin.x)), static_cast<int>(std::lround(src.origin.y)),
               static_cast<int>(std::lround(src.size.width)), static_cast<int>(std::lround(src.size.height))};
    int flip = SDL_FLIP_NONE;
    if ((world.a < 0) != flipX) flip |= SDL_FLIP_HORIZONTAL;
    // Design y points up and pixel y down: a positive d keeps the picture
    // upright.
    if ((world.d < 0) != flipY) flip |= SDL_FLIP_VERTICAL;
    // Where the software renderer puts it: the float rectangle cut to whole
    // pixels.
    const SDL_Rect d{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                     static_cast<int>(dst.h)};
    const bool inside = s.x >= 0 && s.y >= 0 && s.x + s.w <= static_cast<int>(tw) && s.y + s.h <= static_cast<int>(th);
    if (_software && _target && inside && d.w > 0 && d.h > 0) {
      // Stretching while blending costs several times a plain blit: a copy
      // made at the size drawn is drawn instead, pixel for pixel.
      const BlitMode mode = _additive ? BlitMode::Add : opaque ? BlitMode::Copy : BlitMode::Blend;
      SDL_Surface* pixels = texture->getSurface();
      SDL_Rect from = s;
      if (d.w != s.w || d.h != s.h || flip != SDL_FLIP_NONE) {
        // A plain shade (a dimmed screen is one picture stretched over all
        // of it) is the same stretched: no copy of megabytes to lay over it.
        uint32_t same = 0;
        if (texture->isUniform(same)) {
          clearUnlessCovered(opaque ? &d : nullptr);
          forEachPixelPiece(d, [&](const SDL_Rect& r) { blitUniform(_target, r.x, r.y, same, r.w, r.h, color, mode); });
          return;
        }
        pixels = _scaled.copyOf(texture->serial(), pixels, s, d.w, d.h, static_cast<SDL_RendererFlip>(flip));
        from = {0, 0, d.w, d.h};
      }
      if (pixels) {
        clearUnlessCovered(opaque ? &d : nullptr);
        drawPixels(pixels, from, d, color, mode);
        return;
      }
    }
    if (!(_software && _target && inside)) {
      SDL_Texture* tex = sdlTexture();
      if (!tex) return;
      SDL_SetTextureColorMod(tex, color.r, color.g, color.b);
      SDL_SetTextureAlphaMod(tex, color.a);
      clearUnlessCovered(nullptr);
      forEachClipPiece(
          [&] { SDL_RenderCopyExF(_renderer, tex, &s, &dst, 0, nullptr, static_cast<SDL_RendererFlip>(flip)); });
      return;
    }
  }
  if (_software && _target && texelsInside(texture, src, srcRotated)) {
    clearUnlessCovered(nullptr);
    drawMapped(texture, src, srcRotated, world, size, color, flipX, flipY,
               _additive ? BlitMode::Add : opaque ? BlitMode::Copy : BlitMode::Blend);
    return;
  }
  clearUnlessCovered(nullptr);

  // Corners in local space: bottom-left, bottom-right, top-right, top-left,
  // with where each sits in the unrotated frame (fu right, fv down).
  static constexpr float kLocal[4][2] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  static constexpr float kFrame[4][2] = {{0, 1}, {1, 1}, {1, 0}, {0, 0}};
  SDL_Vertex v[4];
  const SDL_Color c = toSDL(color);
  for (int i = 0; i < 4; ++i) {
    float fu = kFrame[i][0], fv = kFrame[i][1];
    if (flipX) fu = 1 - fu;
    if (flipY) fv = 1 - fv;
    float tx, ty;
    if (srcRotated) {
      // Packed a quarter turn clockwise: the frame's width runs down the
      // sheet and its height across.
      tx = src.origin.x + (1 - fv) * src.size.height;
      ty = src.origin.y + fu * src.size.width;
    } else {
      tx = src.origin.x + fu * src.size.width;
      ty = src.origin.y + fv * src.size.height;
    }
    v[i].position = toPixel(world, kLocal[i][0] * size.width, kLocal[i][1] * size.height);
    v[i].color = c;
    v[i].tex_coord = {tx / tw, ty / th};
  }
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  SDL_Texture* tex = sdlTexture();
  if (!tex) return;
  SDL_SetTextureColorMod(tex, 255, 255, 255);
  SDL_SetTextureAlphaMod(tex, 255);
  forEachClipPiece([&] { SDL_RenderGeometry(_renderer, tex, v, 4, kIdx, 6); });
}

namespace {

// The texels a frame takes in its picture, whole: a quarter-turned frame
// lies on its side there.
SDL_Rect texelRect(const Rect& src, bool srcRotated) {
  const int x = static_cast<int>(std::lround(src.origin.x)), y = static_cast<int>(std::lround(src.origin.y));
  const int w = static_cast<int>(std::lround(src.size.width)), h = static_cast<int>(std::lround(src.size.height));
  return srcRotated ? SDL_Rect{x, y, h, w} : SDL_Rect{x, y, w, h};
}

}  // namespace

bool SDLRenderer::texelsInside(Texture2D* texture, const Rect& src, bool srcRotated) {
  const SDL_Rect t = texelRect(src, srcRotated);
  return t.x >= 0 && t.y >= 0 && t.w > 0 && t.h > 0 && t.x + t.w <= static_cast<int>(texture->getPixelsWide()) &&
         t.y + t.h <= static_cast<int>(texture->getPixelsHigh());
}

void SDLRenderer::drawMapped(Texture2D* texture, const Rect& src, bool srcRotated, const AffineTransform& world,
                             const Size& size, const Color4B& color, bool flipX, bool flipY, BlitMode mode) {
  // Local point to output pixel: p = M l + o.
  const double s = _scale;
  const double m00 = world.a * s, m01 = world.c * s, m10 = -world.b * s, m11 = -world.d * s;
  const double o0 = _offX + world.tx * s, o1 = _offY + (_designSize.height - world.ty) * s;
  const double det = m00 * m11 - m01 * m10;
  if (std::fabs(det) < 1e-9) return;  // edge on: nothing to see
  // Local point to texel: fu across the frame, fv down it, each 0..1.
  const SDL_Rect t = texelRect(src, srcRotated);
  const double fuA = (flipX ? -1.0 : 1.0) / size.width, fuB = flipX ? 1.0 : 0.0;
  const double fvA = (flipY ? 1.0 : -1.0) / size.height, fvB = flipY ? 0.0 : 1.0;
  // u = n00 lx + n01 ly + t0, v = n10 lx + n11 ly + t1.
  double n00, n01, t0, n10, n11, t1;
  if (srcRotated) {
    // Packed a quarter turn clockwise: u runs up the frame, v across it.
    const double fw = t.h, fh = t.w;  // the frame's own width and height
    n00 = 0, n01 = -fvA * fh, t0 = t.x + (1 - fvB) * fh;
    n10 = fuA * fw, n11 = 0, t1 = t.y + fuB * fw;
  } else {
    n00 = fuA * t.w, n01 = 0, t0 = t.x + fuB * t.w;
    n10 = 0, n11 = fvA * t.h, t1 = t.y + fvB * t.h;
  }
  // Pixel to local: the inverse of M.
  const double i00 = m11 / det, i01 = -m01 / det, i10 = -m10 / det, i11 = m00 / det;
  const double a00 = n00 * i00 + n01 * i10, a01 = n00 * i01 + n01 * i11;
  const double a10 = n10 * i00 + n11 * i10, a11 = n10 * i01 + n11 * i11;
  const double c0 = t0 - (a00 * o0 + a01 * o1), c1 = t1 - (a10 * o0 + a11 * o1);
  // A picture squeezed to almost nothing steps past the fixed point's range.
  const double steepest = std::max({std::fabs(a00), std::fabs(a01), std::fabs(a10), std::fabs(a11)});
  if (steepest > 65536) return;
  const TexelMap map = TexelMap::fromPixelCentres(a00, a01, c0, a10, a11, c1);
  // The pixels the quad can reach.
  double x0 = 0, y0 = 0, x1 = 0, y1 = 0;
  const double corners[4][2] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  for (int i = 0; i < 4; ++i) {
    const double px = m00 * corners[i][0] + m01 * corners[i][1] + o0;
    const double py = m10 * corners[i][0] + m11 * corners[i][1] + o1;
    x0 = i == 0 ? px : std::min(x0, px);
    y0 = i == 0 ? py : std::min(y0, py);
    x1 = i == 0 ? px : std::max(x1, px);
    y1 = i == 0 ? py : std::max(y1, py);
  }
  const double limit = 1 << 20;
  const int bx0 = static_cast<int>(std::floor(std::clamp(x0, -limit, limit))) - 1;
  const int by0 = static_cast<int>(std::floor(std::clamp(y0, -limit, limit))) - 1;
  const int bx1 = static_cast<int>(std::ceil(std::clamp(x1, -limit, limit))) + 1;
  const int by1 = static_cast<int>(std::ceil(std::clamp(y1, -limit, limit))) + 1;
  const SDL_Rect box{bx0, by0, bx1 - bx0, by1 - by0};
  forEachPixelPiece(box,
                    [&](const SDL_Rect& r) { blitMapped(_target, r, texture->getSurface(), t, map, color, mode); });
}

void SDLRenderer::fillRect(const AffineTransform& world, const Size& size, const Color4B& color) {
  if (color.a == 0 || size.width == 0 || size.height == 0) return;
  if (!_recording) {
    fillNow(world, size, color);
    return;
  }
  DrawCommand c;
  c.fill = true;
  c.world = world;
  c.size = size;
  c.color = color;
  c.exactWhenCut = world.b == 0 && world.c == 0;
  record(std::move(c));
}

void SDLRenderer::fillNow(const AffineTransform& world, const Size& size, const Color4B& color) {
  if (world.b == 0 && world.c == 0) {
    const SDL_FPoint p0 = toPixel(world, 0, 0), p1 = toPixel(world, size.width, size.height);
    const SDL_FRect r{std::min(p0.x, p1.x), std::min(p0.y, p1.y), std::fabs(p1.x - p0.x), std::fabs(p1.y - p0.y)};
    // The pixels a fill reaches, as the software renderer cuts it.
    const SDL_Rect covered{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w), static_cast<int>(r.h)};
    clearUnlessCovered(color.a == 255 ? &covered : nullptr);
    if (_software && _target && color.a < 255) {
      // SDL blends a fill a pixel at a time with divisions (4 ms for a
      // dimmed screen); the same pixels are made here several at a time.
      // SDL fills at least one pixel each way.
      const SDL_Rect reached{covered.x, covered.y, std::max(covered.w, 1), std::max(covered.h, 1)};
      forEachPixelPiece(reached, [&](const SDL_Rect& piece) { blendFill(_target, piece, color); });
      return;
    }
    SDL_SetRenderDrawColor(_renderer, color.r, color.g, color.b, color.a);
    // An opaque fill needs no blending, which the software renderer does
    // pixel by pixel.
    if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    forEachClipPiece([&] { SDL_RenderFillRectF(_renderer, &r); });
    if (color.a == 255) SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_BLEND);
    return;
  }
  clearUnlessCovered(nullptr);
  SDL_Vertex v[4];
  const SDL_Color c = toSDL(color);
  const float corners[4][2] = {{0, 0}, {size.width, 0}, {size.width, size.height}, {0, size.height}};
  for (int i = 0; i < 4; ++i) {
    v[i].position = toPixel(world, corners[i][0], corners[i][1]);
    v[i].color = c;
    v[i].tex_coord = {0, 0};
  }
  static constexpr int kIdx[6] = {0, 1, 2, 0, 2, 3};
  forEachClipPiece([&] { SDL_RenderGeometry(_renderer, nullptr, v, 4, kIdx, 6); });
}

SDL_Rect SDLRenderer::toPixelRect(const Rect& worldRect) const {
  const float x0 = _offX + worldRect.getMinX() * _scale, x1 = _offX + worldRect.getMaxX() * _scale;
  const float y0 = _offY + (_designSize.height - worldRect.getMaxY()) * _scale;
  const float y1 = _offY + (_designSize.height - worldRect.getMinY()) * _scale;
  // Shared edges of neighbouring rectangles round alike, so a shape made of
  // bands has no gaps or overlaps.
  const int ix0 = static_cast<int>(std::lround(std::min(x0, x1))), ix1 = static_cast<int>(std::lround(std::max(x0, x1)));
  const int iy0 = static_cast<int>(std::lround(std::min(y0, y1))), iy1 = static_cast<int>(std::lround(std::max(y0, y1)));
  return {ix0, iy0, ix1 - ix0, iy1 - iy0};
}

void SDLRenderer::pushClipRect(const Rect& worldRect, bool inverted) {
  pushClipRegion(std::vector<Rect>{worldRect}, inverted);
}

void SDLRenderer::pushClipRegion(const std::vector<Rect>& worldRects, bool inverted) {
  std::vector<SDL_Rect> region =
      _clipStack.empty() ? std::vector<SDL_Rect>{{0, 0, _drawW, _drawH}} : _clipStack.back();
  if (inverted) {
    for (const Rect& wr : worldRects) {
      const SDL_Rect hole = toPixelRect(wr);
      std::vector<SDL_Rect> next;
      for (const SDL_Rect& piece : region) subtract(piece, hole, next);
      region.swap(next);
    }
  } else {
    std::vector<SDL_Rect> next;
    for (const Rect& wr : worldRects) {
      const SDL_Rect r = toPixelRect(wr);
      for (const SDL_Rect& piece : region) {
        SDL_Rect in = intersect(piece, r);
        if (in.w > 0 && in.h > 0) next.push_back(in);
      }
    }
    region.swap(next);
  }
  if (_recording) _clipIds.push_back(_list.addClip(region));
  _clipStack.push_back(std::move(region));
}

void SDLRenderer::popClip() {
  if (_clipStack.size() > 1) {
    _clipStack.pop_back();
    if (_recording && !_clipIds.empty()) _clipIds.pop_back();
  }
}

Color4B SDLRenderer::pixelAt(int px, int py) const {
  SDL_RenderFlush(_renderer);
  if (px < 0 || py < 0 || px >= _drawW || py >= _drawH) return {0, 0, 0, 0};
  Uint32 value = 0;
  if (_target) {
    const auto* row = static_cast<const uint8_t*>(_target->pixels) + static_cast<std::size_t>(py) * _target->pitch;
    value = reinterpret_cast<const Uint32*>(row)[px];
  } else {
    SDL_Rect one{px, py, 1, 1};
    if (SDL_RenderReadPixels(_renderer, &one, SDL_PIXELFORMAT_ARGB8888, &value, 4) != 0) return {0, 0, 0, 0};
  }
  return {static_cast<uint8_t>(value >> 16), static_cast<uint8_t>(value >> 8), static_cast<uint8_t>(value),
          static_cast<uint8_t>(value >> 24)};
}

Color4B SDLRenderer::pixelAtDesign(float x, float y) const {
  return pixelAt(static_cast<int>(std::floor(_offX + x * _scale)),
                 static_cast<int>(std::floor(_offY + (_designSize.height - y) * _scale)));
}

SDL_Surface* SDLRenderer::captureSurface() const {
  SDL_RenderFlush(_renderer);
  SDL_Surface* out = SDL_CreateRGBSurfaceWithFormat(0, _drawW, _drawH, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!out) return nullptr;
  if (_target) {
    SDL_BlitSurface(_target, nullptr, out, nullptr);
  } else if (SDL_RenderReadPixels(_renderer, nullptr, SDL_PIXELFORMAT_ARGB8888, out->pixels, out->pitch) != 0) {
    SDL_FreeSurface(out);
    return nullptr;
  }
  return out;
}

bool SDLRenderer::saveScreenshot(const std::string& path) const {
  SDL_Surface* s = captureSurface();
  if (!s) {
    logTagged(LogLevel::Error, "render", "cannot read the frame for %s: %s", path.c_str(), SDL_GetError());
    return false;
  }
  const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
  if (!ok) logTagged(LogLevel::Error, "render", "cannot save %s: %s", path.c_str(), IMG_GetError());
  SDL_FreeSurface(s);
  return ok;
}

}  // namespace eng

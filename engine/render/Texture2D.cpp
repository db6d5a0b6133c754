/*
 * Owns an image's ARGB surface and, on request, one GPU copy of it for one renderer at a time. The
 * set of live renderer ids decides whether that copy may still be destroyed, as SDL frees a
 * renderer's textures along with it. Opacity and uniformity are scanned once and remembered, so
 * the pixels must not change after the first question.
 */
#include "engine/render/Texture2D.h"

#include <SDL.h>

#include <algorithm>
#include <atomic>
#include <unordered_set>

namespace eng {

namespace {
// Ids of renderers still alive; only the frame thread touches it.
std::unordered_set<uint64_t>& liveRenderers() {
  static std::unordered_set<uint64_t> ids;
  return ids;
}
}  // namespace

Texture2D::~Texture2D() {
  if (_gpu && liveRenderers().count(_gpuOwner)) SDL_DestroyTexture(_gpu);
  if (_surface) SDL_FreeSurface(_surface);
}

Texture2D* Texture2D::createWithSurface(SDL_Surface* surface, const std::string& name) {
  if (!surface) return nullptr;
  SDL_Surface* rgba = surface;
  if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
    rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
    // The source surface is consumed whether or not the conversion worked, so the caller must
    // never free it.
    SDL_FreeSurface(surface);
    if (!rgba) return nullptr;
  }
  auto* t = new (std::nothrow) Texture2D(name, Size(static_cast<float>(rgba->w), static_cast<float>(rgba->h)));
  if (!t) {
    SDL_FreeSurface(rgba);
    return nullptr;
  }
  SDL_SetSurfaceBlendMode(rgba, SDL_BLENDMODE_BLEND);
  t->_surface = rgba;
  t->autorelease();
  return t;
}

uint8_t Texture2D::alphaAt(int x, int y) const {
  if (!_surface || x < 0 || y < 0 || x >= _surface->w || y >= _surface->h) return 0;
  const auto* row = static_cast<const uint8_t*>(_surface->pixels) + static_cast<std::size_t>(y) * _surface->pitch;
  // ARGB8888 lies in memory as B, G, R, A on little-endian machines, so alpha is the fourth byte:
  // with a pitch of 16, texel (2, 1) reads byte 16 + 8 + 3 = 27.
  return row[x * 4 + 3];
}

uint64_t Texture2D::nextSerial() {
  static std::atomic<uint64_t> next{0};
  // The first number given is 1, which leaves 0 free to mean no texture.
  return ++next;
}

bool Texture2D::isOpaque() const {
  if (_opaque < 0) {
    bool all = _surface != nullptr;
    if (all && SDL_MUSTLOCK(_surface)) SDL_LockSurface(_surface);
    for (int y = 0; all && y < (_surface ? _surface->h : 0); ++y) {
      const auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(_surface->pixels) +
                                                         static_cast<std::size_t>(y) * _surface->pitch);
      for (int x = 0; x < _surface->w; ++x) {
        if ((px[x] >> 24) != 0xff) {
          all = false;
          break;
        }
      }
    }
    if (_surface && SDL_MUSTLOCK(_surface)) SDL_UnlockSurface(_surface);
    _opaque = all ? 1 : 0;
  }
  return _opaque == 1;
}

bool Texture2D::isUniform(uint32_t& pixel) const {
  if (_uniform < 0) {
    // An empty surface has no first pixel to read, so it counts as not uniform.
    bool same = _surface != nullptr && _surface->w > 0 && _surface->h > 0;
    if (same && SDL_MUSTLOCK(_surface)) SDL_LockSurface(_surface);
    const uint32_t first = same ? *static_cast<const uint32_t*>(_surface->pixels) : 0;
    for (int y = 0; same && y < _surface->h; ++y) {
      const auto* px = reinterpret_cast<const uint32_t*>(static_cast<const uint8_t*>(_surface->pixels) +
                                                         static_cast<std::size_t>(y) * _surface->pitch);
      same = std::all_of(px, px + _surface->w, [first](uint32_t p) { return p == first; });
    }
    if (_surface && SDL_MUSTLOCK(_surface)) SDL_UnlockSurface(_surface);
    _uniform = same ? 1 : 0;
    _uniformPixel = first;
  }
  // Written even when the answer is no; the value has meaning only with a true result.
  pixel = _uniformPixel;
  return _uniform == 1;
}

SDL_Texture* Texture2D::gpuTextureFor(SDL_Renderer* renderer, uint64_t rendererId) {
  if (!_surface || !renderer) return nullptr;
  liveRenderers().insert(rendererId);
  // A failed creation leaves _gpu null, so the next call tries again.
  if (_gpu && _gpuOwner == rendererId) return _gpu;
  // Changing renderers replaces the copy, so alternating between two would upload the picture at
  // each switch.
  if (_gpu && liveRenderers().count(_gpuOwner)) SDL_DestroyTexture(_gpu);
  _gpu = SDL_CreateTextureFromSurface(renderer, _surface);
  _gpuOwner = rendererId;
  if (_gpu) SDL_SetTextureBlendMode(_gpu, SDL_BLENDMODE_BLEND);
  return _gpu;
}

// Must be called when a renderer ends; otherwise a later destructor would destroy a copy SDL has
// already freed.
void Texture2D::rendererDestroyed(uint64_t rendererId) { liveRenderers().erase(rendererId); }

}  // namespace eng

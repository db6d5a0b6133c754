#pragma once

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

struct SDL_Surface;
struct SDL_Texture;
struct SDL_Renderer;

namespace eng {

// A loaded image.  The pixels stay in memory as an ARGB surface, the format
// the software renderer blits fastest (it draws from it; stencils read its
// alpha);
// a renderer that needs a GPU copy makes one lazily and keeps it here.
// Pixel rows run top to bottom, as in the image file.
class Texture2D : public Ref {
 public:
  Texture2D() = default;
  // A texture with a size but no pixels (draws nothing).
  Texture2D(std::string name, const Size& size) : _name(std::move(name)), _size(size) {}
  ~Texture2D() override;

  // Takes ownership of `surface`, converting it to ARGB when needed; null or
  // a failed conversion gives nullptr.
  static Texture2D* createWithSurface(SDL_Surface* surface, const std::string& name);

  const std::string& getName() const { return _name; }
  const Size& getContentSize() const { return _size; }
  float getPixelsWide() const { return _size.width; }
  float getPixelsHigh() const { return _size.height; }

  SDL_Surface* getSurface() const { return _surface; }
  bool hasPixels() const { return _surface != nullptr; }
  // Alpha (0-255) of the texel at (x, y), top-left origin; 0 outside.
  uint8_t alphaAt(int x, int y) const;
  // Every texel fully opaque: the picture can be copied over what is below
  // instead of blended with it.  Worked out on first use.
  bool isOpaque() const;
  // Every texel the same ARGB value (a plain shade), given in `pixel`: any
  // part of it stretched is that value throughout, so it is drawn without
  // a stretched copy.  Worked out on first use.
  bool isUniform(uint32_t& pixel) const;
  // A number no other texture of the process has, so that copies made from
  // this one are never taken for copies of a later texture at its address.
  uint64_t serial() const { return _serial; }

  // The GPU copy for the renderer with this id, made on first use.
  SDL_Texture* gpuTextureFor(SDL_Renderer* renderer, uint64_t rendererId);
  // Renderers announce their end so that textures never free a GPU copy
  // that went down with its renderer.
  static void rendererDestroyed(uint64_t rendererId);

 protected:
  std::string _name;
  Size _size;
  SDL_Surface* _surface = nullptr;
  SDL_Texture* _gpu = nullptr;
  uint64_t _gpuOwner = 0;
  uint64_t _serial = nextSerial();
  mutable int8_t _opaque = -1;  // unknown until asked
  mutable int8_t _uniform = -1;  // likewise
  mutable uint32_t _uniformPixel = 0;

 private:
  static uint64_t nextSerial();
};

}  // namespace eng

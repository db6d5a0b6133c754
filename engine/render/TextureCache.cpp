#include "engine/render/TextureCache.h"

#include <SDL.h>
#include <SDL_image.h>

#include "engine/base/Log.h"
#include "engine/platform/Director.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/Scheduler.h"

namespace eng {

namespace {
// The image library loads its decoders on first use, which is not safe from
// two threads at once: start them on the frame thread before any worker.
void ensureDecoders() {
  static const int started = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  (void)started;
}
}  // namespace

SDL_Surface* loadImageFile(const std::string& fullPath) {
  SDL_Surface* raw = IMG_Load(fullPath.c_str());
  if (!raw) return nullptr;
  if (raw->format->format == SDL_PIXELFORMAT_ARGB8888) return raw;
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(raw, SDL_PIXELFORMAT_ARGB8888, 0);
  SDL_FreeSurface(raw);
  return rgba;
}

void TextureCache::reportMissing(const std::string& name, bool fileFound, const std::string& why) {
  // Art that is not there is expected (placeholders stand in), so only the
  // debug log names it; a file that is there but cannot be read is a fault.
  if (fileFound) {
    logTagged(LogLevel::Warn, "render", "image %s unreadable: %s", name.c_str(), why.c_str());
  } else {
    logTagged(LogLevel::Debug, "render", "image %s not found", name.c_str());
  }
}

TextureCache* TextureCache::getInstance() {
  static TextureCache cache;
  return &cache;
}

TextureCache::~TextureCache() { _loader.stop(); }

Texture2D* TextureCache::getTextureForKey(const std::string& name) const {
  auto it = _textures.find(name);
  return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::addTexture(const std::string& name, Texture2D* texture) {
  if (texture) _textures[name] = texture;
}

Texture2D* TextureCache::addImage(const std::string& name) {
  if (Texture2D* t = getTextureForKey(name)) return t;
  ensureDecoders();
  const std::string path = FileUtils::getInstance()->fullPathForFilename(name);
  SDL_Surface* s = path.empty() ? nullptr : loadImageFile(path);
  Texture2D* t = Texture2D::createWithSurface(s, name);
  if (!t) {
    if (_reportedMissing.insert(name).second) reportMissing(name, !path.empty(), IMG_GetError());
    return nullptr;
  }
  _textures[name] = t;
  return t;
}

void TextureCache::addImageAsync(const std::string& name, std::function<void(Texture2D*)> done) {
  ensureDecoders();
  _loader.push({name, FileUtils::getInstance()->fullPathForFilename(name), std::move(done)});
}

void TextureCache::decode(Request& req) {
  SDL_Surface* surface = req.path.empty() ? nullptr : loadImageFile(req.path);
  // The decoder's error text belongs to this thread; keep it for the report.
  // Asked only when there was a file to decode: SDL makes each thread's
  // error text on first use and never frees this thread's.
  std::string why = surface || req.path.empty() ? "" : IMG_GetError();
  auto finish = [this, name = req.name, done = std::move(req.done), surface, found = !req.path.empty(),
                 why = std::move(why)]() {
    // A texture loaded meanwhile (sync or by an earlier request) wins, so a
    // name always stands for one texture.
    Texture2D* t = getTextureForKey(name);
    if (t) {
      if (surface) SDL_FreeSurface(surface);
    } else {
      t = Texture2D::createWithSurface(surface, name);
      if (t) {
        _textures[name] = t;
      } else if (_reportedMissing.insert(name).second) {
        reportMissing(name, found, why);
      }
    }
    if (done) done(t);
  };
  Director::getInstance()->getScheduler()->performFunctionInFrameThread(std::move(finish));
}

std::size_t TextureCache::pendingAsync() const { return _loader.pending(); }

void TextureCache::waitForLoaderIdle() { _loader.waitIdle(); }

void TextureCache::removeAllTextures() {
  _textures.clear();
  _reportedMissing.clear();
}

}  // namespace eng

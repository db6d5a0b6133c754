#pragma once

#include <functional>
#include <set>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/base/WorkerQueue.h"
#include "engine/render/Texture2D.h"

namespace eng {

// Images by bare file name, found through the search paths and kept for the
// life of the process.
class TextureCache {
 public:
  static TextureCache* getInstance();
  ~TextureCache();

  // Loads now; nullptr (logged once per name) when the file is missing or
  // cannot be decoded.
  Texture2D* addImage(const std::string& name);
  // Decodes on the loader thread, one request after another in the order
  // asked, and calls `done` on the frame thread at the start of a later
  // frame, never inside this call.  `done` always runs, with nullptr when the
  // image could not be loaded, so a loading sequence that waits for each
  // completion always goes on.
  void addImageAsync(const std::string& name, std::function<void(Texture2D*)> done);
  Texture2D* getTextureForKey(const std::string& name) const;
  void addTexture(const std::string& name, Texture2D* texture);
  // Requests queued or decoding, for tests.
  std::size_t pendingAsync() const;
  // Blocks until the loader thread is idle (its completions may still wait
  // for the next frame).
  void waitForLoaderIdle();

  void removeAllTextures();

 private:
  TextureCache() = default;
  struct Request {
    std::string name;
    std::string path;
    std::function<void(Texture2D*)> done;
  };
  // On the loader thread: decodes the file and hands the picture to the
  // frame thread.
  void decode(Request& req);
  void reportMissing(const std::string& name, bool fileFound, const std::string& why);

  std::unordered_map<std::string, RefPtr<Texture2D>> _textures;
  std::set<std::string> _reportedMissing;
  WorkerQueue<Request> _loader{[this](Request& req) { decode(req); }};
};

// Decodes an image file into an ARGB surface (any thread); null on failure.
struct SDL_Surface* loadImageFile(const std::string& fullPath);

}  // namespace eng

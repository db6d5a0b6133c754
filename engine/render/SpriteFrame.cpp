/*
 * Builds frames over textures and serves them by name from three maps: frames with real art,
 * placeholders for unknown names, and frames made from whole image files. A lookup by name tries
 * the real frames first, then an earlier placeholder, then a loose image, and at last makes a new
 * placeholder. Because real frames come first, a sheet loaded later takes over from a placeholder
 * handed out before. The maps hold references, while the lookups return bare pointers.
 */
#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/PlaceholderArt.h"
#include "engine/render/SpriteSheet.h"
#include "engine/render/TextureCache.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
  auto* f = new (std::nothrow) SpriteFrame();
  if (!f) return nullptr;
  f->_texture = texture;
  f->_rect = rect;
  f->_rotated = rotated;
  f->_offset = offset;
  // A zero original size means the picture was not trimmed, so the rectangle's own size serves.
  f->_originalSize = (originalSize == Size::ZERO) ? rect.size : originalSize;
  f->autorelease();
  return f;
}

SpriteFrame* SpriteFrame::createPlaceholder(const std::string& name, const Size& size) {
  Texture2D* art = PlaceholderArt::instance().textureFor(name);
  const Size drawn = art ? art->getContentSize() : size;
  // The rectangle follows the art, the original size follows the request: art of 64x32 asked for
  // at 100x50 gives a 64x32 rectangle and a 100x50 original size; asked for at zero, both are
  // 64x32.
  SpriteFrame* f = create(art, Rect(Vec2::ZERO, drawn), false, Vec2::ZERO, size == Size::ZERO ? drawn : size);
  if (f) {
    f->_name = name;
    f->_placeholder = true;
  }
  return f;
}

SpriteFrameCache* SpriteFrameCache::getInstance() {
  static SpriteFrameCache cache;
  return &cache;
}

void SpriteFrameCache::addSpriteFrame(SpriteFrame* frame, const std::string& name) {
  if (!frame) return;
  frame->setName(name);
  _frames[name] = frame;
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  return addSpriteFramesFromFile(*this, plist, nullptr);
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile) {
  // If the image gives null, the loader falls back to the texture the description names.
  return addSpriteFramesFromFile(*this, plist, TextureCache::getInstance()->addImage(textureFile));
}

int SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, Texture2D* texture) {
  return addSpriteFramesFromFile(*this, plist, texture);
}

// Placeholders don't count, so they never keep a sheet's real frame out; a loose image found by
// name does count.
bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return _frames.count(name) != 0; }

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto it = _frames.find(name);
  if (it != _frames.end()) return it->second.get();
  auto ph = _placeholders.find(name);
  if (ph != _placeholders.end()) return ph->second.get();
  // Art shipped as a loose image of the same name stands in for a frame of
  // a sheet not shipped.
  Texture2D* loose = TextureCache::getInstance()->getTextureForKey(name);
  if (!loose && FileUtils::getInstance()->isFileExist(name)) loose = TextureCache::getInstance()->addImage(name);
  if (loose) {
    SpriteFrame* f = SpriteFrame::create(loose, Rect(Vec2::ZERO, loose->getContentSize()));
    addSpriteFrame(f, name);
    return f;
  }
  logTagged(LogLevel::Debug, "render", "no frame %s; drawing a placeholder", name.c_str());
  SpriteFrame* f = newPlaceholder(name);
  // Stored after newPlaceholder returns, since that call may erase entries from this same map.
  _placeholders[name] = f;
  return f;
}

SpriteFrame* SpriteFrameCache::newPlaceholder(const std::string& name) {
  PlaceholderArt& art = PlaceholderArt::instance();
  if (art.bytesHeld() > kPlaceholderBudget) {
    auto dropUnheld = [](std::unordered_map<std::string, RefPtr<SpriteFrame>>& frames) {
      for (auto it = frames.begin(); it != frames.end();) {
        SpriteFrame* f = it->second.get();
        // A count of 1 is the map's own reference; anything above it means the frame is held
        // elsewhere.
        if (!f || !f->isPlaceholder() || f->getReferenceCount() > 1) {
          ++it;
          continue;
        }
        // A caller may still have the bare pointer from earlier in this
        // frame.
        f->retain();
        f->autorelease();
        // Erasing drops the map's reference, and the pending autorelease drops the last one later.
        it = frames.erase(it);
      }
    };
    dropUnheld(_placeholders);
    dropUnheld(_fileFrames);
    // Comes after both sweeps because a frame still in a map holds its picture.
    art.releaseUnheld();
  }
  return SpriteFrame::createPlaceholder(name, Size::ZERO);
}

SpriteFrame* SpriteFrameCache::getSpriteFrameForImageFile(const std::string& file) {
  auto it = _fileFrames.find(file);
  if (it != _fileFrames.end()) return it->second.get();
  SpriteFrame* f = nullptr;
  if (Texture2D* t = TextureCache::getInstance()->addImage(file)) {
    f = SpriteFrame::create(t, Rect(Vec2::ZERO, t->getContentSize()));
    if (f) f->setName(file);
  } else {
    f = newPlaceholder(file);
  }
  _fileFrames[file] = f;
  return f;
}

void SpriteFrameCache::removeAll() {
  _frames.clear();
  _placeholders.clear();
  _fileFrames.clear();
}

}  // namespace eng

#include "engine/render/SpriteFrame.h"

#include "engine/base/Log.h"

namespace eng {

SpriteFrame* SpriteFrame::create(Texture2D* texture, const Rect& rect, bool rotated, const Vec2& offset,
                                 const Size& originalSize) {
  auto* f = new (std::nothrow) SpriteFrame();
  if (!f) return nullptr;
  f->_texture = texture;
  f->_rect = rect;
  f->_rotated = rotated;
  f->_offset = offset;
  f->_originalSize = (originalSize == Size::ZERO) ? rect.size : originalSize;
  f->autorelease();
  return f;
}

SpriteFrame* SpriteFrame::createPlaceholder(const std::string& name, const Size& size) {
  SpriteFrame* f = create(nullptr, Rect(Vec2::ZERO, size));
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

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist) {
  logTagged(LogLevel::Warn, "engine", "sprite sheets are not loaded yet: %s", plist.c_str());
}

void SpriteFrameCache::addSpriteFramesWithFile(const std::string& plist, const std::string&) {
  addSpriteFramesWithFile(plist);
}

bool SpriteFrameCache::hasSpriteFrame(const std::string& name) const { return _frames.count(name) != 0; }

SpriteFrame* SpriteFrameCache::getSpriteFrameByName(const std::string& name) {
  auto it = _frames.find(name);
  if (it != _frames.end()) return it->second.get();
  logTagged(LogLevel::Warn, "engine", "missing sprite frame %s", name.c_str());
  SpriteFrame* f = SpriteFrame::createPlaceholder(name, Size::ZERO);
  _frames[name] = f;
  return f;
}

SpriteFrame* SpriteFrameCache::getSpriteFrameForImageFile(const std::string& file) {
  auto it = _fileFrames.find(file);
  if (it != _fileFrames.end()) return it->second.get();
  SpriteFrame* f = SpriteFrame::createPlaceholder(file, Size::ZERO);
  _fileFrames[file] = f;
  return f;
}

void SpriteFrameCache::removeAll() {
  _frames.clear();
  _fileFrames.clear();
}

}  // namespace eng

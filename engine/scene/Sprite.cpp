/*
 * Builds sprites from an image file, a frame name or a frame, each path running init for the
 * anchor and then setSpriteFrame, which keeps picture and content size in step.
 */
#include "engine/scene/Sprite.h"

namespace eng {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName) {
  return createAutoreleasedBy<Sprite>([&](Sprite& s) { return s.initWithFile(fileName); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  return createAutoreleasedBy<Sprite>([&](Sprite& s) { return s.initWithSpriteFrameName(frameName); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  return createAutoreleasedBy<Sprite>([&](Sprite& s) { return s.initWithSpriteFrame(frame); });
}

bool Sprite::init() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  return true;
}

bool Sprite::initWithFile(const std::string& fileName) {
  init();
  _fileName = fileName;
  setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameForImageFile(fileName));
  return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& frameName) {
  init();
  setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
  return true;
}

// A null frame is accepted and still reports success; the sprite is then empty.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  init();
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  // Compared before _frame is overwritten. Swapping one 32 x 32 frame for another leaves the
  // content size equal, so setContentSize would mark nothing and the new picture could go undrawn.
  if (_frame.get() != frame) markSceneChanged();
  _frame = frame;
  setContentSize(frame ? frame->getOriginalSize() : Size::ZERO);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

}  // namespace eng

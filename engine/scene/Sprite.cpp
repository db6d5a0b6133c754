#include "engine/scene/Sprite.h"

namespace eng {

Sprite* Sprite::create() { return createAutoreleased<Sprite>(); }

Sprite* Sprite::create(const std::string& fileName) {
  auto* s = new (std::nothrow) Sprite();
  if (s && s->initWithFile(fileName)) return static_cast<Sprite*>(s->autorelease());
  delete s;
  return nullptr;
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& frameName) {
  auto* s = new (std::nothrow) Sprite();
  if (s && s->initWithSpriteFrameName(frameName)) return static_cast<Sprite*>(s->autorelease());
  delete s;
  return nullptr;
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
  auto* s = new (std::nothrow) Sprite();
  if (s && s->initWithSpriteFrame(frame)) return static_cast<Sprite*>(s->autorelease());
  delete s;
  return nullptr;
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

bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
  init();
  setSpriteFrame(frame);
  return true;
}

void Sprite::setSpriteFrame(SpriteFrame* frame) {
  _frame = frame;
  setContentSize(frame ? frame->getOriginalSize() : Size::ZERO);
}

void Sprite::setSpriteFrame(const std::string& frameName) {
  setSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameByName(frameName));
}

}  // namespace eng

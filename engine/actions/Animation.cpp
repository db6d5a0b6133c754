/*
 * Holds lists of sprite frames and plays them on a Sprite. Animation stores the frames with their
 * timing, looking up named ones only when they are first shown. Animate turns its progress into a
 * frame index, changes the sprite when that index changes, and can put the original frame back
 * when stopped.
 */
#include "engine/actions/Animation.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Sprite.h"

namespace eng {

Animation* Animation::create() { return createAutoreleased<Animation>(); }

Animation* Animation::createWithFrameNames(const std::vector<std::string>& names, float delayPerUnit,
                                           unsigned loops) {
  Animation* a = create();
  for (const auto& n : names) a->addSpriteFrameWithName(n);
  a->_delayPerUnit = delayPerUnit;
  a->_loops = loops;
  return a;
}

Animation* Animation::createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                             unsigned loops) {
  Animation* a = create();
  for (auto* f : frames) a->addSpriteFrame(f);
  a->_delayPerUnit = delayPerUnit;
  a->_loops = loops;
  return a;
}

void Animation::addSpriteFrame(SpriteFrame* frame) {
  if (!frame) return;
  _frames.emplace_back(frame);
  // _names and _frames share one index, so a frame given directly gets an empty name to keep them
  // in step.
  _names.emplace_back();
}

void Animation::addSpriteFrameWithName(const std::string& name) {
  // The cache answers every name (with a placeholder at worst), so the frame
  // is sure to be there when asked for.
  _frames.emplace_back();
  _names.push_back(name);
}

SpriteFrame* Animation::frameAt(std::size_t index) {
  RefPtr<SpriteFrame>& f = _frames[index];
  // Looked up once; the result stays in _frames and later loops reuse it.
  if (!f) f = SpriteFrameCache::getInstance()->getSpriteFrameByName(_names[index]);
  return f.get();
}

void Animation::addSpriteFrameWithFile(const std::string& file) {
  addSpriteFrame(SpriteFrameCache::getInstance()->getSpriteFrameForImageFile(file));
}

float Animation::getDuration() const {
  // 4 frames of 0.1 seconds played for 2 loops last 0.8.
  return static_cast<float>(_frames.size()) * _delayPerUnit * static_cast<float>(_loops);
}

Animate* Animate::create(Animation* animation) { return createAutoreleased<Animate>(animation); }

bool Animate::init(Animation* animation) {
  if (!animation) return false;
  _animation = animation;
  // Read once, so frames added to the animation later don't lengthen this action.
  return initWithDuration(animation->getDuration());
}

void Animate::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  auto* sprite = dynamic_cast<Sprite*>(target);
  _originalFrame = sprite ? sprite->getSpriteFrame() : nullptr;
  // No frame has index -1, so the first update() always sets one.
  _shown = -1;
}

void Animate::update(float t) {
  auto* sprite = dynamic_cast<Sprite*>(_target);
  const std::size_t n = _animation->frameCount();
  if (!sprite || n == 0) return;
  const std::size_t total = n * std::max(1u, _animation->getLoops());
  // Frame k shows from k * delay on; the slack keeps a frame boundary that
  // falls exactly on a tick on the later frame despite rounding.
  auto k = static_cast<std::size_t>(std::floor(static_cast<double>(t) * static_cast<double>(total) + 1e-4));
  // At t = 1, k equals total and is held on the last frame instead of wrapping to the first.
  // Before that, 4 frames and 2 loops at t = 0.6 give k = 4, the first frame of the second loop.
  if (k >= total) k = total - 1;
  const int index = static_cast<int>(k % n);
  if (index == _shown) return;
  _shown = index;
  if (SpriteFrame* f = _animation->frameAt(static_cast<std::size_t>(index))) sprite->setSpriteFrame(f);
}

void Animate::stop() {
  if (_animation->getRestoreOriginalFrame() && _originalFrame)
    if (auto* sprite = dynamic_cast<Sprite*>(_target)) sprite->setSpriteFrame(_originalFrame.get());
  _originalFrame = nullptr;
  ActionInterval::stop();
}

}  // namespace eng

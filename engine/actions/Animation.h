#pragma once

#include <string>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"

namespace eng {

// A flip-book: frames shown one after another, each for delayPerUnit.
class Animation : public Ref {
 public:
  static Animation* create();
  // Frames looked up by name in the frame cache (a missing one shows as its
  // placeholder) when each is first shown: a long flip-book of placeholders
  // would otherwise draw every picture before the screen's first frame.
  static Animation* createWithFrameNames(const std::vector<std::string>& names, float delayPerUnit,
                                         unsigned loops = 1);
  static Animation* createWithSpriteFrames(const std::vector<SpriteFrame*>& frames, float delayPerUnit,
                                           unsigned loops = 1);
  bool init() { return true; }

  void addSpriteFrame(SpriteFrame* frame);
  void addSpriteFrameWithName(const std::string& name);
  // A frame covering a whole image file.
  void addSpriteFrameWithFile(const std::string& file);

  std::size_t frameCount() const { return _frames.size(); }
  // The frame at `index` (< frameCount()), looked up now if added by name.
  SpriteFrame* frameAt(std::size_t index);
  void setDelayPerUnit(float d) { _delayPerUnit = d; }
  float getDelayPerUnit() const { return _delayPerUnit; }
  void setLoops(unsigned loops) { _loops = loops; }
  unsigned getLoops() const { return _loops; }
  // Whether the sprite gets back the frame it had before the animation.
  void setRestoreOriginalFrame(bool restore) { _restoreOriginalFrame = restore; }
  bool getRestoreOriginalFrame() const { return _restoreOriginalFrame; }
  float getDuration() const;

 private:
  std::vector<RefPtr<SpriteFrame>> _frames;  // null while only named
  std::vector<std::string> _names;           // parallel; empty for a given frame
  float _delayPerUnit = 0.1f;
  unsigned _loops = 1;
  bool _restoreOriginalFrame = false;
};

// Plays an Animation on a Sprite: frame i shows from i * delay on.
class Animate : public ActionInterval {
 public:
  static Animate* create(Animation* animation);
  bool init(Animation* animation);
  void startWithTarget(Node* target) override;
  void update(float t) override;
  void stop() override;
  Animation* getAnimation() const { return _animation.get(); }

 private:
  RefPtr<Animation> _animation;
  RefPtr<SpriteFrame> _originalFrame;
  int _shown = -1;
};

}  // namespace eng

#pragma once

#include <string>

#include "engine/base/Ref.h"
#include "engine/render/SpriteFrame.h"
#include "engine/scene/Node.h"

namespace eng {

// Shows a sprite frame.  Anchor at the centre; content size = the frame's
// original size (0 x 0 for an empty sprite).  A missing picture never gives
// a null sprite: the frame cache hands out a sized placeholder.
class Sprite : public Node {
 public:
  static Sprite* create();
  static Sprite* create(const std::string& fileName);
  static Sprite* createWithSpriteFrameName(const std::string& frameName);
  static Sprite* createWithSpriteFrame(SpriteFrame* frame);

  bool init() override;
  bool initWithFile(const std::string& fileName);
  bool initWithSpriteFrameName(const std::string& frameName);
  bool initWithSpriteFrame(SpriteFrame* frame);

  // Swaps the picture; position, scale and the rest stay.
  void setSpriteFrame(SpriteFrame* frame);
  void setSpriteFrame(const std::string& frameName);
  SpriteFrame* getSpriteFrame() const { return _frame.get(); }
  // Whether the picture was loaded from a whole file (for the drawing side).
  const std::string& getFileName() const { return _fileName; }

  void setFlippedX(bool f) { assignMarking(_flippedX, f); }
  void setFlippedY(bool f) { assignMarking(_flippedY, f); }
  bool isFlippedX() const { return _flippedX; }
  bool isFlippedY() const { return _flippedY; }

  void draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) override;

 protected:
  RefPtr<SpriteFrame> _frame;
  std::string _fileName;
  bool _flippedX = false, _flippedY = false;
};

}  // namespace eng

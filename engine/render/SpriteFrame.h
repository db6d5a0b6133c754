#pragma once

#include <string>
#include <unordered_map>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace eng {

// A named rectangle of a texture (one picture of a sheet, or a whole image).
class SpriteFrame : public Ref {
 public:
  static SpriteFrame* create(Texture2D* texture, const Rect& rect, bool rotated = false,
                             const Vec2& offset = Vec2::ZERO, const Size& originalSize = Size::ZERO);
  // A frame with no pixels but a known size, standing in for a missing one.
  static SpriteFrame* createPlaceholder(const std::string& name, const Size& size);

  Texture2D* getTexture() const { return _texture.get(); }
  const Rect& getRect() const { return _rect; }
  bool isRotated() const { return _rotated; }
  const Vec2& getOffset() const { return _offset; }
  // The untrimmed size: a sprite showing this frame takes it as content size.
  const Size& getOriginalSize() const { return _originalSize; }
  const std::string& getName() const { return _name; }
  void setName(const std::string& name) { _name = name; }
  bool isPlaceholder() const { return _placeholder; }

 private:
  RefPtr<Texture2D> _texture;
  Rect _rect;
  bool _rotated = false;
  Vec2 _offset;
  Size _originalSize;
  std::string _name;
  bool _placeholder = false;
};

// Frames by name, for the life of the process.
class SpriteFrameCache {
 public:
  static SpriteFrameCache* getInstance();

  void addSpriteFrame(SpriteFrame* frame, const std::string& name);
  // Loads every frame a sheet description lists, over the given texture
  // (or the one the description names).  A name already known keeps its
  // frame.  Returns the number of frames added.
  int addSpriteFramesWithFile(const std::string& plist);
  int addSpriteFramesWithFile(const std::string& plist, const std::string& textureFile);
  int addSpriteFramesWithFile(const std::string& plist, Texture2D* texture);
  // Whether a real frame (not a placeholder) has that name.
  bool hasSpriteFrame(const std::string& name) const;
  // Never null: a missing name yields a placeholder sized from the
  // placeholder manifest (names it does not know are logged once).  A sheet
  // loaded later still brings in the real frame.
  SpriteFrame* getSpriteFrameByName(const std::string& name);
  // A frame covering a whole image file (a sprite made from a file); never
  // null either.
  SpriteFrame* getSpriteFrameForImageFile(const std::string& file);
  std::size_t frameCount() const { return _frames.size(); }
  void removeAll();

  // Past this many bytes of placeholder pictures, the placeholders nothing
  // shows are let go before another is made: a long battle asks for
  // hundreds of effect frames, each once.  Made again, the same, on demand.
  static constexpr std::size_t kPlaceholderBudget = 16u << 20;

 private:
  SpriteFrame* newPlaceholder(const std::string& name);
  std::unordered_map<std::string, RefPtr<SpriteFrame>> _frames;
  std::unordered_map<std::string, RefPtr<SpriteFrame>> _placeholders;
  std::unordered_map<std::string, RefPtr<SpriteFrame>> _fileFrames;
};

}  // namespace eng

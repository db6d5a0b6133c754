#pragma once

#include <string>

#include "engine/scene/Node.h"

namespace eng {

// Text drawn from a character-map image: a grid of equal cells, the first
// holding `startChar` and the rest the characters after it in order.  Anchor
// at the centre; content size = the cells laid side by side, each advance
// shortened (or widened) by the additional kerning.
class LabelAtlas : public Node {
 public:
  static LabelAtlas* create(const std::string& text, const std::string& charMapFile, int itemWidth,
                            int itemHeight, int startCharMap);
  using Node::init;
  bool init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
            int startCharMap);

  void setString(const std::string& text);
  const std::string& getString() const { return _text; }
  void setAdditionalKerning(float kerning);
  float getAdditionalKerning() const { return _kerning; }

  const std::string& getCharMapFile() const { return _charMapFile; }
  int getItemWidth() const { return _itemWidth; }
  int getItemHeight() const { return _itemHeight; }
  int getStartChar() const { return _startChar; }
  // Cell index of the i-th character (may be out of the image's range).
  int cellIndexAt(std::size_t i) const { return static_cast<unsigned char>(_text[i]) - _startChar; }

  void draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) override;

 private:
  void updateSize();

  std::string _text;
  std::string _charMapFile;
  int _itemWidth = 0, _itemHeight = 0, _startChar = 0;
  float _kerning = 0;
};

}  // namespace eng

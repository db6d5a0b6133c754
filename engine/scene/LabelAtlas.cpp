/*
 * Keeps the content size of a character-map label in step with its text, cell size and kerning,
 * with updateSize run after each change of text or kerning.
 */
#include "engine/scene/LabelAtlas.h"

#include <algorithm>

namespace eng {

LabelAtlas* LabelAtlas::create(const std::string& text, const std::string& charMapFile, int itemWidth,
                               int itemHeight, int startCharMap) {
  return createAutoreleased<LabelAtlas>(text, charMapFile, itemWidth, itemHeight, startCharMap);
}

bool LabelAtlas::init(const std::string& text, const std::string& charMapFile, int itemWidth, int itemHeight,
                      int startCharMap) {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  _charMapFile = charMapFile;
  _itemWidth = itemWidth;
  _itemHeight = itemHeight;
  _startChar = startCharMap;
  // Comes after the cell size is stored, because updateSize reads it.
  setString(text);
  return true;
}

void LabelAtlas::setString(const std::string& text) {
  assignMarking(_text, text);
  updateSize();
}

void LabelAtlas::setAdditionalKerning(float kerning) {
  assignMarking(_kerning, kerning);
  updateSize();
}

void LabelAtlas::updateSize() {
  const auto n = static_cast<float>(_text.size());
  // Kerning applies between cells only: 3 characters of width 20 with kerning -2 give 60 - 4 = 56.
  // Strongly negative kerning is held at width 0 below.
  const float w = n == 0 ? 0 : n * static_cast<float>(_itemWidth) + (n - 1) * _kerning;
  setContentSize(Size(std::max(0.0f, w), n == 0 ? 0 : static_cast<float>(_itemHeight)));
}

}  // namespace eng

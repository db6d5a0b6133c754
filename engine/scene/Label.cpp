/*
 * Turns a label's text and style into placed glyph boxes, a content size and optional per-letter
 * nodes. The layout setters write into one stored request and end in relayout, which passes it to
 * the measurer shared by all labels and then moves the letter nodes to their new cells. Glyphs,
 * letter nodes and string length count code points, so one index means the same character in each.
 */
#include "engine/scene/Label.h"

#include <algorithm>
#include <limits>

namespace eng {
namespace {

// Stands in until the drawing layer installs a font-backed measurer: every
// wide character takes a square cell of the font size, ASCII half of one,
// lines are 1.2 font sizes apart, and lines wrap at any character.
class ProvisionalMeasurer : public TextMeasurer {
 public:
  // Works in two passes: the first gives each code point a line and an x from that line's start,
  // the second applies alignment, which needs the finished line widths. With font size 20 and a
  // wrap of 50, ASCII advances by 10, so "abcdef" breaks into "abcde" (40 + 10 still fits) and
  // "f".
  TextLayout layout(const TextLayoutRequest& r) override {
    TextLayout out;
    const float size = r.font.fontSize;
    out.lineHeight = size * 1.2f;
    float wrap = r.maxLineWidth > 0 ? r.maxLineWidth : r.dimensions.width;
    if (wrap <= 0) wrap = std::numeric_limits<float>::infinity();

    struct Placed { char32_t cp; float x, w; int line; };
    std::vector<Placed> placed;
    std::vector<float> lineWidths{0};
    for (char32_t cp : utf8ToCodepoints(r.text)) {
      if (cp == U'\n') {
        // A line break gets a box of zero width, so that glyph indices stay equal to code point
        // indices.
        placed.push_back({cp, lineWidths.back(), 0, static_cast<int>(lineWidths.size()) - 1});
        lineWidths.push_back(0);
        continue;
      }
      const float adv = cp < 0x80 ? size / 2 : size;
      // A character wider than the wrap is still placed on an empty line; without the first test
      // it would leave a blank line before it.
      if (lineWidths.back() > 0 && lineWidths.back() + adv > wrap) lineWidths.push_back(0);
      placed.push_back({cp, lineWidths.back(), adv, static_cast<int>(lineWidths.size()) - 1});
      lineWidths.back() += adv;
    }
    float widest = 0;
    for (float w : lineWidths) widest = std::max(widest, w);
    const float textHeight = out.lineHeight * static_cast<float>(lineWidths.size());
    out.size.width = r.dimensions.width > 0 ? r.dimensions.width : widest;
    out.size.height = r.dimensions.height > 0 ? r.dimensions.height : (r.text.empty() ? 0 : textHeight);

    // y grows upwards and top is the upper edge of the first line. For a height of 100 and two
    // lines of 24, CENTER gives (100 + 48) / 2 = 74, leaving 26 above and below the text.
    float top = out.size.height;
    if (r.vAlign == TextVAlignment::CENTER) top = (out.size.height + textHeight) / 2;
    if (r.vAlign == TextVAlignment::BOTTOM) top = textHeight;
    for (const Placed& p : placed) {
      const float lw = lineWidths[static_cast<std::size_t>(p.line)];
      float x0 = 0;
      if (r.hAlign == TextHAlignment::CENTER) x0 = (out.size.width - lw) / 2;
      if (r.hAlign == TextHAlignment::RIGHT) x0 = out.size.width - lw;
      GlyphBox g;
      g.codepoint = p.cp;
      g.line = p.line;
      g.visible = p.cp != U' ' && p.cp != U'\n' && p.cp != U'\t';
      g.rect = Rect(x0 + p.x, top - out.lineHeight * static_cast<float>(p.line + 1), p.w, out.lineHeight);
      out.glyphs.push_back(g);
    }
    return out;
  }
};

ProvisionalMeasurer g_provisional;
TextMeasurer* g_measurer = &g_provisional;

}  // namespace

// For the bytes E4 B8 AD the lead byte gives length 3 and, masked with 0x0F, the value 4; the two
// continuation bytes add six bits each, which makes U+4E2D.
std::vector<char32_t> utf8ToCodepoints(const std::string& text) {
  std::vector<char32_t> out;
  const auto* s = reinterpret_cast<const unsigned char*>(text.data());
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n;) {
    const unsigned char c = s[i];
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A bad lead byte or a sequence cut off by the end of the text costs one byte only, so
    // decoding resumes at the very next byte.
    if (len == 0 || i + static_cast<std::size_t>(len) > n) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      const unsigned char cc = s[i + static_cast<std::size_t>(k)];
      if ((cc & 0xC0) != 0x80) { ok = false; break; }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

// Null brings back the provisional measurer. The pointer is not owned, and labels already laid out
// keep their layout until something calls relayout on them.
void Label::setTextMeasurer(TextMeasurer* measurer) { g_measurer = measurer ? measurer : &g_provisional; }
TextMeasurer* Label::getTextMeasurer() { return g_measurer; }

Label* Label::create() { return createAutoreleased<Label>(); }

Label* Label::createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                            const Size& dimensions, TextHAlignment hAlign, TextVAlignment vAlign) {
  Label* l = create();
  if (!l) return nullptr;
  l->_request.font = TTFConfig(fontFile, fontSize);
  l->_request.dimensions = dimensions;
  l->_request.hAlign = hAlign;
  l->_request.vAlign = vAlign;
  l->setString(text);
  return l;
}

Label* Label::createWithTTF(const TTFConfig& config, const std::string& text, TextHAlignment hAlign,
                            float maxLineWidth) {
  Label* l = create();
  if (!l) return nullptr;
  l->_request.font = config;
  l->_request.hAlign = hAlign;
  l->_request.maxLineWidth = maxLineWidth;
  l->setString(text);
  return l;
}

bool Label::init() {
  setAnchorPoint(Vec2::ANCHOR_MIDDLE);
  relayout();
  return true;
}

void Label::setString(const std::string& text) {
  // An empty layout never takes the early return, so the fields createWithTTF writes directly into
  // the request reach the measurer even when the text is empty.
  if (text == _request.text && !_layout.glyphs.empty()) return;
  _request.text = text;
  relayout();
}

int Label::getStringLength() const { return static_cast<int>(_layout.glyphs.size()); }

void Label::setTTFConfig(const TTFConfig& config) {
  _request.font = config;
  relayout();
}

void Label::setSystemFontSize(float size) {
  _request.font.fontSize = size;
  relayout();
}

void Label::setMaxLineWidth(float width) {
  _request.maxLineWidth = width;
  relayout();
}

void Label::setDimensions(float width, float height) {
  _request.dimensions = Size(width, height);
  relayout();
}

void Label::setAlignment(TextHAlignment h) { setAlignment(h, _request.vAlign); }

void Label::setAlignment(TextHAlignment h, TextVAlignment v) {
  _request.hAlign = h;
  _request.vAlign = v;
  relayout();
}

void Label::enableOutline(const Color4B& color, int width) {
  _outlineColor = color;
  _request.outlineWidth = width < 0 ? 1 : width;
  relayout();
}

void Label::disableEffect() {
  _request.outlineWidth = 0;
  relayout();
}

// Has to run after every change to the request, or the content size and glyph boxes go stale. It
// overwrites the position and size of existing letter nodes but leaves their opacity, scale and
// actions as they were.
void Label::relayout() {
  markSceneChanged();
  _layout = g_measurer->layout(_request);
  setContentSize(_layout.size);
  // Letter nodes follow their cells; those past the new end go.
  for (std::size_t i = 0; i < _letters.size(); ++i) {
    Sprite* s = _letters[i].get();
    if (!s) continue;
    if (i < _layout.glyphs.size()) {
      const Rect& r = _layout.glyphs[i].rect;
      s->setContentSize(r.size);
      s->setPosition(r.getMidX(), r.getMidY());
    } else {
      if (s->getParent() == this) removeChild(s, true);
      _letters[i] = nullptr;
    }
  }
}

Sprite* Label::getLetter(int index) {
  if (index < 0 || static_cast<std::size_t>(index) >= _layout.glyphs.size()) return nullptr;
  const auto i = static_cast<std::size_t>(index);
  if (_letters.size() <= i) _letters.resize(i + 1);
  // A letter that was taken out of the label is replaced by a fresh node on the next ask.
  if (!_letters[i] || _letters[i]->getParent() != this) {
    Sprite* s = Sprite::create();
    const Rect& r = _layout.glyphs[i].rect;
    s->setContentSize(r.size);
    s->setPosition(r.getMidX(), r.getMidY());
    addChild(s);
    _letters[i] = s;
  }
  return _letters[i].get();
}

Sprite* Label::letterNodeIfAny(int index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= _letters.size()) return nullptr;
  Sprite* s = _letters[static_cast<std::size_t>(index)].get();
  // A letter node the game removed is no longer the label's.
  return (s && s->getParent() == this) ? s : nullptr;
}

}  // namespace eng

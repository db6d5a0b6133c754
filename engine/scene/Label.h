#pragma once

#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Sprite.h"

namespace eng {

enum class TextHAlignment { LEFT, CENTER, RIGHT };
enum class TextVAlignment { TOP, CENTER, BOTTOM };

struct TTFConfig {
  std::string fontFilePath = "chinesefont.ttf";
  float fontSize = 24;
  TTFConfig() = default;
  TTFConfig(const std::string& file, float size) : fontFilePath(file), fontSize(size) {}
};

// What a text layout is asked to do.
struct TextLayoutRequest {
  std::string text;  // UTF-8
  TTFConfig font;
  float maxLineWidth = 0;  // 0: no wrapping (but at '\n')
  Size dimensions;         // 0 on an axis: fit the text on that axis
  TextHAlignment hAlign = TextHAlignment::LEFT;
  TextVAlignment vAlign = TextVAlignment::TOP;
  int outlineWidth = 0;
};

// One code point placed in the label's own space (origin lower left).
struct GlyphBox {
  char32_t codepoint = 0;
  Rect rect;       // the cell it takes, for hit tests and per-letter nodes
  int line = 0;
  bool visible = true;  // false for spaces and line breaks
};

struct TextLayout {
  Size size;  // the label's content size
  std::vector<GlyphBox> glyphs;  // one per code point, in text order
  float lineHeight = 0;
};

// Lays out text.  The drawing layer installs a real measurer; until then a
// deterministic one stands in (full-width cells for wide characters, half
// width for ASCII, lines of 1.2 x the font size), so layout and tests never
// depend on a font being present.
class TextMeasurer {
 public:
  virtual ~TextMeasurer() = default;
  virtual TextLayout layout(const TextLayoutRequest& request) = 0;
};

// A TTF text node.  Anchor at the centre; the content size is valid as soon
// as the text, font or wrapping changes.
class Label : public Node {
 public:
  static Label* createWithTTF(const std::string& text, const std::string& fontFile, float fontSize,
                              const Size& dimensions = Size::ZERO,
                              TextHAlignment hAlign = TextHAlignment::LEFT,
                              TextVAlignment vAlign = TextVAlignment::TOP);
  static Label* createWithTTF(const TTFConfig& config, const std::string& text,
                              TextHAlignment hAlign = TextHAlignment::LEFT, float maxLineWidth = 0);
  static Label* create();
  bool init() override;

  void setString(const std::string& text);
  const std::string& getString() const { return _request.text; }
  // Number of code points.
  int getStringLength() const;

  void setTTFConfig(const TTFConfig& config);
  const TTFConfig& getTTFConfig() const { return _request.font; }
  void setSystemFontSize(float size);
  float getSystemFontSize() const { return _request.font.fontSize; }
  void setMaxLineWidth(float width);
  float getMaxLineWidth() const { return _request.maxLineWidth; }
  void setDimensions(float width, float height);
  const Size& getDimensions() const { return _request.dimensions; }
  void setWidth(float width) { setDimensions(width, _request.dimensions.height); }
  void setAlignment(TextHAlignment h);
  void setAlignment(TextHAlignment h, TextVAlignment v);
  void setHorizontalAlignment(TextHAlignment h) { setAlignment(h, _request.vAlign); }
  void setVerticalAlignment(TextVAlignment v) { setAlignment(_request.hAlign, v); }
  TextHAlignment getHorizontalAlignment() const { return _request.hAlign; }

  void setTextColor(const Color4B& c) { assignMarking(_textColor, c); }
  const Color4B& getTextColor() const { return _textColor; }
  void enableOutline(const Color4B& color, int width = -1);
  void disableEffect();
  bool isOutlined() const { return _request.outlineWidth > 0; }
  const Color4B& getOutlineColor() const { return _outlineColor; }
  int getOutlineWidth() const { return _request.outlineWidth; }

  // A node standing for the code point at `index` (not byte), created on
  // first ask and placed over its cell; its opacity, colour, scale and
  // actions change how that letter is drawn.  nullptr past the end.
  Sprite* getLetter(int index);
  // The letter node if one was asked for, else nullptr (for drawing).
  Sprite* letterNodeIfAny(int index) const;

  const TextLayout& getLayout() const { return _layout; }

  void draw(Renderer& renderer, const AffineTransform& world, uint8_t alpha) override;

  static void setTextMeasurer(TextMeasurer* measurer);
  static TextMeasurer* getTextMeasurer();

 private:
  void relayout();

  TextLayoutRequest _request;
  TextLayout _layout;
  Color4B _textColor = Color4B::WHITE;
  Color4B _outlineColor = Color4B::BLACK;
  std::vector<RefPtr<Sprite>> _letters;  // null where never asked
  // Drawing cache, kept by the drawing layer: the text drawn into a texture
  // and the text and style it was drawn with.
  RefPtr<Texture2D> _rendered;
  std::string _renderedKey;
  std::string _letterFramesKey;
};

// Splits UTF-8 into code points (bad bytes become U+FFFD).
std::vector<char32_t> utf8ToCodepoints(const std::string& text);

}  // namespace eng

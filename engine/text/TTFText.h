#pragma once

#include "engine/base/Geometry.h"
#include "engine/render/Texture2D.h"
#include "engine/scene/Label.h"

namespace eng {

// Lays text out with the real font's advances and line spacing.  Lines wrap
// at the maximum width between any two wide (CJK) characters and after
// spaces; a word longer than a line is cut where it overflows, and a line
// always holds at least one character, so a width narrower than a glyph
// stacks the text one character per line.  An outline of width o pads the
// text by o on every side.  When the font cannot be opened, the measurer it
// replaced answers, so sizes stay sensible and deterministic.
class TTFTextMeasurer : public TextMeasurer {
 public:
  explicit TTFTextMeasurer(TextMeasurer* fallback) : _fallback(fallback) {}
  TextLayout layout(const TextLayoutRequest& request) override;

  // Installs one process-wide instance as the labels' measurer (idempotent).
  static void install();

 private:
  TextMeasurer* _fallback;
};

// Whether a code point is a wide (CJK) character, after or before which a
// line may break.
bool isWideCodepoint(char32_t cp);

// Draws a laid-out label into a new texture of the layout's size: the
// outline first, then the fill centred over it.  nullptr for an empty text
// or a missing font.
// How many label textures have been drawn so far (tests and benchmarks see
// that an unchanged label is not drawn again).
unsigned long textTexturesRendered();

Texture2D* renderTextTexture(const TextLayoutRequest& request, const TextLayout& layout, const Color4B& textColor,
                             const Color4B& outlineColor);

}  // namespace eng

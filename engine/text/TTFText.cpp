#include "engine/text/TTFText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <string_view>

#include "engine/text/FontCache.h"

namespace eng {

bool isWideCodepoint(char32_t cp) {
  return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) || (cp >= 0xAC00 && cp <= 0xD7A3) ||
         (cp >= 0xF900 && cp <= 0xFAFF) || (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
         (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

namespace {

bool isSpace(char32_t cp) { return cp == U' ' || cp == U'\t' || cp == 0x3000; }

// Punctuation that closes (never starts a line) and that opens (never ends
// one), full width and ASCII.
bool isClosing(char32_t cp) {
  static constexpr std::u32string_view kClosing = U"，。、；：！？）》」』】〕〉”’…·,.;:!?)]}%～—";
  return kClosing.find(cp) != std::u32string_view::npos;
}
bool isOpening(char32_t cp) {
  static constexpr std::u32string_view kOpening = U"（《「『【〔〈“‘([{";
  return kOpening.find(cp) != std::u32string_view::npos;
}

int pixelSize(const TextLayoutRequest& r) { return std::max(1, static_cast<int>(std::lround(r.font.fontSize))); }

float advanceOf(TTF_Font* font, char32_t cp) {
  if (cp == U'\n') return 0;
  int adv = 0;
  if (!FontCache::instance().advance(font, cp, adv)) {
    // Outside what the font offers: keep a visible gap of the right width.
    return isWideCodepoint(cp) ? static_cast<float>(TTF_FontHeight(font)) : TTF_FontHeight(font) / 2.f;
  }
  return static_cast<float>(adv);
}

}  // namespace

TextLayout TTFTextMeasurer::layout(const TextLayoutRequest& r) {
  TTF_Font* font = FontCache::instance().font(r.font.fontFilePath, pixelSize(r));
  if (!font) return _fallback ? _fallback->layout(r) : TextLayout{};

  TextLayout out;
  const float o = static_cast<float>(std::max(0, r.outlineWidth));
  out.lineHeight = static_cast<float>(std::max(TTF_FontLineSkip(font), TTF_FontHeight(font)));
  const std::vector<char32_t> cps = utf8ToCodepoints(r.text);
  std::vector<float> adv(cps.size());
  for (std::size_t i = 0; i < cps.size(); ++i) adv[i] = advanceOf(font, cps[i]);

  float wrap = r.maxLineWidth > 0 ? r.maxLineWidth : r.dimensions.width;
  if (wrap <= 0) wrap = INFINITY;

  // Lines as [begin, end) ranges; a line's width leaves out trailing spaces.
  struct Line { std::size_t begin, end; float width; };
  std::vector<Line> lines;
  auto widthOf = [&](std::size_t b, std::size_t e) {
    while (e > b && (isSpace(cps[e - 1]) || cps[e - 1] == U'\n')) --e;
    float w = 0;
    for (std::size_t k = b; k < e; ++k) w += adv[k];
    return w;
  };
  auto canBreakBefore = [&](std::size_t k) {
    if (isClosing(cps[k]) || isOpening(cps[k - 1])) return false;
    return isSpace(cps[k - 1]) || isWideCodepoint(cps[k]) || isWideCodepoint(cps[k - 1]);
  };
  std::size_t begin = 0;
  float pen = 0;
  for (std::size_t i = 0; i < cps.size(); ++i) {
    if (cps[i] == U'\n') {
      lines.push_back({begin, i + 1, widthOf(begin, i)});
      begin = i + 1;
      pen = 0;
      continue;
    }
    if (i > begin && !isSpace(cps[i]) && pen + adv[i] > wrap) {
      std::size_t cut = i;
      while (cut > begin + 1 && !canBreakBefore(cut)) --cut;
      if (!canBreakBefore(cut)) cut = i;  // one long word: cut where it overflows
      lines.push_back({begin, cut, widthOf(begin, cut)});
      begin = cut;
      pen = 0;
      for (std::size_t k = begin; k < i; ++k) pen += adv[k];
    }
    pen += adv[i];
  }
  if (begin < cps.size() || lines.empty() || cps.back() == U'\n') lines.push_back({begin, cps.size(), widthOf(begin, cps.size())});

  float widest = 0;
  for (const Line& l : lines) widest = std::max(widest, l.width);
  const float textHeight = r.text.empty() ? 0 : out.lineHeight * static_cast<float>(lines.size());
  out.size.width = r.dimensions.width > 0 ? r.dimensions.width : (r.text.empty() ? 0 : std::ceil(widest) + 2 * o);
  out.size.height = r.dimensions.height > 0 ? r.dimensions.height : (r.text.empty() ? 0 : textHeight + 2 * o);

  const float innerW = out.size.width - 2 * o;
  float top = out.size.height - o;
  if (r.dimensions.height > 0) {
    if (r.vAlign == TextVAlignment::CENTER) top = (out.size.height + textHeight) / 2;
    if (r.vAlign == TextVAlignment::BOTTOM) top = textHeight + o;
  }
  out.glyphs.reserve(cps.size());
  for (std::size_t li = 0; li < lines.size(); ++li) {
    const Line& l = lines[li];
    float x = o;
    if (r.hAlign == TextHAlignment::CENTER) x = o + (innerW - l.width) / 2;
    if (r.hAlign == TextHAlignment::RIGHT) x = o + innerW - l.width;
    const float y = top - out.lineHeight * static_cast<float>(li + 1);
    for (std::size_t k = l.begin; k < l.end; ++k) {
      GlyphBox g;
      g.codepoint = cps[k];
      g.line = static_cast<int>(li);
      g.visible = !isSpace(cps[k]) && cps[k] != U'\n';
      g.rect = Rect(x, y, adv[k], out.lineHeight);
      out.glyphs.push_back(g);
      x += adv[k];
    }
  }
  return out;
}

namespace {
// Labels measure with the font from the start, wherever they are made.
const bool g_installedAtStart = (TTFTextMeasurer::install(), true);
}  // namespace

void TTFTextMeasurer::install() {
  static TTFTextMeasurer* installed = nullptr;
  if (installed && Label::getTextMeasurer() == installed) return;
  static TTFTextMeasurer measurer(Label::getTextMeasurer());
  installed = &measurer;
  Label::setTextMeasurer(&measurer);
}

namespace {

// Straight-alpha "over" of one glyph's coverage (tinted by `c`) onto an ARGB
// surface, so the outline's edge does not darken the fill and a transparent
// background stays clean.
void compositeGlyph(SDL_Surface* dst, SDL_Surface* glyph, int dx, int dy, const Color4B& c) {
  if (!glyph) return;
  SDL_LockSurface(glyph);
  const SDL_PixelFormat* gf = glyph->format;
  for (int y = 0; y < glyph->h; ++y) {
    const int ty = dy + y;
    if (ty < 0 || ty >= dst->h) continue;
    const auto* grow = static_cast<const uint8_t*>(glyph->pixels) + static_cast<std::size_t>(y) * glyph->pitch;
    auto* drow = static_cast<uint8_t*>(dst->pixels) + static_cast<std::size_t>(ty) * dst->pitch;
    for (int x = 0; x < glyph->w; ++x) {
      const int tx = dx + x;
      if (tx < 0 || tx >= dst->w) continue;
      const Uint32 px = reinterpret_cast<const Uint32*>(grow)[x];
      const uint32_t cov = ((px & gf->Amask) >> gf->Ashift);
      if (cov == 0) continue;
      const float sa = cov / 255.f * c.a / 255.f;
      uint8_t* d = drow + tx * 4;
      if (sa > 0 && (d[3] == 0 || (cov == 255 && c.a == 255))) {
        // Over nothing, or fully covering: the blend below comes to the
        // colour itself, so it is written without the divisions.
        d[2] = c.r;
        d[1] = c.g;
        d[0] = c.b;
        d[3] = static_cast<uint8_t>(std::lround(sa * 255));
        continue;
      }
      const float da = d[3] / 255.f;
      const float oa = sa + da * (1 - sa);
      if (oa <= 0) continue;
      const float k = da * (1 - sa);
      // Bytes of a little-endian ARGB pixel: blue, green, red, alpha.
      d[2] = static_cast<uint8_t>(std::lround((c.r * sa + d[2] * k) / oa));
      d[1] = static_cast<uint8_t>(std::lround((c.g * sa + d[1] * k) / oa));
      d[0] = static_cast<uint8_t>(std::lround((c.b * sa + d[0] * k) / oa));
      d[3] = static_cast<uint8_t>(std::lround(oa * 255));
    }
  }
  SDL_UnlockSurface(glyph);
}

}  // namespace

namespace {
unsigned long g_rendered = 0;
}  // namespace

unsigned long textTexturesRendered() { return g_rendered; }

Texture2D* renderTextTexture(const TextLayoutRequest& r, const TextLayout& layout, const Color4B& textColor,
                             const Color4B& outlineColor) {
  ++g_rendered;
  if (layout.glyphs.empty() || layout.size.width < 1 || layout.size.height < 1) return nullptr;
  const int o = std::max(0, r.outlineWidth);
  TTF_Font* fill = FontCache::instance().font(r.font.fontFilePath, pixelSize(r));
  TTF_Font* edge = o > 0 ? FontCache::instance().font(r.font.fontFilePath, pixelSize(r), o) : nullptr;
  if (!fill) return nullptr;
  const int w = static_cast<int>(std::ceil(layout.size.width)), h = static_cast<int>(std::ceil(layout.size.height));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  // Pass 1 outlines every glyph, pass 2 fills: a neighbour's outline never
  // covers a fill.
  for (int pass = (edge ? 0 : 1); pass < 2; ++pass) {
    TTF_Font* f = pass == 0 ? edge : fill;
    for (const GlyphBox& g : layout.glyphs) {
      if (!g.visible || g.codepoint > 0xFFFF) continue;
      SDL_Surface* gs = FontCache::instance().glyph(f, g.codepoint);
      if (!gs) continue;
      // Cell top in pixel rows (y down); the fill glyph sits at the cell's
      // origin, its outline o pixels up and left of it.
      const int cx = static_cast<int>(std::lround(g.rect.origin.x));
      const int cy = static_cast<int>(std::lround(layout.size.height - g.rect.getMaxY()));
      compositeGlyph(s, gs, pass == 0 ? cx - o : cx, pass == 0 ? cy - o : cy, pass == 0 ? outlineColor : textColor);
    }
  }
  return Texture2D::createWithSurface(s, "label");
}

}  // namespace eng

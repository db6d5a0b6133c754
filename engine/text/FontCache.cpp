#include "engine/text/FontCache.h"

#include <SDL_ttf.h>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace eng {

FontCache& FontCache::instance() {
  static FontCache cache;
  return cache;
}

FontCache::~FontCache() { clear(); }

bool FontCache::ensureInit() {
  if (!_initTried) {
    _initTried = true;
    _initOk = TTF_WasInit() || TTF_Init() == 0;
    if (!_initOk) logTagged(LogLevel::Error, "text", "font library failed to start: %s", TTF_GetError());
  }
  return _initOk;
}

_TTF_Font* FontCache::font(const std::string& file, int pixelSize, int outline) {
  if (pixelSize < 1) pixelSize = 1;
  if (outline < 0) outline = 0;
  const auto key = std::make_tuple(file, pixelSize, outline);
  auto it = _fonts.find(key);
  if (it != _fonts.end()) return it->second;
  TTF_Font* f = nullptr;
  if (ensureInit()) {
    std::string path = FileUtils::getInstance()->fullPathForFilename(file);
#ifdef WUXIA_ASSETS_DIR
    // Before the game has set its search paths (tests, start-up) the
    // shipped font is still the one used, so text always measures the same.
    if (path.empty()) {
      const std::string shipped = std::string(WUXIA_ASSETS_DIR) + "/fonts/" + file;
      if (FileUtils::getInstance()->isFileExist(shipped)) path = shipped;
    }
#endif
    if (!path.empty()) f = TTF_OpenFont(path.c_str(), pixelSize);
    if (!f && _reported.insert(file).second) {
      logTagged(LogLevel::Error, "text", "font %s %s", file.c_str(),
                path.empty() ? "not found" : (std::string("unreadable: ") + TTF_GetError()).c_str());
    }
    if (f) {
      TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
      if (outline > 0) TTF_SetFontOutline(f, outline);
    }
  }
  // A failure is remembered too, so a missing font costs one look-up.
  _fonts[key] = f;
  return f;
}

namespace {
// A few screens' worth of distinct characters; past it the kept glyphs are
// let go together and drawn again alike when asked for.
constexpr std::size_t kGlyphBytesLimit = 4u << 20;
}  // namespace

SDL_Surface* FontCache::glyph(_TTF_Font* face, char32_t codepoint) {
  if (!face) return nullptr;
  const auto key = std::make_pair(face, codepoint);
  auto it = _glyphs.find(key);
  if (it != _glyphs.end()) return it->second;
  if (_glyphBytes > kGlyphBytesLimit) dropGlyphs();
  SDL_Surface* s = TTF_RenderGlyph32_Blended(face, static_cast<Uint32>(codepoint), SDL_Color{255, 255, 255, 255});
  if (s) _glyphBytes += static_cast<std::size_t>(s->pitch) * static_cast<std::size_t>(s->h);
  _glyphs[key] = s;
  return s;
}

bool FontCache::advance(_TTF_Font* face, char32_t codepoint, int& out) {
  if (!face || codepoint > 0xFFFF) return false;
  const auto key = std::make_pair(face, codepoint);
  auto it = _advances.find(key);
  if (it == _advances.end()) {
    int minx, maxx, miny, maxy, adv = 0;
    const bool ok = TTF_GlyphMetrics32(face, static_cast<Uint32>(codepoint), &minx, &maxx, &miny, &maxy, &adv) == 0;
    it = _advances.emplace(key, ok ? adv : -1).first;
  }
  if (it->second < 0) return false;
  out = it->second;
  return true;
}

void FontCache::dropGlyphs() {
  for (auto& [k, s] : _glyphs) SDL_FreeSurface(s);
  _glyphs.clear();
  _glyphBytes = 0;
  _advances.clear();
}

void FontCache::clear() {
  // Glyphs first: their keys name faces about to close.
  dropGlyphs();
  for (auto& [k, f] : _fonts) {
    if (f) TTF_CloseFont(f);
  }
  _fonts.clear();
  _reported.clear();
}

}  // namespace eng

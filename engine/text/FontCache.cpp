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

void FontCache::clear() {
  for (auto& [k, f] : _fonts) {
    if (f) TTF_CloseFont(f);
  }
  _fonts.clear();
  _reported.clear();
}

}  // namespace eng

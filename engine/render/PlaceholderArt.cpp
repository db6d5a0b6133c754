#include "engine/render/PlaceholderArt.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/text/FontCache.h"

namespace eng {

bool placeholderPatternMatches(const std::string& pattern, const std::string& name) {
  // Iterative glob with backtracking to the last '*'.
  std::size_t p = 0, n = 0, star = std::string::npos, mark = 0;
  while (n < name.size()) {
    if (p < pattern.size() && pattern[p] == '*') {
      star = p++;
      mark = n;
    } else if (p < pattern.size() && pattern[p] == name[n]) {
      ++p;
      ++n;
    } else if (star != std::string::npos) {
      p = star + 1;
      n = ++mark;
    } else {
      return false;
    }
  }
  while (p < pattern.size() && pattern[p] == '*') ++p;
  return p == pattern.size();
}

namespace {

// "RRGGBB" in hexadecimal, opaque.
bool parseTint(const std::string& hex, Color4B& out) {
  if (hex.size() != 6 || hex.find_first_not_of("0123456789abcdefABCDEF") != std::string::npos) return false;
  const unsigned long v = std::stoul(hex, nullptr, 16);
  out = Color4B(static_cast<uint8_t>(v >> 16), static_cast<uint8_t>(v >> 8), static_cast<uint8_t>(v), 255);
  return true;
}

}  // namespace

PlaceholderArt& PlaceholderArt::instance() {
  static PlaceholderArt art;
  return art;
}

void PlaceholderArt::loadManifestText(const std::string& text) {
  _entries.clear();
  _textures.clear();
  _loaded = true;
  std::istringstream in(text);
  std::string line;
  int lineNo = 0;
  while (std::getline(in, line)) {
    ++lineNo;
    const auto hash = line.find('#');
    if (hash != std::string::npos) line.erase(hash);
    std::istringstream fields(line);
    Entry e;
    float w = 0, h = 0;
    if (!(fields >> e.pattern)) continue;
    if (!(fields >> e.kind >> w >> h) || w <= 0 || h <= 0) {
      logTagged(LogLevel::Warn, "render", "placeholder manifest line %d is not <name> <kind> <w> <h>", lineNo);
      continue;
    }
    e.size = Size(w, h);
    std::string extra;
    while (fields >> extra) {
      if (extra.rfind("glyphs=", 0) == 0) e.glyphs = extra.substr(7);
      if (extra.rfind("tint=", 0) == 0) {
        e.tinted = parseTint(extra.substr(5), e.tint);
        if (!e.tinted) logTagged(LogLevel::Warn, "render", "placeholder manifest line %d: tint is not RRGGBB", lineNo);
      }
    }
    _entries.push_back(std::move(e));
  }
}

void PlaceholderArt::ensureLoaded() {
  if (_loaded) return;
  _loaded = true;
  FileUtils* fu = FileUtils::getInstance();
  std::string path = fu->fullPathForFilename("placeholders/manifest.txt");
#ifdef WUXIA_ASSETS_DIR
  if (path.empty()) path = std::string(WUXIA_ASSETS_DIR) + "/placeholders/manifest.txt";
#endif
  const std::string text = fu->getStringFromFile(path);
  if (text.empty()) {
    logTagged(LogLevel::Warn, "render", "no placeholder manifest; missing art gets the default size");
    return;
  }
  loadManifestText(text);
}

PlaceholderArt::Entry PlaceholderArt::lookup(const std::string& name) {
  ensureLoaded();
  for (const Entry& e : _entries) {
    if (placeholderPatternMatches(e.pattern, name)) return e;
  }
  if (_reportedUnknown.insert(name).second) {
    logTagged(LogLevel::Warn, "render", "no art and no placeholder size for %s; using 100x100", name.c_str());
  }
  Entry e;
  e.pattern = name;
  return e;
}

bool PlaceholderArt::isKnown(const std::string& name) {
  ensureLoaded();
  return std::any_of(_entries.begin(), _entries.end(),
                     [&](const Entry& e) { return placeholderPatternMatches(e.pattern, name); });
}

Color4B PlaceholderArt::tintOf(const std::string& kind) {
  static const std::unordered_map<std::string, Color4B> tints = {
      {"background", {38, 48, 66, 255}}, {"board", {112, 84, 56, 235}},   {"button", {204, 122, 40, 255}},
      {"icon", {52, 128, 168, 255}},     {"portrait", {128, 64, 136, 255}}, {"frame", {214, 182, 70, 255}},
      {"bar", {64, 190, 72, 255}},       {"barback", {36, 30, 28, 255}},   {"cover", {232, 212, 150, 255}},
      {"shade", {0, 0, 0, 255}},         {"mark", {220, 36, 36, 255}},     {"effect", {236, 150, 60, 110}},   {"text", {150, 40, 40, 255}},     {"charmap", {0, 0, 0, 0}},
  };
  auto it = tints.find(kind);
  return it == tints.end() ? Color4B{128, 128, 128, 255} : it->second;
}

Texture2D* PlaceholderArt::textureFor(const std::string& name) {
  auto it = _textures.find(name);
  if (it != _textures.end()) return it->second.get();
  Texture2D* t = draw(name, lookup(name));
  _textures[name] = t;
  if (t) _bytesHeld += static_cast<std::size_t>(t->getPixelsWide() * t->getPixelsHigh()) * 4;
  return t;
}

void PlaceholderArt::releaseUnheld() {
  for (auto it = _textures.begin(); it != _textures.end();) {
    Texture2D* t = it->second.get();
    if (!t || t->getReferenceCount() > 1) {
      ++it;
      continue;
    }
    _bytesHeld -= static_cast<std::size_t>(t->getPixelsWide() * t->getPixelsHigh()) * 4;
    // A caller may still have the bare pointer from earlier in this frame.
    t->retain();
    t->autorelease();
    it = _textures.erase(it);
  }
}

namespace {

void fill(SDL_Surface* s, int x, int y, int w, int h, const Color4B& c) {
  SDL_Rect r{x, y, w, h};
  SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
}

// Blits `text` in the box (centred, or at its top-left corner), shrinking
// the font until it fits.
void drawText(SDL_Surface* dst, const std::string& text, const SDL_Rect& box, const Color4B& colour, int startSize,
              bool centred = true) {
  for (int size = startSize; size >= 8; size -= 2) {
    TTF_Font* f = FontCache::instance().font("chinesefont.ttf", size);
    if (!f) return;
    int tw = 0, th = 0;
    TTF_SizeUTF8(f, text.c_str(), &tw, &th);
    if ((tw > box.w || th > box.h) && size > 8) continue;
    SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), {colour.r, colour.g, colour.b, colour.a});
    if (!t) return;
    SDL_Rect at{centred ? box.x + (box.w - t->w) / 2 : box.x, centred ? box.y + (box.h - t->h) / 2 : box.y, t->w,
                t->h};
    SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    SDL_BlitSurface(t, nullptr, dst, &at);
    SDL_FreeSurface(t);
    return;
  }
}

}  // namespace

Texture2D* PlaceholderArt::draw(const std::string& name, const Entry& e) {
  const int w = std::max(1, static_cast<int>(std::lround(e.size.width)));
  const int h = std::max(1, static_cast<int>(std::lround(e.size.height)));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  const Color4B tint = e.tinted ? e.tint : tintOf(e.kind);
  const Color4B edge{static_cast<uint8_t>(tint.r / 2), static_cast<uint8_t>(tint.g / 2),
                     static_cast<uint8_t>(tint.b / 2), 255};
  const int border = std::max(1, std::min({w, h, 24}) / 12);

  if (e.kind == "charmap") {
    // One cell per character, drawn large and outlined so numbers read over
    // any background, as real digit art would.
    const int n = std::max<int>(1, static_cast<int>(e.glyphs.size()));
    const int cell = w / n;
    for (int i = 0; i < static_cast<int>(e.glyphs.size()); ++i) {
      const SDL_Rect box{i * cell, 0, cell, h};
      const std::string ch(1, e.glyphs[static_cast<std::size_t>(i)]);
      for (int dx = -2; dx <= 2; dx += 2)
        for (int dy = -2; dy <= 2; dy += 2)
          drawText(s, ch, {box.x + dx, box.y + dy, box.w, box.h}, {0, 0, 0, 255}, h * 3 / 4);
      drawText(s, ch, box, {255, 236, 120, 255}, h * 3 / 4);
    }
  } else if (e.kind == "frame" || e.kind == "cover") {
    // Frames sit over icons and covers over bar fills: only the rim is drawn.
    const int rim = e.kind == "cover" ? 1 : std::max(2, std::min(w, h) / 14);
    fill(s, 0, 0, w, rim, tint);
    fill(s, 0, h - rim, w, rim, tint);
    fill(s, 0, 0, rim, h, tint);
    fill(s, w - rim, 0, rim, h, tint);
  } else if (e.kind == "shade") {
    fill(s, 0, 0, w, h, tint);
  } else {
    fill(s, 0, 0, w, h, edge);
    fill(s, border, border, w - 2 * border, h - 2 * border, tint);
  }
  const bool panel = e.kind != "charmap" && e.kind != "frame" && e.kind != "cover" && e.kind != "shade";
  // No name on bars: a fill is stretched as it moves, and a cover's name
  // would hide the fill beneath.
  const bool named = e.kind != "charmap" && e.kind != "shade" && e.kind != "bar" && e.kind != "barback" &&
                     e.kind != "cover";
  if (named && w >= 24 && h >= 12) {
    std::string label = name;
    const auto dot = label.rfind('.');
    if (dot != std::string::npos) label.erase(dot);
    // Small, in the top-left corner: the game's own captions go in the
    // middle of buttons and boards and must stay readable.
    const int inset = e.kind == "frame" ? std::max(2, std::min(w, h) / 14) + 1 : border + 2;
    drawText(s, label, {inset, inset, w - 2 * inset, h - 2 * inset}, {255, 255, 255, 200}, std::clamp(h / 4, 8, 14),
             false);
  }
  if (panel && named && tint.a == 255) {
    // Blending the caption can leave an alpha of 254 under it; a solid panel
    // stays solid, so it is drawn as a copy like opaque art.
    auto* px = static_cast<uint32_t*>(s->pixels);
    for (int y = 0; y < h; ++y) {
      for (int x = 0; x < w; ++x) px[static_cast<std::size_t>(y) * (s->pitch / 4) + x] |= 0xff000000u;
    }
  }
  return Texture2D::createWithSurface(s, name);
}

void PlaceholderArt::reset() {
  _loaded = false;
  _entries.clear();
  _textures.clear();
  _bytesHeld = 0;
  _reportedUnknown.clear();
}

}  // namespace eng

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
  _bytesHeld = 0;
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
      if (extra.rfind("caption=", 0) == 0) {
        e.caption = extra.substr(8);
        std::replace(e.caption.begin(), e.caption.end(), '_', ' ');
      }
      if (extra == "locked") e.locked = true;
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
      // clang-format off
      {"background", { 38,  48,  66, 255}}, {"board",    { 74,  64,  56, 255}}, {"button",     {204, 122,  40, 255}},
      {"icon",       { 52, 104, 132, 255}}, {"portrait", {150, 130, 160, 255}}, {"frame",      {214, 182,  70, 255}},
      {"bar",        { 64, 190,  72, 255}}, {"barback",  { 36,  30,  28, 255}}, {"cover",      {232, 212, 150, 255}},
      {"shade",      {  0,   0,   0, 255}}, {"mark",     {220,  36,  36, 255}}, {"effect",     {236, 150,  60, 110}},
      {"text",       {255, 226, 140, 255}}, {"charmap",  {  0,   0,   0,   0}}, {"decoration", {236, 200, 120, 255}},
      // clang-format on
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

// `text` rendered at the largest size from `startSize` down (8 at the
// least) at which it fits the box, and that size; nullptr without a font.
SDL_Surface* fittedText(const std::string& text, const SDL_Rect& box, const Color4B& colour, int startSize,
                        int& chosen) {
  for (int size = startSize; size >= 8; size -= 2) {
    TTF_Font* f = FontCache::instance().font("chinesefont.ttf", size);
    if (!f) return nullptr;
    int tw = 0, th = 0;
    TTF_SizeUTF8(f, text.c_str(), &tw, &th);
    if ((tw > box.w || th > box.h) && size > 8) continue;
    chosen = size;
    SDL_Surface* t = TTF_RenderUTF8_Blended(f, text.c_str(), {colour.r, colour.g, colour.b, colour.a});
    if (t) SDL_SetSurfaceBlendMode(t, SDL_BLENDMODE_BLEND);
    return t;
  }
  return nullptr;
}

// Blends a rendered text into the box, centred or at its top-left corner.
void blitInBox(SDL_Surface* dst, SDL_Surface* t, const SDL_Rect& box, bool centred) {
  SDL_Rect at{centred ? box.x + (box.w - t->w) / 2 : box.x, centred ? box.y + (box.h - t->h) / 2 : box.y, t->w, t->h};
  SDL_BlitSurface(t, nullptr, dst, &at);
}

// Blits `text` in the box (centred, or at its top-left corner), shrinking
// the font until it fits.
void drawText(SDL_Surface* dst, const std::string& text, const SDL_Rect& box, const Color4B& colour, int startSize,
              bool centred = true) {
  int size = 0;
  SDL_Surface* t = fittedText(text, box, colour, startSize, size);
  if (!t) return;
  blitInBox(dst, t, box, centred);
  SDL_FreeSurface(t);
}

// `text` over an edge of copies of it in `edgeColour`, laid `step` apart
// around it (and under it when `under`).  The edge is rendered once and
// blended at each place: rendering is what costs, and every copy is alike.
void drawEdgedText(SDL_Surface* dst, const std::string& text, const SDL_Rect& box, const Color4B& colour,
                   int startSize, const Color4B& edgeColour, int step, bool under) {
  int size = startSize;
  if (SDL_Surface* edge = fittedText(text, box, edgeColour, startSize, size)) {
    for (int dx = -step; dx <= step; dx += step)
      for (int dy = -step; dy <= step; dy += step)
        if (dx || dy || under) blitInBox(dst, edge, {box.x + dx, box.y + dy, box.w, box.h}, true);
    SDL_FreeSurface(edge);
  }
  // The size that fitted the edge fits the text at once.
  drawText(dst, text, box, colour, size);
}

}  // namespace

namespace {

uint32_t mapped(SDL_Surface* s, const Color4B& c) { return SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a); }

void rim(SDL_Surface* s, int w, int h, int t, const Color4B& c) {
  fill(s, 0, 0, w, t, c);
  fill(s, 0, h - t, w, t, c);
  fill(s, 0, 0, t, h, c);
  fill(s, w - t, 0, t, h, c);
}

// Sets every pixel for which `inside(x, y)` holds (pixel centres).
template <class Inside>
void paint(SDL_Surface* s, const Color4B& c, Inside inside) {
  const uint32_t px = mapped(s, c);
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
    for (int x = 0; x < s->w; ++x)
      if (inside(x + 0.5f, y + 0.5f)) row[x] = px;
  }
}

// What paint sets, for a shape that on every row holds on one run around
// the column cx, and on each side of cx less the farther from it (a disc, an
// ellipse, several of them centred on cx): each row's ends are found by
// halving, so a large picture's shape costs a few tests a row, not one a
// pixel.  The ends are where `inside` itself turns, so the pixels are those
// paint sets.
template <class Inside>
void paintAround(SDL_Surface* s, const Color4B& c, float cx, Inside inside) {
  const uint32_t px = mapped(s, c);
  // The columns whose centres lie either side of cx, nearest first.
  const int right = static_cast<int>(std::floor(cx + 0.5f)), left = right - 1;
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch);
    auto in = [&](int x) { return inside(x + 0.5f, y + 0.5f); };
    // The last column from `from` towards `to` (a step of `dir`) still
    // inside, given `from` is; the run holds from `from` up to it.
    auto end = [&](int from, int to, int dir) {
      int yes = from, no = to + dir;  // `no` may lie past the picture: never tested
      while ((no - yes) * dir > 1) {
        const int mid = yes + (no - yes) / 2;
        (in(mid) ? yes : no) = mid;
      }
      return yes;
    };
    const int r0 = std::max(right, 0), l0 = std::min(left, s->w - 1);
    if (r0 < s->w && in(r0)) {
      const int r1 = end(r0, s->w - 1, 1);
      std::fill(row + r0, row + r1 + 1, px);
    }
    if (l0 >= 0 && in(l0)) {
      const int l1 = end(l0, 0, -1);
      std::fill(row + l1, row + l0 + 1, px);
    }
  }
}

void disc(SDL_Surface* s, float cx, float cy, float r, const Color4B& c) {
  paintAround(s, c, cx, [&](float x, float y) { return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= r * r; });
}

// A padlock of height `size` centred at (cx, cy): a body and a shackle.
void padlock(SDL_Surface* s, float cx, float cy, float size, const Color4B& body, const Color4B& edge) {
  const float bw = size * 0.8f, bh = size * 0.55f, top = cy + size / 2 - bh;
  const float ro = bw * 0.36f, ri = ro - std::max(1.5f, size / 9), sy = top;
  auto shackle = [&](float x, float y, float grow) {
    const float d2 = (x - cx) * (x - cx) + (y - sy) * (y - sy);
    return y <= sy && d2 <= (ro + grow) * (ro + grow) && d2 >= (ri - grow) * (ri - grow);
  };
  auto inBody = [&](float x, float y, float grow) {
    return std::fabs(x - cx) <= bw / 2 + grow && y >= top - grow && y <= top + bh + grow;
  };
  paint(s, edge, [&](float x, float y) { return shackle(x, y, 1.5f) || inBody(x, y, 1.5f); });
  paint(s, body, [&](float x, float y) { return shackle(x, y, 0) || inBody(x, y, 0); });
  disc(s, cx, top + bh * 0.45f, std::max(1.f, size / 12), edge);
}

// Head and shoulders, as a hero's picture would frame them.
void silhouette(SDL_Surface* s, int w, int h, const Color4B& c) {
  const float cx = w / 2.f, headR = std::min(w, h) * 0.2f, headY = h * 0.38f;
  const float shoulderY = headY + headR * 2.6f, sw = w * 0.36f, sh = headR * 1.6f;
  paintAround(s, c, cx, [&](float x, float y) {
    const bool head = (x - cx) * (x - cx) + (y - headY) * (y - headY) <= headR * headR;
    const float dx = (x - cx) / sw, dy = (y - shoulderY) / sh;
    const bool shoulders = y <= h && dx * dx + dy * dy <= 1;
    return head || shoulders;
  });
}

// Greys the picture, as locked or disabled art looks.
void greyOut(SDL_Surface* s) {
  for (int y = 0; y < s->h; ++y) {
    auto* row = reinterpret_cast<uint8_t*>(s->pixels) + static_cast<std::size_t>(y) * s->pitch;
    for (int x = 0; x < s->w; ++x) {
      uint8_t* p = row + x * 4;  // blue, green, red, alpha
      const auto g = static_cast<uint8_t>((p[2] * 30 + p[1] * 59 + p[0] * 11) / 100 * 6 / 10 + 30);
      p[0] = p[1] = p[2] = g;
    }
  }
}

// Caption text with a dark edge, so it reads on the plate and on whatever
// shows through around it.
void drawOutlinedText(SDL_Surface* s, const std::string& text, const SDL_Rect& box, const Color4B& colour,
                      int startSize) {
  drawEdgedText(s, text, box, colour, startSize, {20, 14, 10, 255}, 1, false);
}

Color4B darker(const Color4B& c) {
  return {static_cast<uint8_t>(c.r / 2), static_cast<uint8_t>(c.g / 2), static_cast<uint8_t>(c.b / 2), 255};
}

}  // namespace

Texture2D* PlaceholderArt::draw(const std::string& name, const Entry& e) {
  const int w = std::max(1, static_cast<int>(std::lround(e.size.width)));
  const int h = std::max(1, static_cast<int>(std::lround(e.size.height)));
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
  if (!s) return nullptr;
  SDL_FillRect(s, nullptr, 0);
  const Color4B tint = e.tinted ? e.tint : tintOf(e.kind);
  const Color4B edge = darker(tint);
  const int border = std::max(1, std::min({w, h, 24}) / 12);
  const int small = std::min(w, h);
  const bool captioned = !e.caption.empty();
  bool solid = false;  // every pixel opaque, drawn as a copy like opaque art
  // Where the file name goes: small, in a corner, clear of the caption.
  bool named = w >= 24 && h >= 12;
  bool nameAtBottom = captioned;

  if (e.kind == "charmap") {
    named = false;
    // One cell per character, drawn large and outlined so numbers read over
    // any background, as real digit art would.
    const int n = std::max<int>(1, static_cast<int>(e.glyphs.size()));
    const int cell = w / n;
    for (int i = 0; i < static_cast<int>(e.glyphs.size()); ++i) {
      const SDL_Rect box{i * cell, 0, cell, h};
      const std::string ch(1, e.glyphs[static_cast<std::size_t>(i)]);
      drawEdgedText(s, ch, box, {255, 236, 120, 255}, h * 3 / 4, {0, 0, 0, 255}, 2, true);
    }
  } else if (e.kind == "frame" || e.kind == "cover") {
    // Frames sit over icons and covers over bar fills: only the rim is drawn,
    // and no name on a cover, which would hide the fill beneath.
    rim(s, w, h, e.kind == "cover" ? 1 : std::max(2, small / 14), tint);
    named = named && e.kind == "frame";
  } else if (e.kind == "shade") {
    fill(s, 0, 0, w, h, tint);
    named = false;
  } else if (e.kind == "bar" || e.kind == "barback") {
    // No name on bars: a fill is stretched as it moves.
    fill(s, 0, 0, w, h, edge);
    fill(s, border, border, w - 2 * border, h - 2 * border, tint);
    named = false;
    solid = true;
  } else if (e.kind == "effect") {
    // Effects burst over the figures, their names and their bars, often
    // scaled up: a faint wash inside a rim, so everything beneath still reads.
    fill(s, 0, 0, w, h, {tint.r, tint.g, tint.b, 60});
    rim(s, w, h, std::max(1, small / 40), {tint.r, tint.g, tint.b, 200});
    named = false;
  } else if (e.kind == "decoration") {
    // Laid over boards and text: an outline, never a fill.
    rim(s, w, h, 2, tint);
    if (captioned) drawOutlinedText(s, e.caption, {4, 4, w - 8, h - 8}, tint, std::clamp(h / 2, 10, 40));
  } else if (e.kind == "text") {
    // Title art is lettering on nothing.
    drawOutlinedText(s, captioned ? e.caption : name.substr(0, name.rfind('.')), {2, 2, w - 4, h - 4}, tint,
                     std::clamp(h * 2 / 3, 10, 60));
    named = false;
  } else if (e.kind == "portrait") {
    // A frame around a head and shoulders; the screen's own label names the
    // hero, and what lies beneath still shows through.
    fill(s, 0, 0, w, h, {40, 34, 44, 90});
    silhouette(s, w, h, {tint.r, tint.g, tint.b, 150});
    rim(s, w, h, std::max(2, small / 25), tint);
    if (captioned) {
      const int band = std::clamp(h / 4, 14, 60);
      fill(s, 2, h - band - 2, w - 4, band, {30, 24, 34, 255});
      drawOutlinedText(s, e.caption, {2, h - band - 2, w - 4, band}, {255, 240, 200, 255}, band * 3 / 4);
      named = false;
    }
    nameAtBottom = false;
  } else if (e.kind == "mark") {
    named = false;
    if (!e.locked) {
      disc(s, w / 2.f, h / 2.f, small / 2.f - 1, edge);
      disc(s, w / 2.f, h / 2.f, small / 2.f - 2.5f, tint);
      if (captioned) drawOutlinedText(s, e.caption, {0, 0, w, h}, {255, 255, 255, 255}, h / 2);
    }
  } else {
    fill(s, 0, 0, w, h, edge);
    fill(s, border, border, w - 2 * border, h - 2 * border, tint);
    solid = tint.a == 255;
    if (e.kind == "background" && captioned) {
      // A picture page: what it shows, large and muted, in its middle.
      drawText(s, e.caption, {border, h / 4, w - 2 * border, h / 8}, {150, 160, 180, 255}, std::clamp(h / 12, 12, 56));
    } else if (e.kind == "button" && captioned) {
      // A raised plate with the lettering its art would carry.
      fill(s, border, border, w - 2 * border, std::max(1, h / 8), {255, 255, 255, 60});
      const int foot = h >= 40 ? std::clamp(h / 6, 8, 12) : 0;
      drawOutlinedText(s, e.caption, {border + 2, border, w - 2 * border - 4, h - 2 * border - foot},
                       {255, 248, 224, 255}, std::clamp(h / 2, 10, 32));
      named = foot > 0;
    } else if (e.kind == "icon") {
      // A small round mark of the icon's kind at its top left and a short
      // caption beside it, above the foot where screens lay a count.
      const float r = std::max(2.f, small / 10.f);
      disc(s, border + r + 2, border + r + 2, r, {255, 255, 255, 170});
      if (captioned) {
        const int band = std::max(10, h * 2 / 5), left = static_cast<int>(border + 2 * r + 3);
        drawOutlinedText(s, e.caption, {left, h / 5, w - left - border - 1, band}, {255, 255, 255, 255},
                         std::clamp(band * 3 / 4, 9, 24));
        named = false;
      }
    }
  }
  if (named) {
    std::string label = name;
    const auto dot = label.rfind('.');
    if (dot != std::string::npos) label.erase(dot);
    // Small, in a corner: the game's own captions go in the middle of
    // buttons and boards and must stay readable.
    const int inset = e.kind == "frame" ? std::max(2, small / 14) + 1 : border + 2;
    // A frame's name goes to its foot, clear of the name of the picture it
    // frames.
    if (nameAtBottom || e.kind == "frame") {
      const int size = std::clamp(h / 6, 8, 12);
      drawText(s, label, {inset, h - inset - size - 2, w - 2 * inset, size + 2}, {255, 255, 255, 150}, size, false);
    } else {
      drawText(s, label, {inset, inset, w - 2 * inset, h - 2 * inset}, {255, 255, 255, 200}, std::clamp(h / 4, 8, 14),
               false);
    }
  }
  if (e.locked) {
    greyOut(s);
    // On a wide picture the padlock keeps to the left, clear of a caption
    // the screen centres over it.
    const float size = std::max(8.f, small * 0.5f);
    const float cx = w >= 2 * h ? border + size * 0.6f : w / 2.f;
    padlock(s, cx, h / 2.f, size, {200, 200, 200, 255}, {40, 40, 40, 255});
  }
  if (solid) {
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

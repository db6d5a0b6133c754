#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>
#include <utility>

struct _TTF_Font;
struct SDL_Surface;

namespace eng {

// Open TTF faces by (file, pixel size, outline width), found through the
// search paths.  Opening a face is slow, and every label of a size shares
// one; outline faces are separate because the outline is a face setting.
class FontCache {
 public:
  static FontCache& instance();
  ~FontCache();

  // nullptr (logged once per file) when the font cannot be found or opened.
  _TTF_Font* font(const std::string& file, int pixelSize, int outline = 0);
  // The white coverage picture of one glyph of a face this cache opened,
  // kept: the same characters recur across the labels of a screen, and
  // drawing a glyph anew is most of what a label's first drawing costs.
  // nullptr when the face has no picture for it.  Owned by the cache.
  SDL_Surface* glyph(_TTF_Font* face, char32_t codepoint);
  // A glyph's advance in a face this cache opened, kept for the same reason:
  // every label measures each of its characters, often twice as it is set
  // up.  False when the face has no metrics for it.
  bool advance(_TTF_Font* face, char32_t codepoint, int& out);
  void clear();
  // Faces opened (or tried) so far.
  std::size_t faceCount() const { return _fonts.size(); }
  std::size_t glyphBytesHeld() const { return _glyphBytes; }

 private:
  FontCache() = default;
  bool ensureInit();

  bool _initTried = false, _initOk = false;
  std::map<std::tuple<std::string, int, int>, _TTF_Font*> _fonts;
  std::set<std::string> _reported;
  std::map<std::pair<_TTF_Font*, char32_t>, SDL_Surface*> _glyphs;
  std::size_t _glyphBytes = 0;
  std::map<std::pair<_TTF_Font*, char32_t>, int> _advances;  // -1: no metrics
  void dropGlyphs();
};

}  // namespace eng

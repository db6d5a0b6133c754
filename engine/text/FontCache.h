#pragma once

#include <map>
#include <set>
#include <string>
#include <tuple>

struct _TTF_Font;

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
  void clear();
  // Faces opened (or tried) so far.
  std::size_t faceCount() const { return _fonts.size(); }

 private:
  FontCache() = default;
  bool ensureInit();

  bool _initTried = false, _initOk = false;
  std::map<std::tuple<std::string, int, int>, _TTF_Font*> _fonts;
  std::set<std::string> _reported;
};

}  // namespace eng

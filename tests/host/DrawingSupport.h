/*
 * Gives drawing tests picture and text files made on the spot, loadable by bare name through
 * eng::FileUtils. solid and cells paint an SDL surface and pass it to save, which writes it as a
 * PNG and frees it. Both save and text end by purging FileUtils' cached entries, so a name looked
 * up before the write is searched for afresh. near is for comparing a drawn pixel with an expected
 * colour.
 */
#pragma once

#include <SDL.h>
#include <SDL_image.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/platform/FileUtils.h"

namespace drawingtest {

// A folder of generated pictures, put first on the search path, removed
// with the object.
class PictureFolder {
 public:
  PictureFolder();
  ~PictureFolder();
  const std::string& path() const { return _dir; }

  // A w x h picture filled with one colour.
  void solid(const std::string& name, int w, int h, const eng::Color4B& c);
  // A strip of cells, cell i filled with colours[i].
  void cells(const std::string& name, int cellW, int cellH, const std::vector<eng::Color4B>& colours);
  // Writes any surface (freed here).
  void save(const std::string& name, SDL_Surface* s);
  void text(const std::string& name, const std::string& content);

 private:
  std::string _dir;
};

// Colours within `tol` on every channel (alpha ignored).
bool near(const eng::Color4B& a, const eng::Color4B& b, int tol = 8);



inline PictureFolder::PictureFolder() {
  // mkdtemp fills in the six X's in place, so the pattern has to be a writable string; each object
  // gets a folder of its own.
  std::string pattern = (std::filesystem::temp_directory_path() / "wuxia-pictures-XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) _dir = made;
  eng::FileUtils::getInstance()->addSearchPath(_dir, true);
}

inline PictureFolder::~PictureFolder() {
  // With an error_code remove_all reports failure instead of throwing, which a destructor must not
  // do.
  std::error_code ec;
  std::filesystem::remove_all(_dir, ec);
}

inline void PictureFolder::save(const std::string& name, SDL_Surface* s) {
  IMG_SavePNG(s, (_dir + "/" + name).c_str());
  SDL_FreeSurface(s);
  eng::FileUtils::getInstance()->purgeCachedEntries();
}

inline void PictureFolder::solid(const std::string& name, int w, int h, const eng::Color4B& c) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  save(name, s);
}

inline void PictureFolder::cells(const std::string& name, int cellW, int cellH, const std::vector<eng::Color4B>& colours) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, cellW * static_cast<int>(colours.size()), cellH, 32,
                                                  SDL_PIXELFORMAT_RGBA32);
  for (std::size_t i = 0; i < colours.size(); ++i) {
    // Cells sit side by side with no gap: with cellW 10 and three colours the strip is 30 wide and
    // cell 2 covers x 20 to 29.
    SDL_Rect r{static_cast<int>(i) * cellW, 0, cellW, cellH};
    const eng::Color4B& c = colours[i];
    SDL_FillRect(s, &r, SDL_MapRGBA(s->format, c.r, c.g, c.b, c.a));
  }
  save(name, s);
}

inline void PictureFolder::text(const std::string& name, const std::string& content) {
  std::ofstream(_dir + "/" + name) << content;
  eng::FileUtils::getInstance()->purgeCachedEntries();
}

inline bool near(const eng::Color4B& a, const eng::Color4B& b, int tol) {
  // The limit is inclusive: at the default tol 200 matches 208 but not 209.
  return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
}

}  // namespace drawingtest

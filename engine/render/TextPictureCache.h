#pragma once

#include <cstddef>
#include <list>
#include <string>
#include <unordered_map>

#include "engine/base/Ref.h"
#include "engine/render/Texture2D.h"

namespace eng {

// Text drawn into pictures, by its text and style: a screen opened again, or
// two labels showing the same words alike, take the picture already drawn
// instead of drawing the glyphs again.  The pictures drawn least recently go
// once the cache passes its byte budget (a label showing one keeps it).
class TextPictureCache {
 public:
  static TextPictureCache& instance();
  explicit TextPictureCache(std::size_t byteBudget) : _budget(byteBudget) {}

  // The picture kept for `key`, or null.
  Texture2D* find(const std::string& key);
  void keep(const std::string& key, Texture2D* picture);
  void clear();
  std::size_t bytes() const { return _bytes; }

 private:
  struct Entry {
    std::string key;
    RefPtr<Texture2D> picture;
    std::size_t bytes;
  };
  std::size_t _budget;
  std::size_t _bytes = 0;
  std::list<Entry> _recent;  // most recently asked first
  std::unordered_map<std::string, std::list<Entry>::iterator> _byKey;
};

}  // namespace eng

/*
 * Keeps finished text pictures in a list ordered by use, with a map from key to list position, and
 * drops entries from the old end when the byte total passes the budget.
 */
#include "engine/render/TextPictureCache.h"

namespace eng {

TextPictureCache& TextPictureCache::instance() {
  // 6 MB: the labels of a few screens.
  static TextPictureCache cache(6u << 20);
  return cache;
}

Texture2D* TextPictureCache::find(const std::string& key) {
  auto it = _byKey.find(key);
  if (it == _byKey.end()) return nullptr;
  // Splicing moves the node without invalidating the iterator the map holds.
  _recent.splice(_recent.begin(), _recent, it->second);
  return it->second->picture.get();
}

void TextPictureCache::keep(const std::string& key, Texture2D* picture) {
  if (!picture || _byKey.count(key)) return;
  const std::size_t bytes = static_cast<std::size_t>(picture->getPixelsWide() * picture->getPixelsHigh()) * 4;
  _recent.push_front({key, picture, bytes});
  _byKey.emplace(key, _recent.begin());
  _bytes += bytes;
  // The newest picture stays even if it alone exceeds the budget.
  while (_bytes > _budget && _recent.size() > 1) {
    _bytes -= _recent.back().bytes;
    // The key lives in the entry, so the map goes first.
    _byKey.erase(_recent.back().key);
    _recent.pop_back();
  }
}

void TextPictureCache::clear() {
  _recent.clear();
  _byKey.clear();
  _bytes = 0;
}

}  // namespace eng

/*
 * Turns a hero's grade or an item's star level into picture and colour names by table lookup,
 * drawing nothing itself.
 */
#include "src/ui/IconRules.h"

#include <algorithm>

#include "src/ui/ColourTags.h"

namespace ui {

const char* heroIconColourWord(int grade) {
  static constexpr const char* kWords[] = {"white", "green", "blue", "purple", "yellow", "red"};
  return kWords[gradeBand(grade)];
}

ItemStars itemStars(int starLevel) {
  static constexpr const char* kColours[] = {"lv", "lan", "zi", "cheng", "hong"};
  // Stored levels run 0..50; anything else would draw a row past the icon.
  const int level = std::clamp(starLevel, 0, 50);
  ItemStars s;
  s.band = level <= 10 ? 1 : level <= 20 ? 2 : level <= 30 ? 3 : level <= 40 ? 4 : 5;
  // Counts half stars within the band: level 13 is band 2 with n = 3, so one full and one half
  // star.
  const int n = level - 10 * (s.band - 1);
  s.full = n / 2;
  s.half = n % 2 == 1;
  s.fullPicture = std::string(kColours[s.band - 1]) + "xing.png";
  s.halfPicture = std::string(kColours[s.band - 1]) + "xinghalf.png";
  return s;
}

}  // namespace ui

#pragma once

#include <string>

// What the icon builders (src/ui/GameDisplay.h) draw, as plain rules.
namespace ui {

// The colour word of a hero icon's back and board by grade band:
// "white", "green", "blue", "purple", "yellow", "red".
const char* heroIconColourWord(int grade);

// The stars of an artifact or manual at a star level 0..50: every ten levels
// fill five stars of one colour (green, blue, purple, orange, red), and the
// next level starts a half star of the next colour.
struct ItemStars {
  int band = 1;  // 1..5
  int full = 0;
  bool half = false;
  std::string fullPicture, halfPicture;
};
ItemStars itemStars(int starLevel);

}  // namespace ui

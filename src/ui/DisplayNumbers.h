#pragma once

// The shared display builders of counts, VIP digits and the player's title.
// They sit with the game's rule book in the design; they are kept here,
// apart from the rules, because they build text and nodes for screens.

#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

class DisplayNumbers {
 public:
  // A count in units of 万 and 亿: "9999", "1万", "1.5万", "-2.5万", "1亿".
  static std::string getWanFormatedNumberString(int64_t count);
  // The VIP level as digit images, right to left from the origin.
  static eng::Sprite* getVIPNumberSprite(int vipLevel);
  // The title of a player by its meridian level, and by title index.
  static std::string getChengHaoString(int playerId);
  static std::string getChengHaoStringByChengHao(int index);
  static eng::Color4B getChengHaoStringColorByChengHao(int index);
  // The UI palette's colour of a colour tag (7 and any unknown tag: orange).
  static eng::Color4B colourOfTag(int tag);
  // A hero name's colour by its grade band.
  static eng::Color4B nameColourOfGrade(int grade);
};

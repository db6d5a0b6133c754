#pragma once

// The UI palette's colours, used by the display builders of the rule book
// (GameDataHelper, defined in this folder) until the palette's own
// functions land.

#include "engine/base/Geometry.h"

class DisplayNumbers {
 public:
  // The colour of a colour tag (7 and any unknown tag: orange).
  static eng::Color4B colourOfTag(int tag);
  // A hero name's colour by its grade band.
  static eng::Color4B nameColourOfGrade(int grade);
  // The anchor of a battle's floating number placed at `x` over a unit of
  // grid column 0 to 2, `restWidth` wide at rest and `popWidth` as it pops
  // up.  The middle column's numbers hang below their point and the outer
  // columns' stand above it, so the numbers of a row struck at once do not
  // run together; and a number that would pass a side of the screen is held
  // inside it, popping up too where the screen is wide enough for that.
  static eng::Vec2 floatingNumberAnchor(int column, float x, float restWidth, float popWidth, float screenWidth);
};

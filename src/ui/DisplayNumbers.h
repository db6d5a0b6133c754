#pragma once

// Where the battle's floating numbers stand.

#include "engine/base/Geometry.h"

class DisplayNumbers {
 public:
  // The anchor of a battle's floating number placed at `x` over a unit of
  // grid column 0 to 2, `restWidth` wide at rest and `popWidth` as it pops
  // up.  The middle column's numbers hang below their point and the outer
  // columns' stand above it, so the numbers of a row struck at once do not
  // run together; and a number that would pass a side of the screen is held
  // inside it, popping up too where the screen is wide enough for that.
  static eng::Vec2 floatingNumberAnchor(int column, float x, float restWidth, float popWidth, float screenWidth);
};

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
};

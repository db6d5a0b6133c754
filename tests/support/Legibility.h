#pragma once

// Whether a player can read what a scene shows: every visible label lies
// inside the screen, no two visible labels overlap, and no label is covered
// by an opaque picture drawn after it.  Each finding names its label(s), so
// a failure says what to mend.

#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

namespace support {

struct LegibilityFinding {
  enum class Kind { OffScreen, Overlap, Covered };
  Kind kind;
  std::string what;  // "label 'name' «text» ..." for a person to read
};

// The findings for everything under `root` on a screen of `screen` points.
std::vector<LegibilityFinding> legibilityFindings(eng::Node* root, const eng::Size& screen);

// One line per finding, for a test's message.
std::string describe(const std::vector<LegibilityFinding>& findings);

}  // namespace support

#pragma once

#include "src/ui/Layout.h"

// The lower halves the tabs share.  The level, grade and star tabs: four
// boards spread across, the raise button and its cost under it.  The
// equipment and fortune tabs: a pair of page tabs over a rule, the worn
// item's icon, name and description beside it, and its buttons (replace,
// take off, raise, or one wide one).
namespace heroes {

// The area's layout row of that key.
const ui::Element& detailRow(const char* key);
// From one page tab to the next; from one description line to the next.
inline constexpr eng::Vec2 kPageTabStep{120, 0};
inline constexpr eng::Vec2 kDescriptionStep{0, -30};
inline constexpr float kDescriptionWidth = 250;

}  // namespace heroes

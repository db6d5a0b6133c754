#pragma once

#include "src/ui/TextColours.h"

// The text colours the draw screens share: the shared ones.
namespace drawlook {
using namespace ui::colour;
}  // namespace drawlook

#pragma once

#include "src/ui/TextColours.h"

// The text colours of the collection screens: the shared ones.
namespace collections {
using namespace ui::colour;
}  // namespace collections

#pragma once

#include "src/ui/TextColours.h"

// What the home hub's files share: its music and its text colours.
namespace homelook {
using namespace ui::colour;
inline constexpr int kHomeTrack = 2;
inline constexpr eng::Color3B kPanelText{1, 31, 56};
}  // namespace homelook

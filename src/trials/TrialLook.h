#pragma once

#include "src/ui/TextColours.h"

// The colours the trial screens share; a claim button's caption is a row's.
namespace triallook {
using namespace ui::colour;
inline constexpr eng::Color3B kClaimCaption = kRowCaption;
}  // namespace triallook

#pragma once

#include "engine/base/Geometry.h"

// The colours and marks the trial screens share.
namespace triallook {

inline constexpr eng::Color3B kWhite{255, 255, 255};
inline constexpr eng::Color3B kYellow{255, 255, 0};
inline constexpr eng::Color3B kGreen{0, 255, 0};
inline constexpr eng::Color3B kBlack{0, 0, 0};
// Dark brown under a gold outline: the captions of the gold buttons.
inline constexpr eng::Color3B kCaption{56, 17, 3};
inline constexpr eng::Color3B kClaimCaption{44, 10, 3};
inline constexpr eng::Color3B kCaptionOutline{250, 210, 117};

}  // namespace triallook

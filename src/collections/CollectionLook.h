#pragma once

#include "engine/base/Geometry.h"

// The text colours of the collection screens.
namespace collections {

inline constexpr eng::Color3B kWhite{255, 255, 255};
inline constexpr eng::Color3B kYellow{255, 255, 0};
inline constexpr eng::Color3B kBlack{0, 0, 0};
inline constexpr eng::Color3B kGreen{0, 255, 0};
// The gold buttons' captions: dark brown under a gold outline, a shade
// darker on the small row buttons.
inline constexpr eng::Color3B kCaption{56, 17, 3};
inline constexpr eng::Color3B kRowCaption{44, 10, 3};
inline constexpr eng::Color3B kCaptionOutline{250, 210, 117};

}  // namespace collections

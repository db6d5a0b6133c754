#pragma once

// The half-dark cover laid over the whole visible screen under a prompt, a
// dialogue or a result page.

#include "engine/base/Geometry.h"

namespace eng {
class Sprite;
}

// Centred on the visible area and ten units larger than it, so no edge of
// the screen below shows through at any aspect.
eng::Sprite* makeScreenShade(const eng::Size& visible);

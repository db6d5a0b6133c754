#pragma once

#include <functional>

namespace ui {

// Runs `work` on the frame thread once the frame being made is drawn and
// shown: for a write a screen's build asks for, which would otherwise hold
// back the screen's first frame.  Give it values, not the screen: the
// screen may be gone by then.
void afterShown(std::function<void()> work);

}  // namespace ui

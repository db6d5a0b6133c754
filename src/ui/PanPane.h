#pragma once

#include <functional>

#include "engine/base/Geometry.h"

namespace eng {
class Node;
}

namespace ui {

class Screen;

// A pane over a picture larger than the screen (a map) that the finger pans
// both ways: a touch that moved pans and never taps; one that did not taps
// the point it ended on, after the button sound.
struct PanSpec {
  // The node the finger moves (none: nothing pans, and a moving touch is
  // still no tap).
  std::function<eng::Node*()> panned;
  // Whether a touch beginning at this world point is the pane's (none: any
  // inside the pane).
  std::function<bool(const eng::Vec2& world)> claims;
  // Whether drags pan now (none: always).
  std::function<bool()> canPan;
  std::function<void(const eng::Vec2& world)> tapped;
};

// Binds the pan-versus-tap rule on `pane` (which takes the screen's taps
// flag like any button).  Returns the pane.
eng::Node* bindPan(Screen& screen, eng::Node* pane, PanSpec spec);

}  // namespace ui

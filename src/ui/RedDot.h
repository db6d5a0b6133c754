#pragma once

namespace eng {
class Node;
class Sprite;
}  // namespace eng

namespace ui {

// Puts the red dot ("hongdian") at the node's top-right corner when `on`, and
// takes an earlier one away when not, so a redraw never stacks two.  Returns
// the dot, or null when off.
eng::Sprite* redDot(eng::Node* on, bool show = true);

}  // namespace ui

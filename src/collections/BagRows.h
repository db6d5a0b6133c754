#pragma once

#include <functional>
#include <string>

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng
namespace ui {
class Screen;
class ScrollArea;
}  // namespace ui

// What the bag's tabs share: one column of rows 170 apart under the tab
// bar, each sliding in from the left after its delay and ending with its
// get button, and the rest limit that lets the last row rise to the same
// height in every tab.
namespace collections {

inline constexpr float kBagRowStep = 170;

// The tab's list over the screen below the tab bar.
ui::ScrollArea* bagList(ui::Screen& screen, eng::Node* into);
// The list that bagList laid into `into`, or null before it has.
ui::ScrollArea* bagListIn(const eng::Node* into);
// Row `k` (its top `firstTop` - 170 k, in the list's coordinates) built by
// `fill` on the row picture when it comes into view; `button` names its get
// button, whose tag is `tag`.
void addBagRow(ui::ScrollArea& list, int k, float firstTop, int delay, const char* button, int tag,
               std::function<void()> onGet, std::function<void(eng::Sprite* row)> fill);
// (rows - 1) x 170 - `c`, the list's rest limit.
void setBagLimit(ui::ScrollArea& list, int rows, float c);
// "x%i" in green under a black outline.
eng::Label* bagCount(int count);
// A row's name (size 30, left-middle at x 140) and effect text (size 20,
// wrapped at 320 when one line).
eng::Label* bagName(eng::Node* row, const std::string& text, float y);
void bagEffect(eng::Node* row, const std::string& text, float y, bool topLeft);

}  // namespace collections

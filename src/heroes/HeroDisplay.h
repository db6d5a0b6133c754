#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "engine/base/Geometry.h"
#include "src/rules/RuleTypes.h"
#include "src/ui/Layout.h"

namespace eng {
class Label;
class Node;
class Sprite;
struct Color4B;
}  // namespace eng

// Pieces the hero screens draw alike.
namespace heroes {

// Where a layout row's coordinates fall in `extent` (a parent's size, or the
// visible screen for a group).
eng::Vec2 point(const ui::At& at, const eng::Size& extent);
// Where row `i` of a repeated row falls: the row's own place moved by `step` i times.
eng::Vec2 point(const ui::At& at, const eng::Size& extent, const eng::Vec2& step, int i);

// Puts a node made in code (a gold button, a label of a look of its own)
// where its layout row says: anchor, place in `parent` (its size, or
// `visible` for a group) and depth; the row's button name, when it has one,
// names it.  Returns the node.
template <class T>
T* place(eng::Node* parent, T* node, const ui::Element& row, const eng::Size& visible);
void placeNode(eng::Node* parent, eng::Node* node, const ui::Element& row, const eng::Size& visible);
template <class T>
T* place(eng::Node* parent, T* node, const ui::Element& row, const eng::Size& visible) {
  placeNode(parent, node, row, visible);
  return node;
}
// A label of a text row's look saying `text` (any other row is logged and
// gets a plain label).
eng::Label* makeLabel(const ui::Element& row, const std::string& text);
// The same, placed as `place` does.
eng::Label* placeLabel(eng::Node* parent, const ui::Element& row, const std::string& text, const eng::Size& visible);
// Where row `i` of `n` evenly spread between two rows' places falls.
eng::Vec2 spread(const ui::At& first, const ui::At& last, const eng::Size& extent, int i, int n);

// The row of that key in a layout table; an unknown key is logged and gets
// the first row, so a typo shows on screen instead of crashing.
const ui::Element& row(const ui::Element* rows, std::size_t count, const char* key);
template <std::size_t N>
const ui::Element& row(const ui::Element (&rows)[N], const char* key) {
  return row(rows, N, key);
}

// "LV<level>  <name>+<grade>".
std::string heroNameLine(int level, int cardId, int grade);
// The class icon by the card's ZhiYe.
const char* classIcon(int cardId);
int64_t powerOf(const CardDataMap& attributes);

// A label in the game's font with a black outline of 3.
eng::Label* outlinedLabel(const std::string& text, float size, const eng::Color4B& colour);
// A white caption centred on a tab or board.
void caption(eng::Node* on, const std::string& text, float size);
// The silver line under a button: the icon left of the centred figure
// (the icon hidden when `icon` is false).
void costLine(eng::Node* parent, const std::string& text, const eng::Vec2& at, bool icon);
// A bar's fill and its text.
void bar(eng::Node* parent, const eng::Vec2& at, int depth, const std::string& left, float fill,
         const std::string& text, const char* name);

// The hero image: jumps in from `from` with a ground flash when `jump`,
// stands at `at` otherwise, and breathes for ever.
void jumpIn(eng::Sprite* image, bool jump, const eng::Vec2& at, const eng::Vec2& from, const eng::Vec2& flashAt,
            eng::Node* flashParent);
// A burst grown to `width`, its frames played once, faded and removed.
void playBurst(eng::Node* parent, const char* frameFormat, int frames, const eng::Vec2& at, float width, int depth);

}  // namespace heroes

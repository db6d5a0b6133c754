#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/base/Geometry.h"

namespace eng {
class Label;
class Node;
class Sprite;
}  // namespace eng

// Screens lay out their content from tables: one row per element, in the
// order of building, each naming its parent by key.  lay() builds a table
// under a node and hands back the nodes by key.
namespace ui {

// One coordinate: `fraction` of the parent's extent plus `offset`.  The
// extent is the parent's content size, or the visible size for a parent
// without one (the root, a group).
struct Coord {
  float fraction = 0;
  float offset = 0;
};
constexpr Coord px(float v) { return {0, v}; }                // from the left or bottom edge
constexpr Coord fromEnd(float v) { return {1, -v}; }          // from the right or top edge
constexpr Coord frac(float f, float offset = 0) { return {f, offset}; }
inline constexpr Coord kHalf{0.5f, 0};
inline constexpr Coord kFull{1, 0};

struct At {
  Coord x, y;
};

// What an element shows.
struct Look {
  enum Kind { Picture, Text, Group } kind = Group;
  const char* name = "";      // picture (frame or file) name, or the initial text
  float fontSize = 0;
  eng::Color3B color{255, 255, 255};
  eng::Color3B outline{0, 0, 0};
  int outlineWidth = 0;
  float lineWidth = 0;        // wraps text at this width when > 0
};
constexpr Look pic(const char* frame) { return {Look::Picture, frame}; }
constexpr Look text(float size, eng::Color3B color = {255, 255, 255}, const char* initial = "") {
  return {Look::Text, initial, size, color};
}
constexpr Look outlined(float size, eng::Color3B color, eng::Color3B outline, int width, const char* initial = "") {
  return {Look::Text, initial, size, color, outline, width};
}
constexpr Look wrapped(float size, float lineWidth, eng::Color3B color = {255, 255, 255}) {
  return {Look::Text, "", size, color, {0, 0, 0}, 0, lineWidth};
}
inline constexpr Look kGroup{};  // an empty node that only holds others

inline constexpr eng::Vec2 kCentre{0.5f, 0.5f};
inline constexpr eng::Vec2 kLeftMiddle{0, 0.5f};
inline constexpr eng::Vec2 kRightMiddle{1, 0.5f};
inline constexpr eng::Vec2 kTopMiddle{0.5f, 1};
inline constexpr eng::Vec2 kBottomMiddle{0.5f, 0};
inline constexpr eng::Vec2 kBottomLeft{0, 0};
inline constexpr eng::Vec2 kTopLeft{0, 1};

struct Element {
  const char* key;             // how the screen finds the node again
  const char* parent;          // "root" (the node lay() builds under) or an earlier key
  Look look;
  At at;
  eng::Vec2 anchor = kCentre;
  int depth = 0;
  const char* button = nullptr;  // the node's name for taps; the key names it otherwise
};

// The nodes one table built, by key.
class Laid {
 public:
  eng::Node* operator[](const std::string& key) const;
  eng::Label* label(const std::string& key) const;
  eng::Sprite* sprite(const std::string& key) const;
  // Sets the text of a text element.
  void text(const std::string& key, const std::string& value) const;
  bool has(const std::string& key) const { return _nodes.count(key) != 0; }
  // Every node of the table whose node name is `name` (all the elements
  // that carry one button name).
  std::vector<eng::Node*> named(const std::string& name) const;
  void add(const std::string& key, eng::Node* node) { _nodes[key] = node; }

 private:
  std::map<std::string, eng::Node*> _nodes;
};

// Builds the elements in order under `root`, whose key is "root".  A row
// whose parent is unknown is logged and built under the root, so a typo
// shows on screen instead of vanishing.
Laid lay(eng::Node* root, const Element* rows, size_t count, const eng::Size& visible);
template <size_t N>
Laid lay(eng::Node* root, const Element (&rows)[N], const eng::Size& visible) {
  return lay(root, rows, N, visible);
}
// Adds further rows under an existing set of laid nodes.
void layMore(Laid& laid, const Element* rows, size_t count, const eng::Size& visible);
template <size_t N>
void layMore(Laid& laid, const Element (&rows)[N], const eng::Size& visible) {
  layMore(laid, rows, N, visible);
}

// One element made on its own, for rows a screen repeats (list cells).
eng::Node* make(const Look& look);
// A TTF label in the game's font.
eng::Label* label(const std::string& text, float size, eng::Color3B color = {255, 255, 255});
// The same with an outline (black, 3 points unless told otherwise): captions
// over pictures, which must read on any art.
eng::Label* outlinedLabel(const std::string& text, float size, eng::Color3B color = {255, 255, 255}, int width = 3,
                          eng::Color3B outline = {0, 0, 0});
// Steps a wrapped label's font down, two points at a time and not below
// `smallest`, until its lines fit `height`: a text longer than its box
// stays in it.
void shrinkToHeight(eng::Label* label, float height, float smallest);

inline constexpr const char* kFont = "chinesefont.ttf";

}  // namespace ui

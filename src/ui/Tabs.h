#pragma once

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "engine/scene/Node.h"

namespace ui {

class Screen;

// One tab's content: a small class in a file of its own that keeps its own
// state, so the screen that shows it is a shell that owns its parts.
class Part {
 public:
  explicit Part(Screen& screen) : _screen(screen) {}
  virtual ~Part() = default;
  Part(const Part&) = delete;
  Part& operator=(const Part&) = delete;

  // Lays the part into `into`, which is empty at each call.
  virtual void build(eng::Node* into) = 0;

 protected:
  Screen& screen() const { return _screen; }

 private:
  Screen& _screen;
};

// The parts of a tabbed screen by tab, and the one shown.
class Parts {
 public:
  void add(int tab, std::unique_ptr<Part> part) { _parts[tab] = std::move(part); }
  // Empties `into` and builds that tab's part there; null when it has none.
  Part* show(int tab, eng::Node* into);
  Part* shown() const { return _shown; }
  Part* of(int tab) const;

 private:
  std::map<int, std::unique_ptr<Part>> _parts;
  Part* _shown = nullptr;
};

// How a row of tabs looks: its pictures and the distance between tab centres
// along x.
struct TabLook {
  const char* selected;
  const char* normal;
  float step;
  float captionSize = 30;
  const char* button = "tabbutton";  // every tab's node name; its tag is the tab
  const char* dotName = nullptr;     // the red dot's node name (none: the red dot's own)
};

struct Tab {
  int tag;
  const char* caption;
  // Whether the tab's red dot shows (none: never).
  std::function<bool()> dot = nullptr;
};

// How a tab button is made to act, for a screen whose tabs sit over a list
// that a touch on them drags (the selected tab's list); none: Screen::onTap.
using TabBinder = std::function<void(eng::Node* button, int selected, std::function<void()> action)>;

// A row of tab buttons from the node's position along x: the selected tab
// shows its selected picture, every tab its caption and its red dot.  A tap
// selects a tab and calls `onSelect` with its tag.
class TabRow : public eng::Node {
 public:
  static TabRow* create(Screen& screen, TabLook look, std::vector<Tab> tabs, std::function<void(int tag)> onSelect,
                        TabBinder bind = nullptr);
  bool init(Screen& screen, TabLook look, std::vector<Tab> tabs, std::function<void(int tag)> onSelect,
            TabBinder bind = nullptr);

  // Shows the tab as selected and calls onSelect.
  void select(int tag);
  int selected() const { return _selected; }
  // Redraws the looks and the dots (after an action that may clear one).
  void refresh();
  eng::Node* button(int tag) const;

 private:
  Screen* _screen = nullptr;
  TabLook _look{};
  std::vector<Tab> _tabs;
  std::function<void(int)> _onSelect;
  TabBinder _bind;
  int _selected = 0;
};

}  // namespace ui

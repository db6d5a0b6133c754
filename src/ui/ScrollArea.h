#pragma once

#include <functional>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"
#include "src/ui/Tabs.h"

namespace ui {

class Screen;

enum class ScrollAxis { Vertical, Horizontal };

// When a touch on a row button that has dragged the list still taps.
enum class TapPolicy {
  MovedIsNoTap,   // a touch that moved by so much as a point only drags
  EndInsideTaps,  // a touch that ends inside its button taps, drag or not
};

// What differs between the game's lists.
struct ScrollSpec {
  ScrollAxis axis = ScrollAxis::Vertical;
  // The highest offset a released list rests at (none: setLimit's number).
  std::function<float()> limit;
  // How long a released list takes to spring back into 0 .. limit.
  float springBack = 0.2f;
  TapPolicy taps = TapPolicy::MovedIsNoTap;
  // Above 0: a paged area.  Drags do not move the content; a released drag
  // longer than this along the axis is a swipe (onSwipe).
  float swipe = 0;
  // Rows are built this far beyond the view, so a short drag never shows a gap.
  float margin = 200;
  // Draw the rows only inside the view (a list inside a dialog), or inside
  // the window when one is given.
  bool clip = false;
  // Where the rows show and take touches, in the view's own space (none:
  // the whole view).  The rest of the view is pane: a drag that starts on
  // the header over a list moves the list.
  eng::Rect window{0, 0, 0, 0};
  // A list shorter than its view rests at its limit below 0 (the list lies
  // lower by that much) whenever it is let go at or above the top; else a
  // limit below 0 counts as 0.
  bool restBelowTop = false;
};

// A list that a finger drags and that owns the one drag-versus-tap rule of
// the game's lists.  The area is a node of the view's size; its content node
// holds the rows in the area's own coordinates at offset 0, and moves by the
// offset: up by it for a vertical list, left by it for a horizontal one.
//
// Row buttons are bound on the area as Screen::onTap binds a plain button
// (the screen's taps-enabled flag, the button sound, an action on an end
// inside); a touch on a button outside the view is not claimed.  The area
// itself is the pane under the rows that takes stray drags.  Rows added with
// addRow are built only once their rectangle comes within the margin of the
// view, so opening a list costs the same with 5 rows or 500.
class ScrollArea : public eng::Node {
 public:
  // `view`: the area's lower-left corner and size in its parent's space.
  static ScrollArea* create(Screen& screen, const eng::Rect& view, ScrollSpec spec = {});
  bool init(Screen& screen, const eng::Rect& view, ScrollSpec spec);

  // Where the rows go.
  eng::Node* content() const { return _content; }

  // Makes `node` (on the content) a row button that runs `action`; a null
  // action makes a plain part of the pane.  Returns the node.
  eng::Node* button(eng::Node* node, std::function<void()> action);
  // How a node that lies off the list (outside its view) acts when bound
  // with handle: it takes a touch anywhere on itself, and the touch drags
  // the list.
  enum class OffList {
    Tab,     // a touch that moved never taps it; the button sound
    Button,  // taps by the rows' tap policy; the button sound
    Shade,   // a touch that moved never taps it; no sound of its own
  };
  eng::Node* handle(eng::Node* node, std::function<void()> action, OffList kind = OffList::Tab);
  // Binds a row of tabs that sit over this list: a touch on a tab drags
  // the list, and one that moved switches nothing.
  TabBinder tabBinder();

  // A row built by `build` (its nodes added to the holder it is given, in
  // content coordinates) once `bounds` (content coordinates) comes near the
  // view.  Rows already in view are built at once.
  void addRow(const eng::Rect& bounds, std::function<void(eng::Node* row)> build);
  // Removes every row, built or not, and whatever else the content holds.
  void clearRows();
  std::size_t rowCount() const { return _rows.size(); }
  std::size_t builtRowCount() const;

  void setLimit(float limit) { _fixedLimit = limit; }
  // The highest rest offset: the spec's function, else setLimit's number;
  // never below 0.
  float limit() const;
  // Where the rows show, in the view's space: the spec's window, else the view.
  eng::Rect window() const;
  float offset() const;
  // Where the list comes to rest: the end of the spring-back in flight, else
  // the offset.
  float restingOffset() const;
  // Moves the content to that offset at once, ending any spring-back in
  // flight (not clamped: a caller that centres a row asks for what it needs).
  void scrollTo(float offset);
  // Scrolls the least that brings the content rectangle into the view.
  void reveal(const eng::Rect& bounds);

  // A paged area's swipe: +1 toward the next page (the finger moved left or
  // up), -1 toward the previous one.
  void setOnSwipe(std::function<void(int direction)> onSwipe) { _onSwipe = std::move(onSwipe); }
  // Called whenever the offset changed (a drag, the spring, the wheel).
  void setOnScrolled(std::function<void(float offset)> onScrolled) { _onScrolled = std::move(onScrolled); }

  // Locks the axes of two areas of crossed axes (a vertical list under a
  // horizontal strip): each move of a touch that either took goes to the
  // area of the axis it moved more along (the horizontal one when equal),
  // and a release springs both back.
  void lockAxesWith(ScrollArea* other);

  // Builds the rows that have come near the view.
  void realise();
  // The content calls this whenever it moves.
  void contentMoved();

 private:
  struct Row {
    eng::Rect bounds;
    std::function<void(eng::Node*)> build;
    eng::Node* node = nullptr;
  };

  // Builds row i when it has come near the view.
  void realiseRow(std::size_t i);
  struct Binding {
    bool offList = false;
    bool movedNeverTaps = false;
    bool sound = true;
  };
  eng::Node* bind(eng::Node* node, std::function<void()> action, Binding how);
  bool began(eng::Node* node, const eng::Vec2& at, bool offList);
  void moved(const eng::Vec2& at);
  // Whether the touch tapped (under the tap policy).
  bool ended(bool inside);
  void wheel(float dy);
  void release();
  float along(const eng::Vec2& v) const;
  bool inView(const eng::Vec2& world) const;

  Screen* _screen = nullptr;
  ScrollSpec _spec;
  eng::Node* _content = nullptr;
  float _fixedLimit = 0;
  std::vector<Row> _rows;
  eng::Vec2 _start, _last;
  bool _moved = false;
  float _restingAt = 0;  // where the spring-back in flight ends
  std::function<void(int)> _onSwipe;
  std::function<void(float)> _onScrolled;
  ScrollArea* _crossed = nullptr;  // a sibling whose life is the screen's, as this area's
};

}  // namespace ui

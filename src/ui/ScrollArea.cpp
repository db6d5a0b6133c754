#include "src/ui/ScrollArea.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/ActionInterval.h"
#include "engine/input/EventListenerTouch.h"
#include "engine/input/TouchBinding.h"
#include "engine/scene/ClippingNode.h"
#include "src/ui/Screen.h"

namespace ui {

namespace {

// The rows' parent: every move of it (a drag, the spring-back's steps, the
// wheel) builds the rows that came near the view, so rows appear on the same
// frame as the content that uncovers them.
class ScrollContent : public eng::Node {
 public:
  bool init(ScrollArea* area) {
    _area = area;
    return eng::Node::init();
  }
  void setPosition(const eng::Vec2& p) override {
    eng::Node::setPosition(p);
    if (_area) _area->contentMoved();
  }

 private:
  ScrollArea* _area = nullptr;  // the parent, which outlives its child
};

bool intersects(const eng::Rect& a, float lo, float hi, bool vertical) {
  const float a0 = vertical ? a.getMinY() : a.getMinX();
  const float a1 = vertical ? a.getMaxY() : a.getMaxX();
  return a1 > lo && a0 < hi;
}

}  // namespace

ScrollArea* ScrollArea::create(Screen& screen, const eng::Rect& view, ScrollSpec spec) {
  return eng::createAutoreleased<ScrollArea>(screen, view, std::move(spec));
}

bool ScrollArea::init(Screen& screen, const eng::Rect& view, ScrollSpec spec) {
  if (!eng::Node::init()) return false;
  _screen = &screen;
  _spec = std::move(spec);
  setAnchorPoint({0, 0});
  setPosition(view.origin);
  setContentSize(view.size);
  eng::Node* holder = this;
  if (_spec.clip) {
    eng::Node* stencil = eng::Node::create();
    stencil->setAnchorPoint({0, 0});
    stencil->setPosition(window().origin);
    stencil->setContentSize(window().size);
    eng::ClippingNode* clip = eng::ClippingNode::create(stencil);
    clip->setContentSize(view.size);
    addChild(clip);
    holder = clip;
  }
  _content = eng::createAutoreleased<ScrollContent>(this);
  holder->addChild(_content);
  // The pane: stray drags anywhere in the view, inside the window or not,
  // move the list; the wheel too.
  auto* pane = eng::bindTouch(this, {[this](const eng::Vec2& at) { return began(this, at, true); },
                                     [this](const eng::Vec2& at) { moved(at); },
                                     [this](const eng::Vec2&, bool inside) { ended(inside); }});
  pane->onWheel = [this](const eng::Vec2&, float dy) { wheel(dy); };
  return true;
}

eng::Node* ScrollArea::button(eng::Node* node, std::function<void()> action) {
  return bind(node, std::move(action), {});
}

TabBinder ScrollArea::tabBinder() {
  return [this](eng::Node* button, int, std::function<void()> action) { handle(button, std::move(action)); };
}

eng::Node* ScrollArea::handle(eng::Node* node, std::function<void()> action, OffList kind) {
  return bind(node, std::move(action), {true, kind != OffList::Button, kind != OffList::Shade});
}

eng::Node* ScrollArea::bind(eng::Node* node, std::function<void()> action, Binding how) {
  if (!node) return nullptr;
  eng::TouchHandlers h{[this, node, how](const eng::Vec2& at) { return began(node, at, how.offList); },
                       [this](const eng::Vec2& at) { moved(at); },
                       [this, how, action = std::move(action)](const eng::Vec2&, bool inside) {
                         const bool moved = _moved;
                         if (!ended(inside) || (how.movedNeverTaps && moved) || !action || !_screen->tapsEnabled())
                           return;
                         if (how.sound) _screen->playButtonSound();
                         action();
                       }};
  eng::bindTouch(node, std::move(h));
  return node;
}

bool ScrollArea::began(eng::Node* node, const eng::Vec2& at, bool offList) {
  if (!_screen->tapsEnabled() || (!offList && !inView(at)) || !eng::touchInside(node, at)) return false;
  _content->stopAllActions();
  _moved = false;
  _start = _last = at;
  return true;
}

void ScrollArea::moved(const eng::Vec2& at) {
  if (at == _last) return;
  _moved = true;
  const eng::Vec2 d = at - _last;
  const bool vertical = std::fabs(d.y) > std::fabs(d.x);
  ScrollArea* mover = this;
  if (_crossed && vertical != (_spec.axis == ScrollAxis::Vertical)) mover = _crossed;
  if (mover->_spec.swipe <= 0) mover->scrollTo(mover->offset() + mover->along(d));
  _last = at;
}

void ScrollArea::lockAxesWith(ScrollArea* other) {
  if (!other || other == this || other->_spec.axis == _spec.axis) return;
  _crossed = other;
  other->_crossed = this;
}

bool ScrollArea::ended(bool inside) {
  if (!_moved) {
    // A touch that caught the list on its way back stopped it there; let
    // go, it finishes the way back.
    if (_spec.swipe <= 0) release();
    return inside;
  }
  if (_spec.swipe > 0) {
    const float d = along(_last - _start);
    if (std::fabs(d) >= _spec.swipe) {
      // A swipe turns the page and is no tap, wherever it ends.
      if (_onSwipe) _onSwipe(d > 0 ? 1 : -1);
      return false;
    }
  } else {
    release();
    if (_crossed) _crossed->release();
  }
  return inside && _spec.taps == TapPolicy::EndInsideTaps;
}

void ScrollArea::wheel(float dy) {
  if (!_screen->tapsEnabled()) return;
  // A turn of the wheel is a finger drag along y; a horizontal list takes a
  // drag to the left for a turn toward the player (further along the row).
  const float d = _spec.axis == ScrollAxis::Vertical ? dy : -dy;
  if (_spec.swipe > 0) {
    if (std::fabs(d) >= _spec.swipe && _onSwipe) _onSwipe(d > 0 ? 1 : -1);
    return;
  }
  _content->stopAllActions();
  // The wheel never overshoots, so it never needs the spring.
  scrollTo(std::clamp(offset() + d, 0.f, limit()));
}

void ScrollArea::release() {
  const float o = offset();
  float target = std::clamp(o, 0.f, limit());
  if (_spec.restBelowTop) {
    const float raw = _spec.limit ? _spec.limit() : _fixedLimit;
    target = o < 0 ? 0 : std::min(o, raw);
  }
  if (target == o) return;
  _restingAt = target;
  const eng::Vec2 to = _spec.axis == ScrollAxis::Vertical ? eng::Vec2(_content->getPositionX(), target)
                                                           : eng::Vec2(-target, _content->getPositionY());
  _content->runAction(eng::MoveTo::create(_spec.springBack, to));
}

float ScrollArea::along(const eng::Vec2& v) const {
  // The offset grows as the finger moves up (vertical) or left (horizontal).
  return _spec.axis == ScrollAxis::Vertical ? v.y : -v.x;
}

bool ScrollArea::inView(const eng::Vec2& world) const {
  return window().containsPoint(convertToNodeSpace(world));
}

eng::Rect ScrollArea::window() const {
  const eng::Rect& w = _spec.window;
  return w.size.width > 0 && w.size.height > 0 ? w : eng::Rect({0, 0}, getContentSize());
}

float ScrollArea::limit() const { return std::max(0.f, _spec.limit ? _spec.limit() : _fixedLimit); }

float ScrollArea::offset() const {
  return _spec.axis == ScrollAxis::Vertical ? _content->getPositionY() : -_content->getPositionX();
}

float ScrollArea::restingOffset() const {
  return _content->getNumberOfRunningActions() > 0 ? _restingAt : offset();
}

void ScrollArea::scrollTo(float o) {
  // A spring-back left running would carry on from the new place, by what
  // it still had to go.
  _content->stopAllActions();
  if (o == offset()) return;
  if (_spec.axis == ScrollAxis::Vertical) {
    _content->setPosition(_content->getPositionX(), o);
  } else {
    _content->setPosition(-o, _content->getPositionY());
  }
}

void ScrollArea::contentMoved() {
  realise();
  if (_onScrolled) _onScrolled(offset());
}

void ScrollArea::reveal(const eng::Rect& b) {
  const eng::Rect w = window();
  const float o = offset();
  if (_spec.axis == ScrollAxis::Vertical) {
    // Content y + offset is where a point shows.
    if (b.getMinY() + o < w.getMinY()) scrollTo(w.getMinY() - b.getMinY());
    else if (b.getMaxY() + o > w.getMaxY()) scrollTo(w.getMaxY() - b.getMaxY());
  } else {
    if (b.getMinX() - o < w.getMinX()) scrollTo(b.getMinX() - w.getMinX());
    else if (b.getMaxX() - o > w.getMaxX()) scrollTo(b.getMaxX() - w.getMaxX());
  }
}

void ScrollArea::addRow(const eng::Rect& bounds, std::function<void(eng::Node* row)> build) {
  _rows.push_back({bounds, std::move(build), nullptr});
  // Nothing has moved since the rows before it were added: only the new
  // one may need building, so a list of n rows is added in n steps, not n².
  if (_content) realiseRow(_rows.size() - 1);
}

void ScrollArea::clearRows() {
  _rows.clear();
  _content->removeAllChildrenWithCleanup(true);
}

std::size_t ScrollArea::builtRowCount() const {
  return static_cast<std::size_t>(std::count_if(_rows.begin(), _rows.end(), [](const Row& r) { return r.node; }));
}

void ScrollArea::realise() {
  if (!_content) return;
  // By index: a row's build may add rows (a section that grows).
  for (std::size_t i = 0; i < _rows.size(); ++i) realiseRow(i);
}

void ScrollArea::realiseRow(std::size_t i) {
  if (_rows[i].node) return;
  const bool vertical = _spec.axis == ScrollAxis::Vertical;
  const float extent = vertical ? getContentSize().height : getContentSize().width;
  // The part of the content that the view shows, in content coordinates.
  const float o = offset();
  const float lo = (vertical ? -o : o) - _spec.margin;
  const float hi = (vertical ? -o : o) + extent + _spec.margin;
  if (!intersects(_rows[i].bounds, lo, hi, vertical)) return;
  eng::Node* row = eng::Node::create();
  _rows[i].node = row;
  _content->addChild(row);
  auto build = _rows[i].build;
  if (build) build(row);
}

}  // namespace ui

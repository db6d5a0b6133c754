// The scroll area: the one drag-versus-tap rule, the spring back, paging,
// the wheel, and rows built only as they come into view.
#include <gtest/gtest.h>

#include "engine/input/EventDispatcher.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Layer.h"
#include "src/ui/ScrollArea.h"
#include "src/ui/Screen.h"
#include "tests/support/GameTest.h"

namespace {

constexpr float kRowHeight = 100;

// A screen with a vertical list over (0, 200)-(640, 800): `rows` rows of 100
// points from the top of the view down, each a button "row" tagged with its
// index; the list rests within 0 .. rows * 100 - 600.
class ListScreen : public ui::Screen {
 public:
  static ListScreen* create() { return eng::createAutoreleased<ListScreen>(); }
  static inline int rows = 20;
  static inline ui::ScrollSpec spec{};
  ui::ScrollArea* list = nullptr;
  std::vector<int> tapped;
  std::vector<int> handled;  // the handles tapped, by kind
  int paneTaps = 0;

 protected:
  void build() override {
    ui::ScrollSpec s = spec;
    s.limit = [] { return rows * kRowHeight - 600; };
    list = ui::ScrollArea::create(*this, {0, 200, 640, 600}, s);
    root()->addChild(list, 1);
    for (int i = 0; i < rows; ++i) {
      const eng::Rect bounds(0, 600 - kRowHeight * (i + 1), 640, kRowHeight);
      list->addRow(bounds, [this, i, bounds](eng::Node* row) {
        auto* b = eng::LayerColor::create(eng::Color4B(0, 0, 200, 255), 600, 90);
        b->setName("row");
        b->setTag(i);
        b->setPosition(20, bounds.getMinY() + 5);
        row->addChild(b);
        list->button(b, [this, i] { tapped.push_back(i); });
      });
    }
    // Above the view, one handle of each kind, 150 x 60 at x = 0, 200, 400.
    using Kind = ui::ScrollArea::OffList;
    int k = 0;
    for (Kind kind : {Kind::Tab, Kind::Button, Kind::Shade}) {
      auto* h = eng::LayerColor::create(eng::Color4B(200, 0, 0, 255), 150, 60);
      h->setName("handle");
      h->setTag(k);
      h->setPosition(200.f * k, 820);
      root()->addChild(h, 2);
      list->handle(h, [this, k] { handled.push_back(k); }, kind);
      ++k;
    }
  }
};

class ScrollAreaTest : public support::GameTest {
 protected:
  void SetUp() override {
    support::GameTest::SetUp();
    ListScreen::rows = 20;
    ListScreen::spec = {};
  }
  ListScreen* showList() { return show<ListScreen>(); }
};

TEST_F(ScrollAreaTest, ATouchThatDidNotMoveTapsTheRowUnderIt) {
  ListScreen* s = showList();
  tap("row", 2);
  EXPECT_EQ(s->tapped, std::vector<int>{2});
}

TEST_F(ScrollAreaTest, ADragMovesTheListAndIsNoTapUnlessThePolicySaysSo) {
  struct Case {
    ui::TapPolicy policy;
    size_t taps;
  } cases[] = {{ui::TapPolicy::MovedIsNoTap, 0}, {ui::TapPolicy::EndInsideTaps, 1}};
  for (const Case& c : cases) {
    ListScreen::spec.taps = c.policy;
    ListScreen* s = showList();
    // Up by 40 on the first row: the list follows the finger and the touch
    // still ends inside the row.
    host->drag({320, 750}, {320, 790});
    EXPECT_FLOAT_EQ(s->list->offset(), 40);
    EXPECT_EQ(s->tapped.size(), c.taps);
  }
}

TEST_F(ScrollAreaTest, AReleasedListSpringsBackIntoItsLimits) {
  struct Case {
    float dragBy, restsAt;
  } cases[] = {
      {-150, 0},        // pulled down past the top
      {300, 300},       // within the limits: stays
      {2000, 1400},     // pushed up past the end: 20 rows * 100 - 600
  };
  for (const Case& c : cases) {
    ListScreen* s = showList();
    host->drag({320, 300}, {320, 300 + c.dragBy}, 20);
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(s->list->offset(), c.restsAt) << "dragged by " << c.dragBy;
  }
}

TEST_F(ScrollAreaTest, AShortListRestsAtTheTop) {
  ListScreen::rows = 3;  // its limit would be negative
  ListScreen* s = showList();
  host->drag({320, 300}, {320, 500});
  host->stepSeconds(0.5f);
  EXPECT_FLOAT_EQ(s->list->offset(), 0);
}

TEST_F(ScrollAreaTest, RowsAreBuiltOnlyNearTheViewAndAppearWhenScrolledTo) {
  ListScreen::rows = 500;
  ListScreen* s = showList();
  // Six rows in the view and two within the margin below it.
  EXPECT_EQ(s->list->builtRowCount(), 8u);
  EXPECT_EQ(host->find("row", 40), nullptr);
  s->list->scrollTo(40 * kRowHeight);
  ASSERT_NE(host->find("row", 40), nullptr);
  tap("row", 40);
  EXPECT_EQ(s->tapped, std::vector<int>{40});
}

TEST_F(ScrollAreaTest, ARowOutsideTheViewCannotBeTapped) {
  ListScreen* s = showList();
  // Row 6 is built (within the margin) but lies below the view.
  ASSERT_NE(host->find("row", 6), nullptr);
  tap("row", 6);
  EXPECT_TRUE(s->tapped.empty());
}

TEST_F(ScrollAreaTest, TapsAreOffWhileTheScreenHasThemOff) {
  ListScreen* s = showList();
  s->setTapsEnabled(false);
  tap("row", 1);
  host->drag({320, 300}, {320, 400});
  EXPECT_TRUE(s->tapped.empty());
  EXPECT_FLOAT_EQ(s->list->offset(), 0);
}

TEST_F(ScrollAreaTest, TheWheelScrollsTheListUnderThePointerWithinItsLimits) {
  ListScreen* s = showList();
  EXPECT_TRUE(host->wheel({320, 500}, -2));  // down two notches: further along
  EXPECT_FLOAT_EQ(s->list->offset(), 2 * eng::kWheelNotch);
  host->wheel({320, 500}, 5);  // back up, past the top: stops at it
  EXPECT_FLOAT_EQ(s->list->offset(), 0);
  EXPECT_FALSE(host->wheel({320, 100}, -2)) << "below the view nothing scrolls";
  EXPECT_FLOAT_EQ(s->list->offset(), 0);
}

TEST_F(ScrollAreaTest, APopUpKeepsTheWheelFromTheListBehindIt) {
  ListScreen* s = showList();
  auto* popup = eng::createAutoreleased<ui::Popup>();
  s->addChild(popup, 100);
  EXPECT_FALSE(host->wheel({320, 500}, -2));
  EXPECT_FLOAT_EQ(s->list->offset(), 0);
}

TEST_F(ScrollAreaTest, APagedAreaSwipesByItsThresholdWithoutMoving) {
  ListScreen::spec.swipe = 50;
  ListScreen* s = showList();
  std::vector<int> swipes;
  s->list->setOnSwipe([&](int d) { swipes.push_back(d); });
  host->drag({320, 300}, {320, 330});  // too short
  host->drag({320, 300}, {320, 400});  // up: next
  host->drag({320, 500}, {320, 380});  // down: previous
  EXPECT_EQ(swipes, (std::vector<int>{1, -1}));
  EXPECT_FLOAT_EQ(s->list->offset(), 0);
}

TEST_F(ScrollAreaTest, ASwipeIsNoTapEvenUnderTheEndInsidePolicy) {
  ListScreen::spec.swipe = 50;
  ListScreen::spec.taps = ui::TapPolicy::EndInsideTaps;
  ListScreen* s = showList();
  int swipes = 0;
  s->list->setOnSwipe([&](int) { ++swipes; });
  // Along row 1 (y 605..695) and back onto it: a swipe that ends inside its button.
  host->drag({40, 650}, {40, 690}, 4);  // too short to swipe: an end inside taps
  host->drag({40, 610}, {40, 690}, 4);  // 80 up: a swipe
  EXPECT_EQ(swipes, 1);
  EXPECT_EQ(s->tapped, std::vector<int>{1});
}

TEST_F(ScrollAreaTest, AHorizontalListMovesLeftAsItsOffsetGrows) {
  ListScreen::spec.axis = ui::ScrollAxis::Horizontal;
  ListScreen* s = showList();
  host->drag({500, 500}, {300, 500});
  EXPECT_FLOAT_EQ(s->list->offset(), 200);
  EXPECT_FLOAT_EQ(s->list->content()->getPositionX(), -200);
}

TEST_F(ScrollAreaTest, RevealScrollsTheLeastThatShowsARow) {
  ListScreen::rows = 50;
  ListScreen* s = showList();
  s->list->reveal({0, 600 - kRowHeight * 10, 640, kRowHeight});  // row 9
  EXPECT_FLOAT_EQ(s->list->offset(), 400);
  s->list->reveal({0, 600 - kRowHeight * 8, 640, kRowHeight});  // row 7: in view already
  EXPECT_FLOAT_EQ(s->list->offset(), 400);
}

}  // namespace

// A vertical list under a horizontal strip, their axes locked: each move
// goes to the area of the axis it moved more along, and both spring back.
class CrossedScreen : public ui::Screen {
 public:
  static CrossedScreen* create() { return eng::createAutoreleased<CrossedScreen>(); }
  ui::ScrollArea* list = nullptr;
  ui::ScrollArea* strip = nullptr;

 protected:
  void build() override {
    list = ui::ScrollArea::create(*this, {0, 0, 640, 800}, {ui::ScrollAxis::Vertical, [] { return 300.f; }});
    root()->addChild(list, 1);
    strip = ui::ScrollArea::create(*this, {0, 900, 640, 100}, {ui::ScrollAxis::Horizontal, [] { return 0.f; }});
    root()->addChild(strip, 2);
    list->lockAxesWith(strip);
  }
};

TEST_F(ScrollAreaTest, LockedAxesSendEachMoveToTheAreaOfItsLargerSide) {
  CrossedScreen* s = show<CrossedScreen>();
  struct Case {
    eng::Vec2 from, by;
    float listAt, stripAt;  // while the finger is still down
  } cases[] = {
      {{320, 300}, {10, 100}, 100, 0},    // mostly up, on the list
      {{320, 300}, {-100, 10}, 0, 100},   // mostly left, on the list: the strip moves
      {{320, 300}, {-50, 50}, 0, 50},     // equal: the strip
      {{320, 950}, {0, 120}, 120, 0},     // up on the strip: the list moves
  };
  for (const Case& c : cases) {
    host->touchDown(c.from);
    host->touchMove(c.from + c.by);
    EXPECT_FLOAT_EQ(s->list->offset(), c.listAt) << c.by.x << "," << c.by.y;
    EXPECT_FLOAT_EQ(s->strip->offset(), c.stripAt) << c.by.x << "," << c.by.y;
    host->touchUp(c.from + c.by);
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(s->strip->offset(), 0) << "the strip always springs back";
    s->list->scrollTo(0);
  }
}

namespace {

// A spring-back keeps moving the content by what it still has to go, so
// left running it would carry a list set somewhere else off that place.
TEST_F(ScrollAreaTest, ANewOffsetEndsTheSpringBackInFlight) {
  struct Case {
    float dragBy, springsTo;
  } cases[] = {{-300, 0}, {2000, 1400}};
  for (const Case& c : cases) {
    ListScreen* s = showList();
    host->drag({320, 400}, {320, 400 + c.dragBy}, 20);
    host->stepSeconds(0.05f);
    EXPECT_FLOAT_EQ(s->list->restingOffset(), c.springsTo) << "where the spring-back ends";
    s->list->scrollTo(250);
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(s->list->offset(), 250) << "dragged by " << c.dragBy;
    EXPECT_FLOAT_EQ(s->list->restingOffset(), 250);
  }
}

// A window of (0, 300)-(640, 700) on the screen inside the view of
// (0, 200)-(640, 800): rows show and tap only inside it, and the rest of the
// view is pane that drags.
TEST_F(ScrollAreaTest, AWindowShowsAndTapsRowsOnlyInsideIt) {
  ListScreen::spec.clip = true;
  ListScreen::spec.window = {0, 100, 640, 400};
  ListScreen* s = showList();
  eng::ClippingNode* clip = nullptr;
  for (eng::Node* c : s->list->getChildrenInOrder())
    if (auto* n = dynamic_cast<eng::ClippingNode*>(c)) clip = n;
  ASSERT_NE(clip, nullptr);
  EXPECT_EQ(clip->getStencilWorldRect(), eng::Rect(0, 300, 640, 400));
  // Row 0 stands at 705..795, above the window; row 1 at 605..695 inside it.
  for (const eng::Vec2& p : {eng::Vec2(25, 710), eng::Vec2(615, 790)}) host->tapPoint(p);
  EXPECT_TRUE(s->tapped.empty()) << "a row outside the window takes no tap";
  for (const eng::Vec2& p : {eng::Vec2(25, 610), eng::Vec2(615, 690)}) host->tapPoint(p);
  EXPECT_EQ(s->tapped, (std::vector<int>{1, 1}));
  host->drag({320, 750}, {320, 850});
  EXPECT_FLOAT_EQ(s->list->offset(), 100) << "a drag from the view outside the window moves the list";
  s->list->scrollTo(200);  // row 4 now stands at 505..595
  host->tapPoint({320, 550});
  EXPECT_EQ(s->tapped.back(), 4);
  s->list->reveal({0, 600 - kRowHeight * 9, 640, kRowHeight});  // row 8
  EXPECT_FLOAT_EQ(s->list->offset(), 400) << "revealed at the window's foot, not the view's";
}

// Handles lie off the list: each takes a touch anywhere on itself and drags
// the list; a touch that moved taps only the button kind, by the rows' policy.
TEST_F(ScrollAreaTest, AHandleOffTheListDragsItAndTapsByItsKind) {
  struct Case {
    ui::TapPolicy policy;
    std::vector<int> movedTaps;
  } cases[] = {{ui::TapPolicy::MovedIsNoTap, {}}, {ui::TapPolicy::EndInsideTaps, {1}}};
  for (const Case& c : cases) {
    ListScreen::spec.taps = c.policy;
    ListScreen* s = showList();
    for (int k = 0; k < 3; ++k) {
      // Corners of each handle, twice in one frame.
      host->tapPoint({200.f * k + 2, 822});
      host->tapPoint({200.f * k + 148, 878});
    }
    EXPECT_EQ(s->handled, (std::vector<int>{0, 0, 1, 1, 2, 2}));
    s->handled.clear();
    for (int k = 0; k < 3; ++k) host->drag({200.f * k + 70, 840}, {200.f * k + 76, 840}, 3);
    EXPECT_EQ(s->handled, c.movedTaps) << "a 6-point drag inside each handle";
    host->drag({270, 850}, {270, 650});
    EXPECT_FLOAT_EQ(s->list->offset(), -200) << "the list follows a finger that started on a handle";
    host->stepSeconds(0.5f);
    EXPECT_FLOAT_EQ(s->list->offset(), 0);
  }
}

}  // namespace

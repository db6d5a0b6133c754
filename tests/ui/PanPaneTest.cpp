// The pan pane: a map the finger pans both ways, and taps at a point.
#include <gtest/gtest.h>

#include "src/ui/PanPane.h"
#include "src/ui/Screen.h"
#include "tests/support/GameTest.h"

namespace {

// A screen whose whole area pans a map node; touches below y = 100 are not
// the pane's.
class MapScreen : public ui::Screen {
 public:
  static MapScreen* create() { return eng::createAutoreleased<MapScreen>(); }
  eng::Node* map = nullptr;
  bool panning = true;
  std::vector<eng::Vec2> taps;

 protected:
  void build() override {
    map = eng::Node::create();
    root()->addChild(map);
    eng::Node* pane = eng::Node::create();
    pane->setContentSize(visibleSize());
    root()->addChild(pane, 1);
    ui::bindPan(*this, pane,
                {[this] { return map; }, [](const eng::Vec2& w) { return w.y >= 100; }, [this] { return panning; },
                 [this](const eng::Vec2& w) { taps.push_back(w); }});
  }
};

class PanPaneTest : public support::GameTest {};

TEST_F(PanPaneTest, ADragPansBothWaysAndIsNoTap) {
  MapScreen* s = show<MapScreen>();
  host->drag({300, 500}, {250, 620});
  EXPECT_EQ(s->map->getPosition(), eng::Vec2(-50, 120));
  EXPECT_TRUE(s->taps.empty());
}

TEST_F(PanPaneTest, ATouchThatDidNotMoveTapsWhereItEnded) {
  MapScreen* s = show<MapScreen>();
  host->tapPoint({320, 400});
  EXPECT_EQ(s->taps, std::vector<eng::Vec2>{eng::Vec2(320, 400)});
}

TEST_F(PanPaneTest, WhatThePaneDoesNotClaimOrIsNotToPanStaysPut) {
  struct Case {
    bool panning, tapsOn;
    eng::Vec2 from;
    size_t taps;  // of the drag and the tap that follows it
  } cases[] = {
      {true, true, {300, 50}, 0},    // below the pane's claim
      {false, true, {300, 500}, 1},  // not panning now: the drag moves nothing, the tap taps
      {true, false, {300, 500}, 0},  // the screen's taps are off
  };
  for (const Case& c : cases) {
    MapScreen* s = show<MapScreen>();
    s->panning = c.panning;
    s->setTapsEnabled(c.tapsOn);
    host->drag(c.from, c.from + eng::Vec2(80, 80));
    host->tapPoint(c.from);
    EXPECT_EQ(s->map->getPosition(), eng::Vec2(0, 0));
    EXPECT_EQ(s->taps.size(), c.taps);
  }
}

}  // namespace

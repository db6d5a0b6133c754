// The top bar and bottom menu laid by page: one of each, whatever the
// number of builds.
#include <gtest/gtest.h>

#include "src/ui/Bars.h"
#include "src/ui/BottomMenuLayer.h"
#include "src/ui/Screen.h"
#include "src/ui/TopInfoMoreLayer.h"
#include "src/ui/TopInfoSimpleLayer.h"
#include "tests/support/GameTest.h"

namespace {

// A screen that lays its bars from build(), as most pages do.
class BarredScreen : public ui::Screen {
 public:
  static BarredScreen* create() { return eng::createAutoreleased<BarredScreen>(); }
  static ui::TopBar top;

 protected:
  void build() override { ui::addBars(*this, BottomPage::Heroes, top); }
};
ui::TopBar BarredScreen::top = ui::TopBar::Simple;

class BarsTest : public support::GameTest {
 protected:
  template <class T>
  int count(eng::Node* screen) {
    int n = 0;
    for (eng::Node* c : screen->getChildren()) n += dynamic_cast<T*>(c) != nullptr;
    return n;
  }
};

TEST_F(BarsTest, ARebuildKeepsOneTopBarAndOneBottomMenuOfTheAskedKind) {
  struct Case { ui::TopBar top; int simple, more; } cases[] = {
      {ui::TopBar::Simple, 1, 0}, {ui::TopBar::More, 0, 1}, {ui::TopBar::None, 0, 0}};
  for (const Case& c : cases) {
    BarredScreen::top = c.top;
    BarredScreen* s = show<BarredScreen>();
    ASSERT_NE(s, nullptr);
    s->rebuild();
    s->rebuild();
    EXPECT_EQ(count<BottomMenuLayer>(s), 1);
    EXPECT_EQ(count<TopInfoSimpleLayer>(s), c.simple);
    EXPECT_EQ(count<TopInfoMoreLayer>(s), c.more);
    EXPECT_EQ(currentshowpage, BottomPage::Heroes);
  }
  BarredScreen::top = ui::TopBar::Simple;
}

}  // namespace

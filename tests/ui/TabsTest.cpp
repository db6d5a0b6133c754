// Tab rows and the parts they switch between.
#include <gtest/gtest.h>

#include "engine/render/SpriteFrame.h"
#include "engine/scene/Sprite.h"
#include "src/ui/Screen.h"
#include "src/ui/Tabs.h"
#include "tests/support/GameTest.h"

namespace {

// A part that counts its builds and shows one named node.
class CountingPart : public ui::Part {
 public:
  // The name is kept as a bare pointer and not copied, so it must outlive the part, as the string
  // literals passed here do.
  CountingPart(ui::Screen& s, const char* name) : ui::Part(s), _name(name) {}
  int builds = 0;
  void build(eng::Node* into) override {
    // The count lives in the part and not in the nodes it builds, so it survives the page being
    // cleared and tells a rebuilt page from a new part.
    ++builds;
    eng::Node* n = eng::Node::create();
    n->setName(_name);
    into->addChild(n);
  }

 private:
  const char* _name;
};

class TabbedScreen : public ui::Screen {
 public:
  static TabbedScreen* create() { return eng::createAutoreleased<TabbedScreen>(); }
  // Static, so a test can change it without reaching into the screen. The second tab's dot
  // condition reads it each time it is called, and SetUp puts it back to true because it outlives
  // the screen.
  static inline bool secondHasDot = true;
  ui::TabRow* tabs = nullptr;
  ui::Parts parts;
  CountingPart* first = nullptr;
  std::vector<int> selected;

 protected:
  void build() override {
    auto a = std::make_unique<CountingPart>(*this, "firstpage");
    // The raw pointer is taken before the move, which leaves the unique_ptr empty. The part
    // belongs to parts from then on, so first is valid only as long as parts keeps it.
    first = a.get();
    parts.add(1, std::move(a));
    parts.add(2, std::make_unique<CountingPart>(*this, "secondpage"));
    // The parts are built into this node of their own, so switching pages leaves the tab row, a
    // sibling under the root, alone.
    eng::Node* page = eng::Node::create();
    root()->addChild(page);
    // The first picture is the selected look and the second the unselected one.
    tabs = ui::TabRow::create(*this, {"kuantab1.png", "kuantab2.png", 160},
                              {{1, "大侠同行"}, {2, "江湖必备", [] { return secondHasDot; }}},
                              [this, page](int tag) {
                                selected.push_back(tag);
                                parts.show(tag, page);
                              });
    tabs->setPosition(100, 1000);
    root()->addChild(tabs, 2);
    // Selecting runs the callback, which shows page 1 and records the tag. It therefore has to
    // follow the adding of the parts and the creation of the page.
    tabs->select(1);
  }
};

class TabsTest : public support::GameTest {
 protected:
  void SetUp() override {
    support::GameTest::SetUp();
    TabbedScreen::secondHasDot = true;
  }
};

// A null node, a node that is no sprite and a sprite without a frame all give an empty name, so a
// missing button fails the comparison and does not crash the test.
std::string pictureOf(eng::Node* n) {
  auto* s = dynamic_cast<eng::Sprite*>(n);
  return s && s->getSpriteFrame() ? s->getSpriteFrame()->getName() : "";
}

TEST_F(TabsTest, ATappedTabShowsItsPartAndTheSelectedLook) {
  TabbedScreen* s = show<TabbedScreen>();
  EXPECT_TRUE(has("firstpage"));
  EXPECT_EQ(pictureOf(s->tabs->button(1)), "kuantab1.png");
  tap("tabbutton", 2);
  EXPECT_TRUE(has("secondpage"));
  EXPECT_FALSE(has("firstpage"));
  EXPECT_EQ(pictureOf(s->tabs->button(1)), "kuantab2.png");
  EXPECT_EQ(pictureOf(s->tabs->button(2)), "kuantab1.png");
  EXPECT_EQ(s->selected, (std::vector<int>{1, 2}));
}

TEST_F(TabsTest, APartKeepsItsStateAcrossTabSwitches) {
  TabbedScreen* s = show<TabbedScreen>();
  tap("tabbutton", 2);
  tap("tabbutton", 1);
  // One build comes from the selection in build() and one from the return to tab 1. A count of 2
  // on the same object shows that the nodes were made anew while the part lived on.
  EXPECT_EQ(s->first->builds, 2);
  EXPECT_EQ(s->parts.shown(), s->first);
}

TEST_F(TabsTest, EachTabCarriesItsOwnRedDotAndARefreshClearsIt) {
  TabbedScreen* s = show<TabbedScreen>();
  EXPECT_EQ(s->tabs->button(1)->getChildByName("hongdian"), nullptr);
  EXPECT_NE(s->tabs->button(2)->getChildByName("hongdian"), nullptr);
  EXPECT_TRUE(s->tabs->anyDot());
  // The flag alone redraws nothing here; refresh() is what asks the dot conditions again.
  TabbedScreen::secondHasDot = false;
  s->tabs->refresh();
  EXPECT_EQ(s->tabs->button(2)->getChildByName("hongdian"), nullptr);
  // The row says so, for a screen whose other parts redraw only when no tab has one.
  EXPECT_FALSE(s->tabs->anyDot());
}

}  // namespace

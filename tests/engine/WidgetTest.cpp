// Labels, menus and clipping nodes: the parts of them that layout and
// touch handling depend on (their drawing is tested with the renderer).
#include "EngineFixture.h"

namespace {

using namespace eng;
using enginetest::EngineTest;

// A measurer with round numbers: every code point 10 wide, lines 20 high,
// wrapping at any character.
class GridMeasurer : public TextMeasurer {
 public:
  // Lays the text out on a fixed grid, one cell per UTF-8 code point, so a test can work out the
  // label's size by hand. Glyph i goes to column i % perLine of line i / perLine.
  TextLayout layout(const TextLayoutRequest& r) override {
    TextLayout out;
    out.lineHeight = 20;
    const auto cps = utf8ToCodepoints(r.text);
    // A limit of 0 or less means no wrapping, for which 1000 cells stand in; a limit of 50 gives 5
    // cells a line.
    const int perLine = r.maxLineWidth > 0 ? static_cast<int>(r.maxLineWidth / 10) : 1000;
    int i = 0;
    for (char32_t cp : cps) {
      GlyphBox g;
      g.codepoint = cp;
      g.line = i / perLine;
      g.rect = Rect(static_cast<float>(i % perLine) * 10, 0, 10, 20);
      out.glyphs.push_back(g);
      ++i;
    }
    // Division rounded up: 13 code points at 5 a line give (13 + 4) / 5 = 3 lines, so a height of
    // 60. Empty text has no lines and no height.
    const int lines = cps.empty() ? 0 : (static_cast<int>(cps.size()) + perLine - 1) / perLine;
    // The width is that of the first line, which is the fullest: min(13, 5) * 10 = 50.
    out.size = Size(static_cast<float>(std::min<int>(static_cast<int>(cps.size()), perLine)) * 10, 20.0f * lines);
    return out;
  }
};

class WidgetTest : public EngineTest {
 protected:
  // The measurer is static and the tests install one that lives on their own stack, so it must be
  // put back before the next test lays out a label through a dead pointer.
  void TearDown() override { Label::setTextMeasurer(previous); }
  // Read while the fixture is constructed, before a test body can install its own.
  TextMeasurer* previous = Label::getTextMeasurer();
};

// No frame is stepped between a change and the check: the size must already be right when the
// setter returns.
TEST_F(WidgetTest, LabelSizeIsValidRightAfterEachChange) {
  GridMeasurer grid;
  Label::setTextMeasurer(&grid);
  Label* l = Label::createWithTTF("江湖侠客", "chinesefont.ttf", 24);
  EXPECT_EQ(l->getContentSize(), Size(40, 20));
  l->setString("ab");
  EXPECT_EQ(l->getContentSize(), Size(20, 20));
  l->setString("0123456789abc");
  l->setMaxLineWidth(50);
  EXPECT_EQ(l->getContentSize(), Size(50, 60));
  EXPECT_EQ(l->getStringLength(), 13);
}

TEST_F(WidgetTest, TheStandInMeasurerIsDeterministicAndWraps) {
  Label::setTextMeasurer(nullptr);  // the one used until a font-backed one is installed
  Label* l = Label::createWithTTF("侠客ab", "chinesefont.ttf", 20);
  EXPECT_EQ(l->getContentSize(), Size(60, 24));  // two full cells, two half cells
  l->setMaxLineWidth(45);
  // At font size 20 the two full cells take 40 of the 45 allowed, and a half cell of 10 would pass
  // it, so "ab" wraps to a second line of 24.
  EXPECT_EQ(l->getContentSize(), Size(40, 48));
  l->setString("");
  EXPECT_EQ(l->getContentSize().height, 0);
}

TEST_F(WidgetTest, LettersAreCountedInCodePointsAndSitOverTheirCells) {
  GridMeasurer grid;
  Label::setTextMeasurer(&grid);
  Label* l = Label::createWithTTF("自动清关中", "chinesefont.ttf", 24);
  scene->addChild(l);
  Sprite* third = l->getLetter(2);
  ASSERT_NE(third, nullptr);
  // Indices start at 0, so index 2 covers x from 20 to 30; the letter stands at the centre of its
  // cell, (25, 10).
  EXPECT_EQ(third->getPosition(), Vec2(25, 10));
  // A second request returns the same node, so opacity and actions set on a letter last.
  EXPECT_EQ(l->getLetter(2), third);
  EXPECT_EQ(l->getLetter(5), nullptr);
  EXPECT_EQ(l->getLetter(-1), nullptr);
  third->setOpacity(0);
  third->runAction(FadeIn::create(0.1f));
  host.step(6);
  EXPECT_EQ(third->getOpacity(), 255);
  l->setString("自动");
  // The text now ends at index 1, so the node made for index 2 may no longer belong to the label.
  EXPECT_EQ(l->letterNodeIfAny(2), nullptr);
}

TEST_F(WidgetTest, CharMapLabelsAreCellsSideBySideWithKerning) {
  LabelAtlas* n = LabelAtlas::create("123", "shuzi2.png", 50, 64, '0');
  EXPECT_EQ(n->getContentSize(), Size(150, 64));
  n->setAdditionalKerning(-10);
  // Kerning counts only between cells: 3 * 50 - 2 * 10 = 130, not 120.
  EXPECT_EQ(n->getContentSize(), Size(130, 64));
  n->setString(";45");
  // The cell is the distance from the map's first character: ';' is 59 and '0' is 48, which gives
  // 11, just past the digits and ':'.
  EXPECT_EQ(n->cellIndexAt(0), 11);
  EXPECT_EQ(n->getAnchorPoint(), Vec2(0.5f, 0.5f));
}

// Items built by addItem append their name to fired, so a test sees which callbacks ran and in
// what order.
class MenuTest : public EngineTest {
 protected:
  // The sprites have no image, so their size is set by hand to give touches an area to hit. The
  // callback keeps its own copy of the name because it runs after this method has returned.
  MenuItemSprite* addItem(Menu* menu, const std::string& name, Vec2 pos) {
    Sprite* normal = Sprite::create();
    normal->setContentSize(Size(100, 50));
    Sprite* pressed = Sprite::create();
    pressed->setContentSize(Size(100, 50));
    auto* item = MenuItemSprite::create(normal, pressed, [this, name](Ref*) { fired.push_back(name); });
    item->setPosition(pos);
    menu->addChild(item);
    return item;
  }
  std::vector<std::string> fired;
};

TEST_F(MenuTest, AReleaseOverTheItemFiresItAndAReleaseElsewhereDoesNot) {
  Menu* menu = Menu::create();
  scene->addChild(menu, 2);
  MenuItemSprite* a = addItem(menu, "a", Vec2(100, 100));
  addItem(menu, "b", Vec2(300, 100));
  host.touchDown(Vec2(100, 100));
  EXPECT_TRUE(a->isSelected());
  EXPECT_TRUE(a->getSelectedImage()->isVisible());
  // Ten units above the press but still on the item, so it counts as a release over it.
  host.touchUp(Vec2(100, 110));
  // Starts on "b" and is let go outside it, so "b" must not fire.
  host.drag(Vec2(300, 100), Vec2(500, 500));
  host.tapPoint(Vec2(600, 600));
  EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
  EXPECT_FALSE(a->isSelected());
}

TEST_F(MenuTest, AMenuTakesItsPlaceInTheFrontToBackOrder) {
  Menu* menu = Menu::create();
  scene->addChild(menu, 2);
  addItem(menu, "a", Vec2(100, 100));
  Layer* shade = Layer::create();
  auto* l = EventListenerTouchOneByOne::create();
  l->setSwallowTouches(true);
  l->onTouchBegan = [](Touch*, Event*) { return true; };
  // Tied to the shade's place in the scene graph: at order 500 it is asked before the menu at
  // order 2, and with swallowing on, a touch it takes goes no further.
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, shade);
  scene->addChild(shade, 500);
  host.tapPoint(Vec2(100, 100));
  EXPECT_TRUE(fired.empty()) << "the shade in front takes the touch";
  // With its node out of the scene the listener gets no more touches, and the same tap reaches the
  // menu.
  shade->removeFromParent();
  host.tapPoint(Vec2(100, 100));
  EXPECT_EQ(fired, (std::vector<std::string>{"a"}));
}

// The callback takes away the menu whose touch is still being handled, so menu and item must last
// until the handling is over.
TEST_F(MenuTest, AnItemMayRemoveItsMenuFromItsCallback) {
  Menu* menu = Menu::create();
  scene->addChild(menu);
  Sprite* n = Sprite::create();
  n->setContentSize(Size(50, 50));
  auto* item = MenuItemSprite::create(n, nullptr, [&](Ref*) { menu->removeFromParent(); });
  item->setPosition(50, 50);
  menu->addChild(item);
  host.tapPoint(Vec2(50, 50));
  EXPECT_EQ(scene->getChildrenCount(), 0u);
}

TEST_F(WidgetTest, ClippingShapesDrawingButNotTouches) {
  Sprite* stencil = Sprite::create();
  stencil->setContentSize(Size(10, 10));
  // With the anchor in the corner, scaling grows the stencil up and to the right: 10 * 64 = 640
  // wide and 10 * 62 = 620 high, from 270 to 890.
  stencil->setAnchorPoint(Vec2(0, 0));
  stencil->setPosition(0, 270);
  stencil->setScale(64, 62);
  ClippingNode* clip = ClippingNode::create(stencil);
  scene->addChild(clip);
  const Rect r = clip->getStencilWorldRect();
  EXPECT_FLOAT_EQ(r.getMinY(), 270);
  EXPECT_FLOAT_EQ(r.getMaxY(), 890);
  EXPECT_FLOAT_EQ(r.getMaxX(), 640);
  // The stencil was only handed to the clipping node, never added as a child here, yet it must
  // enter the scene along with it.
  EXPECT_TRUE(stencil->isRunning());

  Node* row = Node::create();
  row->setContentSize(Size(640, 100));
  row->setPosition(0, 1000);  // outside the clip
  clip->addChild(row);
  bool hit = false;
  auto* l = EventListenerTouchOneByOne::create();
  // The assignment records the hit and also returns true, which claims the touch.
  l->onTouchBegan = [&](Touch*, Event*) { return hit = true; };
  Director::getInstance()->getEventDispatcher()->addEventListenerWithSceneGraphPriority(l, row);
  host.tapPoint(Vec2(10, 1050));
  EXPECT_TRUE(hit);
}

}  // namespace

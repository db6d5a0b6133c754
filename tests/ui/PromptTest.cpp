// The assistant's question: its words stay inside the panel, clear of the
// close button and of the buttons under it, however long they run.
#include <gtest/gtest.h>

#include "engine/platform/Director.h"
#include "engine/scene/Label.h"
#include "engine/scene/Layer.h"
#include "host/headless/HeadlessCanvas.h"
#include "src/ui/Prompt.h"
#include "src/ui/Screen.h"
#include "tests/support/GameTest.h"
#include "tests/support/Legibility.h"

namespace {

// Builds nothing, so whatever is measured or found on it belongs to the prompt.
class EmptyScreen : public ui::Screen {
 public:
  static EmptyScreen* create() { return eng::createAutoreleased<EmptyScreen>(); }

 protected:
  void build() override {}
};

class PromptTest : public support::GameTest {};

// The node's content box in world space. Boxes of nodes with different parents can be compared
// only after this transform.
eng::Rect worldBox(const eng::Node* n) {
  const eng::Size& s = n->getContentSize();
  return n->getNodeToWorldTransform().apply(eng::Rect(0, 0, s.width, s.height));
}

// The glyphs' union, in world space.
eng::Rect inkOf(eng::Label* l) {
  // Starts with the extremes inverted, so the first visible glyph replaces all four. A label
  // without visible glyphs would return a rectangle of negative size.
  float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
  for (const eng::GlyphBox& g : l->getLayout().glyphs) {
    if (!g.visible) continue;
    const eng::Rect r = l->getNodeToWorldTransform().apply(g.rect);
    x0 = std::min(x0, r.getMinX()), y0 = std::min(y0, r.getMinY());
    x1 = std::max(x1, r.getMaxX()), y1 = std::max(y1, r.getMaxY());
  }
  return eng::Rect(x0, y0, x1 - x0, y1 - y0);
}

TEST_F(PromptTest, TheWordsStayInsideThePanelClearOfTheCloseAndTheButtons) {
  struct Case { const char* words; bool close; };
  // From a few words to a text of several sentences; the longest also has the close button, which
  // takes room from it.
  const Case cases[] = {
      {"确定吗？", false},
      {"结束守卫将收获当前所获得战利品并消耗挑战次数，确定结束吗？", false},
      {"少侠，主角满级可转生，转生后变1级，升级可再获得技能点，每次转生全队攻击力、防御力、生命值各+10%，主角等级上限+1",
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.words);
    EmptyScreen* screen = show<EmptyScreen>();
    host->step();
    std::vector<ui::PromptButton> buttons;
    buttons.push_back({"promptyes", "确定转生", 30, nullptr});
    buttons.push_back({"promptno", "取消", 30, nullptr});
    // The buttons are moved into the call, which is why the vector is built anew for each case. A
    // null name asks for no close button.
    ui::showPrompt(screen, "prompt", 50, c.words, std::move(buttons), c.close ? "promptclose" : nullptr);
    host->stepSeconds(0.3f);
    auto* words = dynamic_cast<eng::Label*>(host->find("prompttext"));
    ASSERT_NE(words, nullptr);
    EXPECT_EQ(words->getString(), c.words);
    // The label's parent is the panel. Glyphs are measured instead of the label's box, which may
    // be larger or smaller than what is drawn.
    const eng::Rect ink = inkOf(words), panel = worldBox(words->getParent());
    EXPECT_GE(ink.getMinX(), panel.getMinX());
    EXPECT_LE(ink.getMaxX(), panel.getMaxX());
    EXPECT_GE(ink.getMinY(), panel.getMinY()) << "the last line is inside the panel's bottom edge";
    EXPECT_LE(ink.getMaxY(), panel.getMaxY());
    // In the first two cases there is no promptclose, and a name that is not found is passed over.
    for (const char* other : {"promptyes", "promptno", "promptclose"})
      if (eng::Node* n = host->find(other)) {
        EXPECT_FALSE(ink.intersectsRect(worldBox(n))) << other;
      }
    const auto found =
        support::legibilityFindings(host->runningScene(), eng::Director::getInstance()->getVisibleSize());
    EXPECT_TRUE(found.empty()) << support::describe(found);
  }
  // Taken after the loop, so it shows the last case.
  snapshot("prompt-long-with-close");
}

// The assistant's box is whole: what the screen beneath shows does not show
// through it anywhere across its width, left of the words as under them.
TEST_F(PromptTest, TheScreenBeneathDoesNotShowThroughTheBox) {
  // The box is drawn twice over different backgrounds, and the pixels are compared point by point.
  eng::headless::HeadlessCanvas canvas(1.0f, false);
  ASSERT_TRUE(canvas.ok());
  std::vector<eng::Color4B> seen[2];
  // Magenta and green differ by 255 in red, green and blue alike, so even a box that lets 10%
  // through would shift each channel by about 25.
  const eng::Color4B beneath[2] = {{255, 0, 255, 255}, {0, 255, 0, 255}};
  for (int k = 0; k < 2; ++k) {
    EmptyScreen* screen = show<EmptyScreen>();
    // The negative order puts the colour behind everything else on the screen.
    screen->root()->addChild(eng::LayerColor::create(beneath[k]), -10);
    host->step();
    ui::showPrompt(screen, "prompt", 50, "确定吗？", {"promptyes", "确定", 30, nullptr}, {"promptno", "取消", 30, nullptr});
    host->stepSeconds(0.3f);
    canvas.draw();
    const eng::Rect box = worldBox(host->find("prompttext")->getParent());
    // Seven columns by two rows, 14 points, near the top and bottom edges. Both runs visit them in
    // the same order, so equal indexes mean equal places.
    for (float f : {0.05f, 0.2f, 0.35f, 0.5f, 0.65f, 0.8f, 0.95f})
      for (float g : {0.15f, 0.85f}) seen[k].push_back(canvas.pixelAt(box.getMinX() + f * box.size.width, box.getMinY() + g * box.size.height));
  }
  for (size_t i = 0; i < seen[0].size(); ++i) {
    const eng::Color4B &a = seen[0][i], &b = seen[1][i];
    EXPECT_TRUE(a.r == b.r && a.g == b.g && a.b == b.b) << "point " << i << " shows the screen beneath";
  }
}

}  // namespace

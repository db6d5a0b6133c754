// Layout tables: positions from edges and fractions, parents by key, names.
#include <gtest/gtest.h>

#include "engine/scene/Label.h"
#include "engine/scene/Node.h"
#include "src/ui/Layout.h"
#include "tests/support/GameTest.h"

namespace {

using namespace ui;

class LayoutTest : public support::GameTest {};

// Parents are named by key, and the key "root" stands for the node given to `lay`. The rows cover
// a picture, an empty group, a label and a child placed by fractions; "plate" alone has a button
// name.
const Element kRows[] = {
    // key       parent  look                   at                              anchor        depth button
    {"back", "root", pic("guanqiatop.png"), {kHalf, fromEnd(0)}, kTopMiddle, 1},
    {"plate", "root", kGroup, {px(40), fromEnd(30)}, kCentre, 2, "levelback"},
    {"level", "plate", text(16, {0, 0, 0}, "7"), {px(0), px(0)}, kCentre, 3},
    {"onback", "back", kGroup, {frac(0.25f), kHalf}, kLeftMiddle, 2},
};

TEST_F(LayoutTest, RowsArePlacedFromTheirEdgesUnderTheirParents) {
  eng::Node* root = eng::Node::create();
  // With this size kHalf gives x = 320, fromEnd(0) gives y = 1136 and fromEnd(30) gives 1136 - 30
  // = 1106.
  const eng::Size v{640, 1136};
  Laid laid = lay(root, kRows, v);
  // A row with a button name passes that name to its node, so "plate" is called "levelback" but is
  // still looked up by its key. The others are named after their keys.
  struct Case { const char* key; float x, y; int z; const char* name; const char* parent; } cases[] = {
      {"back", 320, 1136, 1, "back", "root"},
      {"plate", 40, 1106, 2, "levelback", "root"},
      {"level", 0, 0, 3, "level", "plate"},
  };
  for (const Case& c : cases) {
    eng::Node* n = laid[c.key];
    ASSERT_NE(n, nullptr) << c.key;
    EXPECT_FLOAT_EQ(n->getPositionX(), c.x) << c.key;
    EXPECT_FLOAT_EQ(n->getPositionY(), c.y) << c.key;
    EXPECT_EQ(n->getLocalZOrder(), c.z) << c.key;
    EXPECT_EQ(n->getName(), c.name) << c.key;
    EXPECT_EQ(n->getParent(), laid[c.parent]) << c.key;
  }
  // A child of a picture is placed in the picture's own size.
  const eng::Size back = laid["back"]->getContentSize();
  // Fractions are taken of the parent's size, not the screen's. The size is read from the node, so
  // the check holds whatever the picture measures.
  EXPECT_FLOAT_EQ(laid["onback"]->getPositionX(), 0.25f * back.width);
  EXPECT_FLOAT_EQ(laid["onback"]->getPositionY(), 0.5f * back.height);
  EXPECT_EQ(laid["back"]->getAnchorPoint(), kTopMiddle);
  EXPECT_EQ(laid.label("level")->getString(), "7");
  laid.text("level", "8");
  EXPECT_EQ(laid.label("level")->getString(), "8");
  EXPECT_TRUE(errorLines().empty());
}

// Both mistakes are survivable: neither call stops the layout, and each one leaves a line in the
// error log.
TEST_F(LayoutTest, AnUnknownParentOrTextKeyIsLoggedAndTheRowStillShows) {
  const Element rows[] = {{"orphan", "nosuchparent", kGroup, {px(1), px(2)}}};
  eng::Node* root = eng::Node::create();
  Laid laid = lay(root, rows, {640, 1136});
  ASSERT_NE(laid["orphan"], nullptr);
  // A row whose parent key is unknown is hung under the root.
  EXPECT_EQ(laid["orphan"]->getParent(), root);
  laid.text("nosuchkey", "x");
  const auto errors = errorLines();
  // One line for each mistake, in the order of the calls: the parent from `lay`, then the key from
  // `text`. The count is asserted first because both lines are indexed below.
  ASSERT_EQ(errors.size(), 2u);
  EXPECT_NE(errors[0].find("nosuchparent"), std::string::npos);
  EXPECT_NE(errors[1].find("nosuchkey"), std::string::npos);
}

}  // namespace

/*
 * Runs property lists written inline through the parser and checks what comes back when numbers,
 * nesting or frame geometry are extreme. A small helper wraps one element in a dictionary and
 * returns its parsed value, so the conversions are tested on values that went through a whole
 * parse. The sheet test carries a parsed list one stage further, into parseSheetDescription, and
 * looks at which frames survive.
 */
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

#include "engine/render/PropertyList.h"
#include "engine/render/SpriteSheet.h"

namespace {

eng::PlistValue scalar(const std::string& element) {
  return eng::PlistValue::parse("<plist><dict><key>v</key>" + element + "</dict></plist>")["v"];
}

// Numbers in a file are outside input: whatever the text, converting it is
// defined, and what is no finite number reads as the value being absent.
TEST(PropertyList, NumbersConvertSafelyWhateverTheText) {
  struct Case {
    const char* element;
    int asInt;      // with a default of -7
    float asFloat;  // with a default of -7
  };
  // As an int a number is cut towards zero and held to the int range, so -2.9 gives -2 and 1e30
  // gives INT_MAX; only nan falls back to the default. As a float the infinities fall back too.
  // 1e400 is past the largest double, so it is expected to act like inf.
  const std::vector<Case> cases = {
      {"<integer>42</integer>", 42, 42},
      {"<real>2.9</real>", 2, 2.9f},
      {"<real>-2.9</real>", -2, -2.9f},
      {"<real>inf</real>", INT_MAX, -7},
      {"<real>-inf</real>", INT_MIN, -7},
      {"<real>nan</real>", -7, -7},
      {"<real>1e30</real>", INT_MAX, 1e30f},
      {"<real>-1e30</real>", INT_MIN, -1e30f},
      {"<real>1e400</real>", INT_MAX, -7},
      {"<integer>2000000000</integer>", 2000000000, 2e9f},
      {"<integer>99999999999999999999</integer>", INT_MAX, 1e20f},
      {"<integer>-99999999999999999999</integer>", INT_MIN, -1e20f},
      {"<string>12abc</string>", 12, 12},
      {"<string>abc</string>", 0, 0},
      {"<true/>", 1, 1},
  };
  for (const Case& c : cases) {
    const eng::PlistValue v = scalar(c.element);
    EXPECT_EQ(v.asInt(-7), c.asInt) << c.element;
    EXPECT_FLOAT_EQ(v.asFloat(-7), c.asFloat) << c.element;
  }
  // 1e39 is a finite double but past the largest float, about 3.4e38, so it reads as 0 like the
  // nan and the inf; the 4 beside them is kept.
  const eng::Rect r = eng::PlistValue::parseRect("{{-nan,1e39},{-inf,4}}");
  EXPECT_EQ(r.origin.x, 0);
  EXPECT_EQ(r.origin.y, 0);
  EXPECT_EQ(r.size.width, 0);
  EXPECT_EQ(r.size.height, 4);
}

TEST(PropertyList, NestingDeeperThanAnyRealFileReadsAsAbsent) {
  std::string deep;
  for (int i = 0; i < 5000; ++i) deep += "<array>";
  deep += "<integer>1</integer>";
  for (int i = 0; i < 5000; ++i) deep += "</array>";
  const eng::PlistValue v = eng::PlistValue::parse("<plist>" + deep + "</plist>");
  int depth = 0;
  // Follows the first item of each level until a list is empty, so 5000 arrays in the text must
  // come out as at most 65 steps.
  for (const eng::PlistValue* at = &v; !at->items().empty(); at = &at->items().front()) ++depth;
  EXPECT_LE(depth, 65);
  EXPECT_EQ(scalar("<array><array><integer>3</integer></array></array>").items().front().items().front().asInt(), 3);
}

// A frame whose numbers reach past any texture is skipped, not handed to
// the drawing; the sane frames of the same sheet are kept.
TEST(PropertyList, SheetFramesWithNumbersPastAnyTextureAreSkipped) {
  // Each bad frame is out of range in a different place: huge.png in its width, far.png in its
  // offset, old.png in an x given by its own key instead of a rectangle string.
  const std::string sheet = R"(<plist><dict><key>frames</key><dict>
    <key>good.png</key><dict><key>frame</key><string>{{2,2},{30,40}}</string>
      <key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{30,40}</string></dict>
    <key>huge.png</key><dict><key>frame</key><string>{{2,2},{1e30,40}}</string>
      <key>offset</key><string>{0,0}</string><key>sourceSize</key><string>{30,40}</string></dict>
    <key>far.png</key><dict><key>frame</key><string>{{2,2},{30,40}}</string>
      <key>offset</key><string>{-1e9,0}</string><key>sourceSize</key><string>{30,40}</string></dict>
    <key>old.png</key><dict><key>x</key><real>1e38</real><key>y</key><integer>0</integer>
      <key>width</key><integer>10</integer><key>height</key><integer>10</integer></dict>
  </dict><key>metadata</key><dict><key>format</key><real>2.0</real></dict></dict></plist>)";
  const eng::SheetDescription d = eng::parseSheetDescription(eng::PlistValue::parse(sheet), "hostile.plist");
  EXPECT_EQ(d.format, 2);
  ASSERT_EQ(d.frames.size(), 1u);
  EXPECT_EQ(d.frames[0].name, "good.png");
  const eng::SheetDescription formatFar = eng::parseSheetDescription(
      eng::PlistValue::parse("<plist><dict><key>metadata</key><dict><key>format</key><real>1e30</real></dict>"
                             "</dict></plist>"),
      "far.plist");
  EXPECT_TRUE(formatFar.frames.empty());
}

}  // namespace

/*
 * Checks the number and title helpers against tables of expected values, and the placing of
 * floating numbers by arithmetic. The anchor tests turn each returned anchor back into screen
 * positions, for the number's size at rest and at its largest, and compare these with the screen's
 * edges.
 */
#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "src/ui/DisplayNumbers.h"
#include "src/ui/GameDisplay.h"
#include "src/rules/GameDataHelper.h"

namespace {

TEST(CountText, TenThousandsAndHundredMillions) {
  struct Case {
    int64_t n;
    const char* text;
  };
  // Exact multiples carry no decimal, others carry one: 10000 gives 1万 but 10001 gives 1.0万. The
  // unit is chosen before rounding, so 99999999 becomes 10000.0万 and does not move up to 亿.
  // INT64_MIN has no positive counterpart in 64 bits, so negating it first would overflow.
  const Case cases[] = {
      {0, "0"},           {9999, "9999"},        {10000, "1万"},         {10001, "1.0万"},
      {15000, "1.5万"},   {25000, "2.5万"},      {99999, "10.0万"},      {120000, "12万"},
      {99999999, "10000.0万"}, {100000000, "1亿"}, {150000000, "1.5亿"}, {-25000, "-2.5万"},
      {-9, "-9"},         {INT64_MIN, "-92233720368.5亿"},
  };
  for (const auto& c : cases) EXPECT_EQ(GameDataHelper::getWanFormatedNumberString(c.n), c.text) << c.n;
}

TEST(Titles, ByIndexWithTheirColours) {
  EXPECT_EQ(GameDataHelper::getChengHaoStringByChengHao(0), "江湖小虾米");
  EXPECT_EQ(GameDataHelper::getChengHaoStringByChengHao(1), "江湖少侠");
  EXPECT_EQ(GameDataHelper::getChengHaoStringByChengHao(13), "天下第一");
  EXPECT_EQ(GameDataHelper::getChengHaoStringByChengHao(-1), "江湖小虾米");
  EXPECT_EQ(GameDataHelper::getChengHaoStringByChengHao(14), "江湖小虾米");
  // Out of range, text and colour fall back separately: index 14 takes the first title's words but
  // orange, while -1 takes white.
  EXPECT_EQ(GameDataHelper::getChengHaoStringColorByChengHao(-1), (eng::Color4B{255, 255, 255, 255}));
  EXPECT_EQ(GameDataHelper::getChengHaoStringColorByChengHao(14), (eng::Color4B{255, 156, 0, 255}));
}

TEST(FloatingNumbers, NeighbouringColumnsSitOnOppositeSidesAndNoNumberLeavesTheScreen) {
  struct Case {
    int column;
    float x, rest, pop;
    float left;  // where the number's left end lands when it pops up
    float ay;
  };
  const Case cases[] = {
      {0, 320, 100, 200, 220, 0}, {1, 320, 100, 200, 220, 1}, {2, 320, 100, 200, 220, 0},  // room: centred
      {0, 85, 200, 420, 4, 0},                                                             // held in on the left
      {2, 525, 200, 420, 216, 0},                                                          // and on the right
      // Popping up wider than the screen: held in at rest (4 to 284), the
      // pop overflowing for its instant.
      {1, 125, 280, 660, 125 - 660 * (121.f / 280), 1},
      {0, 320, 0, 0, 320, 0},  // nothing to place
  };
  for (const Case& c : cases) {
    // For x 85 and pop width 420, a centred number would start at -125. An anchor of 81/420 puts
    // its left end at 4 instead.
    const eng::Vec2 a = DisplayNumbers::floatingNumberAnchor(c.column, c.x, c.rest, c.pop, 640);
    // The zero-width case also guards against a division by zero: a NaN anchor would fail this
    // comparison.
    EXPECT_NEAR(c.x - a.x * c.pop, c.left, 1e-3) << c.column << " " << c.x << " " << c.pop;
    EXPECT_GE(c.x - a.x * c.rest, 4 - 1e-3) << "at rest inside: " << c.x << " " << c.rest;
    EXPECT_LE(c.x + (1 - a.x) * c.rest, 636 + 1e-3) << "at rest inside: " << c.x << " " << c.rest;
    EXPECT_FLOAT_EQ(a.y, c.ay) << c.column;
  }
}

}  // namespace

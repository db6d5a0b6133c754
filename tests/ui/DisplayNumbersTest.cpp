#include <gtest/gtest.h>

#include "engine/base/Geometry.h"
#include "src/ui/GameDisplay.h"
#include "src/rules/GameDataHelper.h"

namespace {

TEST(CountText, TenThousandsAndHundredMillions) {
  struct Case {
    int64_t n;
    const char* text;
  };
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
  EXPECT_EQ(GameDataHelper::getChengHaoStringColorByChengHao(-1), (eng::Color4B{255, 255, 255, 255}));
  EXPECT_EQ(GameDataHelper::getChengHaoStringColorByChengHao(14), (eng::Color4B{255, 156, 0, 255}));
}

}  // namespace

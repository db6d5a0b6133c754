/*
 * Runs the star and colour rules of icons over tables of levels and grades, with no scene or
 * fixture, so a failure points at the rule and not at the drawing.
 */
#include <gtest/gtest.h>

#include "src/ui/IconRules.h"

namespace {

TEST(ItemStars, EveryTenLevelsFillFiveStarsOfOneColour) {
  struct Case {
    int level;
    int full;
    bool half;
    const char* picture;
  };
  // Two levels make one star: 25 is the fifth level of its band, so two full stars and a half.
  // Levels below 0 read as 0 and those above 50 as 50.
  const Case cases[] = {{0, 0, false, "lvxing.png"},     {1, 0, true, "lvxing.png"},      {2, 1, false, "lvxing.png"},
                        {10, 5, false, "lvxing.png"},    {11, 0, true, "lanxing.png"},    {20, 5, false, "lanxing.png"},
                        {25, 2, true, "zixing.png"},     {31, 0, true, "chengxing.png"},  {41, 0, true, "hongxing.png"},
                        {50, 5, false, "hongxing.png"},  {-3, 0, false, "lvxing.png"},    {99, 5, false, "hongxing.png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    const ui::ItemStars s = ui::itemStars(c.level);
    EXPECT_EQ(s.full, c.full);
    EXPECT_EQ(s.half, c.half);
    EXPECT_EQ(s.fullPicture, c.picture);
    EXPECT_EQ(s.halfPicture, std::string(c.picture).replace(std::string(c.picture).size() - 4, 4, "half.png"));
  }
}

TEST(HeroIconColours, ByGradeBand) {
  const std::pair<int, const char*> cases[] = {{0, "white"}, {2, "green"},  {3, "blue"}, {9, "purple"},
                                               {10, "yellow"}, {15, "red"}, {-1, "white"}};
  for (const auto& [grade, word] : cases) EXPECT_STREQ(ui::heroIconColourWord(grade), word) << grade;
}

}  // namespace

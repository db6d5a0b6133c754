/*
 * Feeds hand-written reward records to ui::bonusShownRecords() and checks what each would show:
 * icon type, picture, name, frame and count text. One test goes through the kinds one by one, the
 * other covers dropped records, missing keys and the slot an index maps to.
 */
#include <gtest/gtest.h>

#include "src/core/GameKinds.h"
#include "src/ui/BonusRecords.h"

namespace {

// The values are stored as strings, so the code under test has to parse its numbers from text.
eng::ValueMap record(int kind, int level, int count) {
  return {{"itemid", std::to_string(kind)}, {"level", std::to_string(level)}, {"count", std::to_string(count)}};
}

TEST(BonusRecords, EachKindShowsItsPictureNameFrameAndCount) {
  using Icon = ui::BonusShown::Icon;
  struct Case {
    eng::ValueMap record;
    Icon icon;
    const char* picture;
    const char* name;
    const char* frame;
    const char* count;
  };
  // Kinds with their own icon type, and the unknown kind 99, keep the default picture and an empty
  // name. Hero cards, artifacts and manuals show x1 whatever their count, while hero fragments
  // show the real one, here x10. Experience pills have names for levels 1 to 4, so level 5 has
  // none. A count of 15000 is shortened to 1.5万.
  const Case cases[] = {
      {record(1, 0, 100), Icon::Picture, "yuanbaobig.png", "元宝", "chengdaojunkuang.png", "x100"},
      {record(2, 0, 15000), Icon::Picture, "yinbibig.png", "银两", "chengdaojunkuang.png", "x1.5万"},
      {record(3, 1, 2), Icon::Picture, "expdan.png", "一级经验丹", "lvdaojunkuang.png", "x2"},
      {record(3, 4, 2), Icon::Picture, "expdan.png", "四级经验丹", "chengdaojunkuang.png", "x2"},
      {record(3, 5, 2), Icon::Picture, "expdan.png", "", "chengdaojunkuang.png", "x2"},
      {record(4, 0, 3), Icon::Picture, "shenjiedan.png", "升阶丹", "chengdaojunkuang.png", "x3"},
      {record(5, 3, 1), Icon::Picture, "shengjiebaoshi1.png", "攻击宝石", "landaojunkuang.png", "x1"},
      {record(10, 15, 1), Icon::Picture, "shengjiejuanzhou3.png", "生命卷轴", "hongdaojunkuang.png", "x1"},
      {record(12, 0, 50), Icon::Picture, "vip.png", "VIP经验", "chengdaojunkuang.png", "x50"},
      {record(13, 0, 5), Icon::Picture, "wannengsuipian3.png", "万能碎片", "chengdaojunkuang.png", "x5"},
      {record(18, 0, 60), Icon::Picture, "tiliiconbig.png", "体力", "chengdaojunkuang.png", "x60"},
      {record(23, 0, 30), Icon::Picture, "qiyuanicon1-1.png", "奇缘点", "chengdaojunkuang.png", "x30"},
      {record(19, 3, 2), Icon::HeroCard, "expdan.png", "", "chengdaojunkuang.png", "x1"},
      {record(25, 17, 10), Icon::HeroFragments, "expdan.png", "", "chengdaojunkuang.png", "x10"},
      {record(21, 12, 4), Icon::Artifact, "expdan.png", "", "chengdaojunkuang.png", "x1"},
      {record(22, 1, 4), Icon::Manual, "expdan.png", "", "chengdaojunkuang.png", "x1"},
      {record(24, 6, 2), Icon::Fortune, "expdan.png", "", "chengdaojunkuang.png", "x2"},
      {record(99, 0, 7), Icon::Picture, "expdan.png", "", "chengdaojunkuang.png", "x7"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record.at("itemid") + "/" + c.record.at("level"));
    const auto shown = ui::bonusShownRecords({c.record});
    ASSERT_EQ(shown.size(), 1u);
    const ui::BonusShown& s = shown[0];
    EXPECT_EQ(s.icon, c.icon);
    EXPECT_EQ(s.picture, c.picture);
    EXPECT_EQ(s.name, c.name);
    EXPECT_EQ(s.frame, c.frame);
    EXPECT_EQ(s.countText, c.count);
    // The three flags follow from the kind alone: gems for 5 to 10, the mark for fortune points,
    // and no frame for a fortune.
    const int kind = std::stoi(c.record.at("itemid"));
    EXPECT_EQ(s.gradeGems, kind >= 5 && kind <= 10);
    EXPECT_EQ(s.fortuneMark, kind == ResourceKind::FortunePoints);
    EXPECT_EQ(s.frameHidden, kind == ResourceKind::Fortune);
  }
}

TEST(BonusRecords, RecordsOfNothingKeepTheirIndexAndMissingKeysReadZero) {
  // The first record has a count of 0 and the third has none, so both are dropped. The others keep
  // their places in the input, 1, 3 and 4, not their places in the result.
  const eng::ValueMapList list = {record(2, 0, 0), {{"itemid", "1"}, {"count", "100"}}, {{"itemid", "2"}},
                                  {{"itemid", "x"}, {"count", "5"}}, {{"count", "9"}}};
  const auto shown = ui::bonusShownRecords(list);
  ASSERT_EQ(shown.size(), 3u);
  EXPECT_EQ(shown[0].index, 1);
  EXPECT_EQ(shown[0].level, 0);
  EXPECT_EQ(shown[1].index, 3);
  EXPECT_EQ(shown[1].kind, 0) << "an unreadable kind is no kind";
  // This record has no kind at all, yet its count of 9 is enough to keep it.
  EXPECT_EQ(shown[2].index, 4);
  // Slots repeat every four records, so index 4 starts again at 0 and 7 is the last of its four.
  EXPECT_EQ(ui::bonusSlot(4), 0);
  EXPECT_EQ(ui::bonusSlot(7), 3);
  EXPECT_TRUE(ui::bonusShownRecords({}).empty());
}

}  // namespace

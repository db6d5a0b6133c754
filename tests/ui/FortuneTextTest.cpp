/*
 * Loads small fortune and effect tables into the global CSV helpers and checks the bonus text
 * built from them. The fortune's row gives the effect kind and a multiplier, the level picks the
 * row of values, and the kind picks the column.
 */
#include <gtest/gtest.h>

#include "src/core/CSVHelper.h"
#include "src/ui/FortuneText.h"

namespace {

class FortuneTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Fortune n has effect kind n (0 and 11 are out of range), with its multiplier.
    load(g_qiyuanbasecsvhelper,
         "Index,QiName,QiColor,QiXiaoGuo,QiXiaoGuBei\n"
         "1,甲,1,1,1\n2,乙,1,2,1\n3,丙,1,3,1\n4,丁,1,4,2\n5,戊,1,5,1\n6,己,1,6,1\n7,庚,1,7,1.5\n"
         "8,辛,1,8,1\n9,壬,1,9,1.2\n10,癸,1,10,1\n11,子,1,0,1\n12,丑,1,11,1\n");
    load(g_qiyuanxiaoguocsvhelper,
         "Index,Act,Def,Hp,ActBaiFen,DefBaiFen,HpBaiFen,ActLv,DefLv,Hit,HitDouble\n"
         "1,120,80,900,5,6,7,10,11,3,20\n");
  }
  // The tables are globals that outlive a test, hence the reset after each one.
  void TearDown() override { resetLongLivedTables(); }
  static void load(CSVHelper* table, const char* text) {
    // Cleared first so that only the rows given here are present.
    table->clear();
    table->resolveText(text);
  }
};

TEST_F(FortuneTextTest, EachKindStatesItsBonusInWholeNumbers) {
  // The multiplier applies before rounding: fortune 4 gives 5 x 2 = 10%, and fortune 9 gives 3 x
  // 1.2 = 3.6, shown as 4%.
  const std::pair<int, const char*> cases[] = {
      {1, "攻击力+120"},   {2, "防御力+80"},   {3, "生命力+900"}, {4, "攻击力+10%"},     {5, "防御力+6%"},
      {6, "生命力+7%"},    {7, "穿透+15"},     {8, "免伤+11"},    {9, "暴击率+4%"},      {10, "暴击倍数+20%"},
      {11, ""},            {12, ""},           {40, ""},  // kind 0, kind 11, no row
  };
  for (const auto& [id, text] : cases) EXPECT_EQ(GameDataHelper::getQiYuanXiaoGuoDesString(id, 1), text) << id;
}

TEST_F(FortuneTextTest, ALevelWithoutARowGivesNothingButKeepsTheWords) {
  // The words come from the fortune's own row, so they survive when no effect row exists for the
  // level; the value then counts as 0.
  EXPECT_EQ(GameDataHelper::getQiYuanXiaoGuoDesString(1, 9), "攻击力+0");
  EXPECT_EQ(GameDataHelper::getQiYuanXiaoGuoDesString(4, 0), "攻击力+0%");
}

}  // namespace

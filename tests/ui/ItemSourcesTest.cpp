// What the item source pop-up says of each item, over fixture tables, and
// how far a gem's or scroll's source leads by the player's progress.
#include <gtest/gtest.h>

#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "src/ui/ItemSources.h"
#include "tests/support/GameTest.h"

namespace {

using ui::SourcePlace;

// The helpers here let a test swap in its own table rows and compare an entry's sources as plain
// lists, in order and with repeats kept.
class ItemSourcesTest : public support::GameTest {
 protected:
  // Empties the table before parsing, so the rows given in `text` are what the test then reads.
  // The tables passed in are globals that `ui::itemSourceEntry` looks up by itself, which is why
  // no table is handed to it.
  static void load(CSVHelper* table, const char* text) {
    table->clear();
    table->resolveText(text);
  }
  // Keeps one string per source, empty ones included, so an entry with two blank sources gives
  // {"", ""} and not an empty list.
  static std::vector<std::string> texts(const ui::ItemSourceEntry& e) {
    std::vector<std::string> out;
    for (const auto& s : e.sources) out.push_back(s.text);
    return out;
  }
  static std::vector<SourcePlace> places(const ui::ItemSourceEntry& e) {
    std::vector<SourcePlace> out;
    for (const auto& s : e.sources) out.push_back(s.place);
    return out;
  }
};

// These kinds need no fixture rows: the id argument stays 0, and kind and level alone decide the
// result.
TEST_F(ItemSourcesTest, PillsFragmentsAndGradePills) {
  using V = std::vector<std::string>;
  struct Case {
    int kind, level;
    const char* frame;
    const char* picture;
    const char* name;
    V sources;
  };
  // The higher the pill level, the fewer the sources: four at levels 1 and 2, two at level 3, one
  // at level 4. Level 5 and kind 2 show the fallback, where the name is empty and there are two
  // blank sources, but a frame and a picture are still set.
  const Case cases[] = {
      {3, 1, "lvdaojunkuang.png", "expdan.png", "一级经验丹", {"主线副本关卡掉落", "精英副本关卡掉落", "奇遇抽卡掉落", "侠客升级页面购买"}},
      {3, 2, "landaojunkuang.png", "expdan.png", "二级经验丹", {"主线副本关卡掉落", "精英副本关卡掉落", "奇遇抽卡掉落", "侠客升级页面购买"}},
      {3, 3, "zidaojunkuang.png", "expdan.png", "三级经验丹", {"奇遇抽卡掉落", "侠客升级页面购买"}},
      {3, 4, "chengdaojunkuang.png", "expdan.png", "四级经验丹", {"侠客升级页面购买"}},
      {3, 5, "chengdaojunkuang.png", "expdan.png", "", {"", ""}},
      {4, 0, "chengdaojunkuang.png", "shenjiedan.png", "升阶丹",
       {"主线副本关卡掉落", "四神兽-朱雀掉落", "珍珑棋局宝箱掉落", "日常活动-VIP福利领取", "奇遇抽卡掉落", "奇遇江湖必备购买",
        "奇遇江湖积分兑换"}},
      {13, 0, "chengdaojunkuang.png", "wannengsuipian3.png", "万能碎片", {"奇遇江湖必备购买", "奇遇江湖积分兑换", "VIP每日福利领取"}},
      {2, 0, "chengdaojunkuang.png", "expdan.png", "", {"", ""}},
  };
  for (const Case& c : cases) {
    // Packs kind and level into one number for the failure message: kind 3 level 2 prints 32, kind
    // 13 level 0 prints 130.
    SCOPED_TRACE(c.kind * 10 + c.level);
    const ui::ItemSourceEntry e = ui::itemSourceEntry(c.kind, c.level, 0);
    EXPECT_EQ(e.frame, c.frame);
    EXPECT_EQ(e.picture, c.picture);
    EXPECT_EQ(e.name, c.name);
    EXPECT_FALSE(e.nameItemColour) << "drawn yellow";
    EXPECT_EQ(texts(e), c.sources);
  }
  // The blank sources of the fallback also lead nowhere, so a tap on them has no place to open.
  EXPECT_EQ(places(ui::itemSourceEntry(2, 0, 0)), (std::vector<SourcePlace>{SourcePlace::None, SourcePlace::None}));
}

// The number in the name is the level as given, while the stage range comes from a table that ends
// at level 20.
TEST_F(ItemSourcesTest, GemsAndScrollsNameTheirLevelsRange) {
  struct Case {
    int kind, level;
    const char* name;
    const char* range;
    const char* frame;
  };
  // Level 57 keeps 57 in its name but takes the range and frame of level 20. Level 0 goes the
  // other way: it borrows the range of level 1 yet has a frame of its own.
  const Case cases[] = {
      {5, 1, "1级攻击宝石", "主线副本1-15关掉落", "lvdaojunkuang.png"},
      {6, 3, "3级防御宝石", "主线副本31-50关掉落", "landaojunkuang.png"},
      {7, 20, "20级生命宝石", "主线副本701-750关掉落", "hongdaojunkuang.png"},
      {5, 57, "57级攻击宝石", "主线副本701-750关掉落", "hongdaojunkuang.png"},  // a stored level past the table
      {8, 1, "1级攻击卷轴", "精英副本1-4关掉落", "lvdaojunkuang.png"},
      {9, 11, "11级防御卷轴", "精英副本70-83关掉落", "chengdaojunkuang.png"},
      {10, 0, "0级生命卷轴", "精英副本1-4关掉落", "baidaojunkuang.png"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const ui::ItemSourceEntry e = ui::itemSourceEntry(c.kind, c.level, 0);
    EXPECT_EQ(e.name, c.name);
    EXPECT_EQ(e.frame, c.frame);
    EXPECT_TRUE(e.gradeGems);
    // Stops the test here on a wrong count, because the lines below index both elements.
    ASSERT_EQ(e.sources.size(), 2u);
    EXPECT_EQ(e.sources[0].text, c.range);
    // Kinds 5 to 7 are gems and point to the main line chests; 8 to 10 are scrolls and point to
    // the elite ones.
    EXPECT_EQ(e.sources[1].text, c.kind <= 7 ? "主线副本宝箱奖励" : "精英副本宝箱奖励");
    EXPECT_EQ(e.sources[0].place, e.sources[1].place) << "both lead to the same place";
  }
}

// For these three kinds the last argument of `itemSourceEntry` is the row index in the kind's own
// table, and the level scales the effect.
TEST_F(ItemSourcesTest, ArtifactsManualsAndFortunesReadTheirRows) {
  // Two stats are non-zero, Act 30 and Hit 2, so the description must list exactly two parts and
  // leave out the zero ones.
  load(g_shenqicsvhelper,
       "Index,Name,Color,Act,Def,Hp,ActBaiFen,DefBaiFen,HpBaiFen,ActLv,DefLv,Hit,HitDouble,CaiYun,Qiyuan,Jingyan\n"
       "1,青锋剑,4,30,0,0,0,0,0,0,0,2,0,0,0,0\n");
  // Row 2 doubles each stat: the sword at level 2 reads 30 * 2 = 60.0 and 2 * 2 = 4.0%.
  load(g_shenqilevelcsvhelper,
       "Index,Act,Def,Hp,ActBaiFen,DefBaiFen,HpBaiFen,ActLv,DefLv,Hit,HitDouble,CaiYun,Qiyuan,Jingyan\n"
       "1,1,1,1,1,1,1,1,1,1,1,1,1,1\n2,2,2,2,2,2,2,2,2,2,2,2,2,2\n");
  // Row 1 starts at 5, so star level 3 reads 5 + 2 = 7.0. Row 2 holds a broken text: its %d takes
  // the 5, while %s, %n and the later %.1f must come out as written.
  load(g_mijicsvhelper,
       "Index,Name,Color,ChuFaBu,SkillDes0\n1,基础拳谱,2,5,出手前有百分之%.1f的几率施展\n2,坏谱,9,5,百分之%s%n%d，%.1f\n");
  // The name contains a percent sign on purpose; it has to reach the entry unchanged, with the
  // level added after it.
  load(g_qiyuanbasecsvhelper, "Index,QiName,QiColor,QiXiaoGuo,QiXiaoGuBei\n1,路遇%侠客,3,1,1\n");
  load(g_qiyuanxiaoguocsvhelper, "Index,Act\n1,10\n2,20\n3,30\n");

  const ui::ItemSourceEntry sword = ui::itemSourceEntry(ResourceKind::Artifact, 2, 1);
  EXPECT_EQ(sword.icon, ui::ItemSourceEntry::Icon::Artifact);
  EXPECT_EQ(sword.name, "青锋剑");
  EXPECT_EQ(sword.nameItemColour, 4);
  EXPECT_EQ(sword.description, "攻击+60.0;  暴击率+4.0%;  ");
  EXPECT_EQ(texts(sword), std::vector<std::string>{"江湖地下城掉落"});

  const ui::ItemSourceEntry book = ui::itemSourceEntry(ResourceKind::Manual, 3, 1);
  EXPECT_EQ(book.description, "出手前有百分之7.0的几率施展") << "the chance grows a step a star level";
  EXPECT_EQ(book.nameItemColour, 2);
  // A damaged text is only filled once and never handed to printf.
  EXPECT_EQ(ui::itemSourceEntry(ResourceKind::Manual, 1, 2).description, "百分之%s%n5，%.1f");

  const ui::ItemSourceEntry fortune = ui::itemSourceEntry(ResourceKind::Fortune, 3, 1);
  EXPECT_EQ(fortune.name, "路遇%侠客  Lv.3");
  EXPECT_EQ(fortune.description, "攻击力+30");
  EXPECT_TRUE(fortune.frameHidden);
  EXPECT_EQ(texts(fortune), std::vector<std::string>{"一统江湖副本掉落"});

  // Rows that are not there: empty texts, and the name colour of colour 0.
  for (int kind : {ResourceKind::Artifact, ResourceKind::Manual, ResourceKind::Fortune}) {
    SCOPED_TRACE(kind);
    const ui::ItemSourceEntry e = ui::itemSourceEntry(kind, 1, 99);
    // The level suffix is added to a fortune even when its name is empty, which leaves the two
    // leading spaces.
    EXPECT_EQ(e.name, kind == ResourceKind::Fortune ? "  Lv.1" : "");
    EXPECT_EQ(e.description, "");
    EXPECT_EQ(e.nameItemColour, 0);
    // The source depends on the kind and not on the row, so it is still there for an id without
    // one.
    EXPECT_EQ(e.sources.size(), 1u);
  }
}

// A result of 0 means the chapter is not open yet. Otherwise the chapter is fixed by the item's
// level and does not follow the player further on.
TEST_F(ItemSourcesTest, AGemsOrScrollsSourceOpensItsChapterOnceThePlayerIsThere) {
  struct Case {
    bool gem;
    int level, progress, chapter;
  };
  // Gem level 3 starts at stage 31, so having passed 30 is enough and 29 is not; at 700 the
  // chapter is still 3. The rows fit 15 main line stages to a chapter (30 / 15 + 1 = 3) and 5
  // elite ones (226 / 5 + 1 = 46). Level 1 is the exception: it needs a progress of 1, not 0.
  const Case cases[] = {
      {true, 3, 29, 0},  {true, 3, 30, 3},  {true, 3, 700, 3}, {true, 1, 0, 0},  {true, 1, 1, 1},
      {true, 2, 14, 0},  {true, 2, 15, 2},  {false, 1, 0, 0},  {false, 1, 1, 1}, {false, 2, 3, 0},
      {false, 2, 4, 1},  {false, 3, 8, 2},  {false, 20, 226, 46}, {true, 20, 700, 47},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << (c.gem ? "gem " : "scroll ") << c.level << " at " << c.progress);
    // Gems and scrolls read different progress columns of the same player row. Each turn
    // overwrites the column it tests.
    player().set(c.gem ? "lastpastlevel" : "lastpassleveljingying", std::to_string(c.progress));
    EXPECT_EQ(c.gem ? ui::mainLineSourceChapter(c.level, playerId) : ui::eliteSourceChapter(c.level, playerId),
              c.chapter);
  }
  // A player row that cannot be read counts as no progress.
  EXPECT_EQ(ui::mainLineSourceChapter(1, playerId + 50), 0);
}

}  // namespace

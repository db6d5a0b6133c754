// What the bag lists, on a new player's database.
#include "src/collections/BeiBaoRules.h"

#include <gtest/gtest.h>

#include "CollectionTestSupport.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using namespace coltest;

// Checks the lists behind the bag's tabs: growth goods with their texts, and artifacts, manuals
// and fortunes gathered into groups. Rows are written straight into the database and read back
// through the rules, with no screen involved. The order of the results is part of what is checked,
// so the order of the inserts matters in the goods test.
class BeiBaoRulesTest : public support::GameTest {
 protected:
  // Inserts without looking for an existing row, so one kind can have several, such as the pills
  // of level 2 and level 5 below.
  void goods(int kind, int level, int count) {
    DataBaseHelper::insertData(GameSchema::kInventory, "playerid,itemid,level,count",
                               textf("%i,%i,%i,%i", playerId, kind, level, count));
  }
};

TEST_F(BeiBaoRulesTest, TheGoodsTabListsGrowthGoodsWithACountInInventoryOrder) {
  // Clears what the player starts with, so that the places noted below count from 0 and the list
  // holds nothing else.
  exec(textf("delete from TDddD where playerid=%i", playerId));
  goods(ResourceKind::Silver, 0, 5000);     // place 0: never listed
  goods(ResourceKind::ExpPill, 2, 7);       // place 1
  goods(ResourceKind::AttackGem, 3, 0);     // place 2: count 0
  goods(ResourceKind::LifeScroll, 4, 2);    // place 3
  goods(ResourceKind::FortunePoints, 0, 9); // place 4: only tab 4's header
  goods(ResourceKind::UniversalFragment, 0, 1);
  goods(ResourceKind::ExpPill, 5, 3);       // a pill of no known level
  const std::vector<BagGoodsRow> rows = getBagGoods(playerId);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(rows[0].name, "二级经验丹");
  EXPECT_EQ(rows[0].effect, "经验丹，用于侠客升级，每颗经验丹增加5000经验");
  EXPECT_EQ(rows[0].delay, 1);
  EXPECT_EQ(rows[1].name, "4级生命卷轴");
  // The delay follows the place in the inventory, not in the list: the scroll is the second row
  // listed but stands at place 3.
  EXPECT_EQ(rows[1].delay, 3);
  EXPECT_EQ(rows[2].name, "万能碎片");
  // A pill level without a text does not drop the row. It is listed with its count and an empty
  // name and effect.
  EXPECT_EQ(rows[3].count, 3);
  EXPECT_EQ(rows[3].name, "");
  EXPECT_EQ(rows[3].effect, "");
}

TEST(BeiBaoGoodsText, EachPillLevelHasItsNameAndExperience) {
  struct Case {
    int level;
    const char* name;
    const char* effect;
  } cases[] = {
      {1, "一级经验丹", "经验丹，用于侠客升级，每颗经验丹增加3000经验"},
      {2, "二级经验丹", "经验丹，用于侠客升级，每颗经验丹增加5000经验"},
      {3, "三级经验丹", "经验丹，用于侠客升级，每颗经验丹增加10000经验"},
      {4, "四级经验丹", "经验丹，用于侠客升级，每颗经验丹增加30000经验"},
      {0, "", ""},
      {5, "", ""},
  };
  for (const Case& c : cases) {
    // Filled beforehand to show that both strings are overwritten, also for levels 0 and 5, where
    // they must end up empty.
    std::string name = "stale", effect = "stale";
    bagGoodsText(ResourceKind::ExpPill, c.level, name, effect);
    EXPECT_EQ(name, c.name) << c.level;
    EXPECT_EQ(effect, c.effect) << c.level;
  }
}

TEST_F(BeiBaoRulesTest, ItemsGroupByIdAndStarsWornOnesIncluded) {
  const int worn = item(playerId, 21, 13, 4, 10);
  wear(playerId, 1, "shenqiid", worn);
  item(playerId, 21, 13, 4, 10);
  item(playerId, 21, 13, 9, 10);
  item(playerId, 21, 1, 20, 10);
  item(playerId, 22, 1, 1, 10);
  const std::vector<BagGroup> g = getBagItems(21, playerId);
  // Four artifacts make three groups: the two of id 13 at level 4, one of them worn, share a
  // group, and the one at level 9 has its own. Within an id the higher level comes first. The
  // manual is left to the query for type 22.
  ASSERT_EQ(g.size(), 3u);
  EXPECT_EQ(g[0].id, 13);
  EXPECT_EQ(g[0].level, 9);
  EXPECT_EQ(g[1].level, 4);
  EXPECT_EQ(g[1].count, 2);
  EXPECT_EQ(g[1].name, "鱼肠剑");
  EXPECT_EQ(g[1].nameColour, 3);
  EXPECT_EQ(g[2].id, 1);  // green after purple, whatever its stars
  EXPECT_EQ(getBagItems(22, playerId).size(), 1u);
}

TEST_F(BeiBaoRulesTest, FortunesGroupTheSameWay) {
  fortune(GameSchema::kQiYuan, playerId, 25, 2, 10, 5);
  fortune(GameSchema::kQiYuan, playerId, 25, 2, 10, 5);
  fortune(GameSchema::kQiYuan, playerId, 3, 7, 10, 1);
  const std::vector<BagGroup> g = getBagFortunes(playerId);
  ASSERT_EQ(g.size(), 2u);
  // The two equal rows of kind 25 become one group. It stands before kind 3 although that one has
  // the higher level, 7 against 2.
  EXPECT_EQ(g[0].count, 2);
  EXPECT_EQ(g[0].name, "天书启示  Lv.2");
  EXPECT_EQ(g[1].name, "旧衣护体  Lv.7");
}

}  // namespace

#include "RulesTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"

namespace {

using rulestest::RulesTest;

class GrantsTest : public RulesTest {
 protected:
  void SetUp() override {
    RulesTest::SetUp();
    addPlayer(1);
    addDailyRows(1);
    observe("MSGNOTUPDATETOPINFO");
  }
  long long stock(int item, int level) {
    return cell("TDddD", "count", "playerid=1 and itemid=" + std::to_string(item) + " and level=" + std::to_string(level));
  }
  int stockRows() { return rowCount("TDddD", "playerid=1"); }
};

TEST_F(GrantsTest, StockRowsBoundsAndTopBarNotice) {
  struct Step {
    int kind, level, count;
    long long expected;
  };
  // Each row of a block runs on the stock left by the row before it.
  const Step steps[] = {
      {1, 0, 99990, 99990},   // first yuanbao grant inserts the row
      {1, 0, 20, 100000},     // an existing stock stops at the cap
      {2, 0, 30, 30},
      {2, 0, -50, 0},         // a spend past the stock leaves 0
      {17, 0, 150000, 150000},  // no cap but on yuanbao
      {5, 3, 5, 5},
      {99, 0, 7, 7},           // kinds without a rule are counted goods
  };
  for (const auto& s : steps) {
    GameDataHelper::playerGetResource(s.kind, s.level, s.count, 1);
    EXPECT_EQ(stock(s.kind, s.level), s.expected) << "kind " << s.kind << " count " << s.count;
  }
  // Yuanbao and silver changes tell the resource bars; others do not.
  EXPECT_EQ(posted("MSGNOTUPDATETOPINFO").size(), 4u);
  EXPECT_EQ(posted("MSGNOTUPDATETOPINFO").front(), "<null>");
}

TEST_F(GrantsTest, FirstRowObeysTheBoundsOfAnUpdate) {
  GameDataHelper::playerGetResource(2, 0, -40, 1);   // a first spend stores no debt
  EXPECT_EQ(stock(2, 0), 0);
  GameDataHelper::playerGetResource(1, 0, 250000, 1);  // a first yuanbao grant is capped too
  EXPECT_EQ(stock(1, 0), 100000);
}

TEST_F(GrantsTest, NothingGrantedLeavesNoRow) {
  GameDataHelper::playerGetResource(2, 0, 0, 1);  // a grant of 0
  GameDataHelper::playerGetResource(5, 0, 5, 1);  // a gem without a level
  EXPECT_EQ(stockRows(), 0);
  EXPECT_TRUE(posted("MSGNOTUPDATETOPINFO").empty());
}

TEST_F(GrantsTest, LargeStocksNeverWrap) {
  addStock(1, 2, 0, 2147483000LL);
  GameDataHelper::playerGetResource(2, 0, 2000000, 1);
  EXPECT_EQ(stock(2, 0), 2147483647LL);  // held at the end of the range, not wrapped negative
  GameDataHelper::playerGetResource(2, 0, -147483647, 1);
  EXPECT_EQ(stock(2, 0), 2000000000LL);
}

TEST_F(GrantsTest, VipExperienceRaisesTheLevelAndResetsAllowances) {
  exec("update TEeeE set todaycount=3 where playerid=1 and type=2");
  GameDataHelper::playerGetResource(12, 0, 600, 1);  // 100 and 500 passed, 2000 not
  EXPECT_EQ(stock(11, 0), 2);
  // VIP 2 reads VIPConfig row 3: "Tili" 4; today's uses stay.
  EXPECT_EQ(cell("TEeeE", "totalcount", "playerid=1 and type=2"), 4);
  EXPECT_EQ(cell("TEeeE", "todaycount", "playerid=1 and type=2"), 3);

  GameDataHelper::playerGetResource(12, 0, 1400, 1);  // total exactly 2000
  EXPECT_EQ(stock(11, 0), 3);

  GameDataHelper::playerGetResource(12, 0, 1000000, 1);
  EXPECT_EQ(stock(11, 0), 10);
  exec("update TEeeE set totalcount=0 where playerid=1 and type=2");
  GameDataHelper::playerGetResource(12, 0, 5, 1);  // at VIP 10 the allowances are set again
  EXPECT_EQ(stock(11, 0), 10);
  EXPECT_EQ(cell("TEeeE", "totalcount", "playerid=1 and type=2"), 12);
}

TEST_F(GrantsTest, StaminaFloorsAtZeroWithoutCap) {
  // Regrown up to now: a change of stamina starts from what regrowth made of it.
  exec("update TAaaA set tili=6,lastaddtilitime=" + DataBaseHelper::quoted(TimeHelper::getnowtimeToStringEX()) + " where id=1");
  GameDataHelper::playerGetTiLi(-10, 1);
  EXPECT_EQ(cell("TAaaA", "tili", "id=1"), 0);
  exec("update TAaaA set tili=250 where id=1");
  GameDataHelper::playerGetTiLi(300, 1);
  EXPECT_EQ(cell("TAaaA", "tili", "id=1"), 550);
  EXPECT_EQ(posted("MSGNOTUPDATETOPINFO").size(), 2u);
}

TEST_F(GrantsTest, ArtifactsManualsAndFortunesAreNewRows) {
  GameDataHelper::playerGetShenQiMiji(1, 22, 3, 1, 1);  // three manuals at level 1: "ZhangExp" 25
  EXPECT_EQ(rowCount("TShenQiMiJi", "playerid=1 and type=22 and itemid=1 and level=1 and sumexp=25 and color=2 "
                                    "and cardid=0 and hasexp=0"), 3);
  GameDataHelper::playerGetShenQiMiji(1, 21, 1, 4, 1);  // artifact at level 4: 1000 x 1.5
  EXPECT_EQ(cell("TShenQiMiJi", "sumexp", "type=21"), 1500);
  EXPECT_EQ(cell("TShenQiMiJi", "color", "type=21"), 3);
  GameDataHelper::playerGetShenQiMiji(9, 21, 1, 1, 1);  // an id without a row: worth 0, colour 0
  EXPECT_EQ(cell("TShenQiMiJi", "sumexp", "itemid=9"), 0);
  GameDataHelper::playerGetShenQiMiji(1, 21, 0, 1, 1);
  EXPECT_EQ(rowCount("TShenQiMiJi", "1=1"), 5);

  GameDataHelper::playerGetQiYuan(1, 2, 2, 1);  // "QiColor" 3 -> column Color3 of row 2
  EXPECT_EQ(rowCount("TQiYuan", "playerid=1 and qiyuanid=1 and level=2 and sumexp=31 and color=3 and qiyuanpos=0"), 2);
}

TEST_F(GrantsTest, HeroCardsAndDuplicates) {
  addCard(1, 1);
  EXPECT_FALSE(GameDataHelper::playerGetCard(1, 2, 1));  // now owned at star 2
  EXPECT_EQ(cell("TBbbB", "osts", "cardid=1"), 1);
  EXPECT_EQ(cell("TBbbB", "starlevel", "cardid=1"), 2);
  EXPECT_EQ(cell("TBbbB", "zhanli", "cardid=1"), GameDataHelper::getCardZhanLi(1, 1));
  EXPECT_NE(cell("TBbbB", "zhanli", "cardid=1"), 0);

  EXPECT_TRUE(GameDataHelper::playerGetCard(1, 1, 1));  // a duplicate: grade 3, row 1 -> 20 fragments
  EXPECT_EQ(cell("TBbbB", "suipian", "cardid=1"), 20);
  EXPECT_EQ(cell("TBbbB", "starlevel", "cardid=1"), 2);

  EXPECT_FALSE(GameDataHelper::playerGetCard(42, 1, 1));  // no hero row: nothing changes
  EXPECT_EQ(rowCount("TBbbB", "cardid=42"), 0);
}

TEST_F(GrantsTest, FragmentGrantsWithinTenThousand) {
  addCard(1, 2);
  const std::pair<int, long long> steps[] = {{10000, 10000}, {10001, 10000}, {-10001, 10000}, {-10000, 0},
                                             {-5, -5}};
  for (auto [count, expected] : steps) {
    GameDataHelper::playerGetCardSuiPian(2, count, 1);
    EXPECT_EQ(cell("TBbbB", "suipian", "cardid=2"), expected) << count;
  }
}

}  // namespace

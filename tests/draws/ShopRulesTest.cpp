// The essentials shop's purchases within the day's allowances, and the
// points shop's exchanges, on a new player's database.
#include "src/draws/ShopRules.h"

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// Each table test runs its cases one after another against one player's database, so what one case
// buys is still held in the next. The cases therefore set the balances they need and judge the
// other goods by the change from a value read just before the call.
class ShopRulesTest : public support::GameTest {
 protected:
  int yuanbao() { return held().stock(ResourceKind::Yuanbao); }
  int points() { return held().stock(ResourceKind::Points); }
  // The grant adds, so the difference is what brings the stock to exactly n, and it may be
  // negative: going from the 450 one case leaves to the 100 the next needs grants -350.
  void setYuanbao(int n) { player().grant(ResourceKind::Yuanbao, n - yuanbao()); }
  void setPoints(int n) { player().grant(ResourceKind::Points, n - points()); }
  // Read from the player's own database row, not through held() as the two balances are.
  int stamina() { return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"); }
};

TEST_F(ShopRulesTest, TheStaminaPriceRisesTwiceAndThenStays) {
  // Indexed by the stamina purchases already made: the first costs 100, the second 200, and from
  // the third on it is 300.
  const int want[] = {100, 200, 300, 300, 300};
  for (int bought = 0; bought < 5; ++bought) EXPECT_EQ(staminaPrice(bought), want[bought]) << bought;
}

TEST_F(ShopRulesTest, TheRowsShowWhatIsLeftAndAnAllowanceOfMinusOneHasNoLimit) {
  // The type keys the counter and the row is the place in the shop, counted from 1: type 3 belongs
  // to row 1 and type 2 to row 2. An allowance of 0 is a real limit, sold out with nothing used,
  // while -1 leaves 9 purchases uncounted and the row open.
  struct Case {
    int type, used, allowance;
    int row;
    bool counted, soldOut;
    int price;
  } cases[] = {
      {3, 0, 2, 1, true, false, 50},   {3, 2, 2, 1, true, true, 50},    {3, 0, 0, 1, true, true, 50},
      {3, 9, -1, 1, false, false, 50}, {2, 0, 3, 2, true, false, 100},  {2, 1, 3, 2, true, false, 200},
      {2, 3, 3, 2, true, true, 300},   {2, 1, -1, 2, false, false, 200},  {2, 7, -1, 2, false, false, 300},
      {3, 0, -1, 1, false, false, 50},
  };
  for (const Case& c : cases) {
    drawtest::setCounter(playerId, c.type, c.used, c.allowance);
    // Rows are numbered from 1 in the table, and the returned list from 0.
    const EssentialsRow r = getEssentialsRows(playerId)[static_cast<size_t>(c.row - 1)];
    const std::string what = std::to_string(c.used) + "/" + std::to_string(c.allowance);
    EXPECT_EQ(r.counted, c.counted) << what;
    EXPECT_EQ(r.soldOut(), c.soldOut) << what;
    // An unlimited row's stamina price still follows today's purchases.
    EXPECT_EQ(r.price, c.price) << what;
  }
  // The third row has no daily counter, so it is never sold out and its price stays 100.
  const EssentialsRow pills = getEssentialsRows(playerId)[2];
  EXPECT_FALSE(pills.counted);
  EXPECT_FALSE(pills.soldOut());
  EXPECT_EQ(pills.price, 100);
  EXPECT_EQ(pills.title, "升阶丹x40");

  // A missing counter row reads as nothing left of nothing.
  DataBaseHelper::executeStatement("delete from TEeeE where type=3");
  // The last case left this counter at 0 of -1, which is not sold out, so the change seen here
  // comes from the deleted row alone.
  EXPECT_TRUE(getEssentialsRows(playerId)[0].soldOut());
}

TEST_F(ShopRulesTest, APurchaseNeedsThePriceAndWhatIsLeftOfToday) {
  // Most outcomes are tried at the edge: 50 yuanbao buys row 1 and 49 does not. Row 2 is priced by
  // what was used before the purchase, so with 5 of 10 used it costs 300, leaving 700 of 1000 and
  // a count of 6.
  struct Case {
    int row, yuanbao, used, allowance;
    ShopPurchase want;
    int yuanbaoAfter, usedAfter;
  } cases[] = {
      {1, 50, 0, 2, ShopPurchase::Bought, 0, 1},
      {1, 49, 0, 2, ShopPurchase::NotEnoughYuanbao, 49, 0},
      {1, 500, 2, 2, ShopPurchase::SoldOut, 500, 2},
      {1, 500, 7, -1, ShopPurchase::Bought, 450, 8},
      {2, 100, 0, 3, ShopPurchase::Bought, 0, 1},
      {2, 200, 1, 3, ShopPurchase::Bought, 0, 2},
      {2, 199, 1, 3, ShopPurchase::NotEnoughYuanbao, 199, 1},
      {2, 300, 2, 3, ShopPurchase::Bought, 0, 3},
      {2, 1000, 5, 10, ShopPurchase::Bought, 700, 6},
      {2, 1000, 0, 0, ShopPurchase::SoldOut, 1000, 0},
      {3, 100, 0, 0, ShopPurchase::Bought, 0, 0},
      {3, 99, 0, 0, ShopPurchase::NotEnoughYuanbao, 99, 0},
  };
  for (const Case& c : cases) {
    const int type = c.row == 1 ? 3 : 2;
    // Row 3 has no counter to set, so its used and allowance figures in the table are only
    // fillers.
    if (c.row != 3) drawtest::setCounter(playerId, type, c.used, c.allowance);
    setYuanbao(c.yuanbao);
    const int silver = held().stock(ResourceKind::Silver);
    const int pills = held().stock(ResourceKind::GradePill);
    const int tili = stamina();
    const int quest = drawtest::task(playerId, 5);
    const EssentialsPurchase p = buyEssential(c.row, playerId);
    const std::string what = "row " + std::to_string(c.row) + " with " + std::to_string(c.yuanbao);
    EXPECT_EQ(p.outcome, c.want) << what;
    EXPECT_EQ(yuanbao(), c.yuanbaoAfter) << what;
    if (c.row != 3) {
      // A purchase is counted even where the allowance is -1: the 7 used become 8. A refused one
      // leaves the count alone.
      EXPECT_EQ(drawtest::counter(playerId, type), c.usedAfter) << what;
    }
    const bool bought = c.want == ShopPurchase::Bought;
    // These checks run for refused purchases and for the other rows too, so each row must give its
    // own goods and nothing else. Only the stamina row moves task 5.
    EXPECT_EQ(held().stock(ResourceKind::Silver) - silver, bought && c.row == 1 ? 100000 : 0) << what;
    EXPECT_EQ(stamina() - tili, bought && c.row == 2 ? 240 : 0) << what;
    EXPECT_EQ(drawtest::task(playerId, 5) - quest, bought && c.row == 2 ? 1 : 0) << what;
    EXPECT_EQ(held().stock(ResourceKind::GradePill) - pills, bought && c.row == 3 ? 40 : 0) << what;
    if (bought) {
      const int kinds[] = {ResourceKind::Silver, ResourceKind::Stamina, ResourceKind::GradePill};
      EXPECT_EQ(p.reward.itemId, kinds[c.row - 1]) << what;
    }
  }
}

TEST_F(ShopRulesTest, ThePointsRowsCostTheirPricesAndNameTheHeroOfTheCardTable) {
  const PointsShop shop = getPointsShop(playerId);
  EXPECT_EQ(shop.balance, 0);
  ASSERT_EQ(shop.rows.size(), 8u);
  const int costs[] = {500, 1000, 1000, 1500, 1000, 1500, 1500, 1500};
  const int cards[] = {0, 0, 0, 0, 9, 7, 61, 59};
  for (int i = 0; i < 8; ++i) {
    EXPECT_EQ(shop.rows[i].cost, costs[i]) << i;
    EXPECT_EQ(shop.rows[i].priceLabel, std::to_string(costs[i]) + "积分") << i;
    EXPECT_EQ(shop.rows[i].cardId, cards[i]) << i;
    // A card id of 0 marks a row that sells plain goods, so the hero checks below cover rows 5 to
    // 8 only.
    if (!cards[i]) continue;
    const std::string name = g_cardfactorcsvhelper->getDataByIDandTitle(cards[i], "CardName");
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(shop.rows[i].title, name + "碎片x15");
    EXPECT_EQ(shop.rows[i].reward.itemId, ResourceKind::HeroFragments);
    // For hero fragments the reward's level holds the card id, not a level.
    EXPECT_EQ(shop.rows[i].reward.level, cards[i]);
    EXPECT_EQ(shop.rows[i].reward.count, 15);
    EXPECT_NE(shop.rows[i].description.find(name), std::string::npos) << shop.rows[i].description;
  }
  // The wording before the name differs between heroes, so one row of each wording is checked.
  EXPECT_EQ(shop.rows[4].description,
            "收集碎片，可招募／升星幸运Buff侠客" + g_cardfactorcsvhelper->getDataByIDandTitle(9, "CardName"));
  EXPECT_EQ(shop.rows[7].description,
            "收集碎片，可招募强力侠客" + g_cardfactorcsvhelper->getDataByIDandTitle(59, "CardName"));
  EXPECT_EQ(shop.rows[3].title, "VIP经验x10");
}

TEST_F(ShopRulesTest, TheYuanbaoRowNearTheCapReportsWhatTheStockTook) {
  struct Case {
    // Row 3 gives 100 yuanbao and the stock stops at 100000: from 99950 only 50 fit, from 100000
    // none, and from 99900 all 100, which reaches the cap without counting as capped.
    int before, received;
  } cases[] = {{99950, 50}, {100000, 0}, {99900, 100}};
  for (const Case& c : cases) {
    setYuanbao(c.before);
    setPoints(1000);
    const PointsExchangeResult r = exchangePoints(3, playerId);
    ASSERT_EQ(r.outcome, PointsExchange::Exchanged) << c.before;
    EXPECT_EQ(r.reward.itemId, ResourceKind::Yuanbao);
    EXPECT_EQ(r.reward.count, c.received) << c.before;
    EXPECT_EQ(r.capped, c.received < 100) << c.before;
    EXPECT_EQ(yuanbao(), c.before + c.received);
    EXPECT_EQ(points(), 0) << "the points are spent whatever the cap kept";
  }
}

TEST_F(ShopRulesTest, AnExchangeNeedsThePointsAndHasNoDailyLimit) {
  // Row 3 is exchanged twice in a row, 2000 to 1000 and then 1000 to 0, with no limit in the way.
  // Row 0 does not exist and is refused as NotEnoughPoints even with 9999 points, which stay
  // untouched.
  struct Case {
    int row, balance;
    PointsExchange want;
    int balanceAfter;
  } cases[] = {
      {1, 500, PointsExchange::Exchanged, 0},     {1, 499, PointsExchange::NotEnoughPoints, 499},
      {2, 1000, PointsExchange::Exchanged, 0},    {3, 2000, PointsExchange::Exchanged, 1000},
      {3, 1000, PointsExchange::Exchanged, 0},    {4, 1500, PointsExchange::Exchanged, 0},
      {5, 999, PointsExchange::NotEnoughPoints, 999}, {5, 1000, PointsExchange::Exchanged, 0},
      {8, 1500, PointsExchange::Exchanged, 0},    {0, 9999, PointsExchange::NotEnoughPoints, 9999},
  };
  for (const Case& c : cases) {
    setPoints(c.balance);
    const int silver = held().stock(ResourceKind::Silver);
    const int yb = yuanbao();
    const int vipExp = held().stock(ResourceKind::VipExp);
    const int tili = stamina();
    const int fragments9 = drawtest::cardColumn(playerId, 9, "suipian");
    const int fragments59 = drawtest::cardColumn(playerId, 59, "suipian");
    const int quest = drawtest::task(playerId, 9);
    const PointsExchangeResult r = exchangePoints(c.row, playerId);
    const std::string what = "row " + std::to_string(c.row) + " with " + std::to_string(c.balance);
    EXPECT_EQ(r.outcome, c.want) << what;
    EXPECT_EQ(points(), c.balanceAfter) << what;
    const bool done = c.want == PointsExchange::Exchanged;
    // Any completed exchange moves task 9 by one, whichever row it was.
    EXPECT_EQ(drawtest::task(playerId, 9) - quest, done ? 1 : 0) << what;
    EXPECT_EQ(held().stock(ResourceKind::Silver) - silver, done && c.row == 1 ? 100000 : 0) << what;
    EXPECT_EQ(stamina() - tili, done && c.row == 2 ? 240 : 0) << what;
    EXPECT_EQ(yuanbao() - yb, done && c.row == 3 ? 100 : 0) << what;
    EXPECT_EQ(held().stock(ResourceKind::VipExp) - vipExp, done && c.row == 4 ? 10 : 0) << what;
    // Fragments are kept per card, so rows 5 and 8 are told apart by reading cards 9 and 59
    // separately.
    EXPECT_EQ(drawtest::cardColumn(playerId, 9, "suipian") - fragments9, done && c.row == 5 ? 15 : 0) << what;
    EXPECT_EQ(drawtest::cardColumn(playerId, 59, "suipian") - fragments59, done && c.row == 8 ? 15 : 0) << what;
  }
}

}  // namespace

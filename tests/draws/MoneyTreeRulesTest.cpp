// The money tree's waterings and shakes on a new player's database, with
// scripted rolls.
#include "src/draws/MoneyTreeRules.h"

#include <gtest/gtest.h>

#include "DrawTestSupport.h"
#include "src/core/CSVHelper.h"
#include "src/core/GameKinds.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using drawtest::ScriptedRolls;

// These tests set a player's balance, waterings and shake counts directly, run one watering or
// shake, and read back both the returned result and the stored rows. Waterings raise the yield
// range, and a shake turns them into yuanbao and sets them back to zero. Many cases share one
// database within a test, so each puts back the values that the one before it changed.
class MoneyTreeRulesTest : public support::GameTest {
 protected:
  int yuanbao() { return held().stock(ResourceKind::Yuanbao); }
  // The grant is a change and not a new total, so a balance above n is brought down by a negative
  // amount.
  void setYuanbao(int n) { player().grant(ResourceKind::Yuanbao, n - yuanbao()); }
};

// The figures fit 400 / shake in whole numbers plus the extra roll of 10 to 20. Shake 5 gives 80 +
// 10 = 90, and from 401 on only the extra is left. Up to shake 4 the chance is above 100, so no
// roll can miss.
TEST_F(MoneyTreeRulesTest, TheUpperBandGrowsRarerWithEveryShakeOfALife) {
  struct Case {
    int shake, low, high;
  } cases[] = {{1, 410, 420}, {4, 110, 120}, {5, 90, 100}, {10, 50, 60}, {20, 30, 40}, {50, 18, 28}, {401, 10, 20}};
  for (const Case& c : cases) {
    EXPECT_EQ(upperBandChance(c.shake, 10), c.low) << c.shake;
    EXPECT_EQ(upperBandChance(c.shake, 20), c.high) << c.shake;
  }
}

// One and Ten are all or nothing, while Max takes what the balance and the distance to 500 allow:
// 250 yuanbao buys 2, and from 498 only 2 more are bought. Standing at 500 already counts as
// watered at no cost.
TEST_F(MoneyTreeRulesTest, WateringsSpendAHundredEachAndTheMaxButtonStopsAtFiveHundred) {
  struct Case {
    Watering how;
    int yuanbao, before;
    WaterOutcome want;
    int spent, after;
  } cases[] = {
      {Watering::One, 100, 0, WaterOutcome::Watered, 100, 1},
      {Watering::One, 99, 0, WaterOutcome::NotEnoughYuanbao, 0, 0},
      {Watering::One, 100, 600, WaterOutcome::Watered, 100, 601},  // no limit but the max button's
      {Watering::Ten, 1000, 3, WaterOutcome::Watered, 1000, 13},
      {Watering::Ten, 999, 3, WaterOutcome::NotEnoughYuanbao, 0, 3},
      {Watering::Max, 250, 0, WaterOutcome::Watered, 200, 2},
      {Watering::Max, 99, 0, WaterOutcome::NotEnoughYuanbao, 0, 0},
      {Watering::Max, 10000, 498, WaterOutcome::Watered, 200, 500},
      {Watering::Max, 100000, 0, WaterOutcome::Watered, 50000, 500},
      {Watering::Max, 100, 520, WaterOutcome::Watered, -2000, 500},  // gives back what lies above 500
      {Watering::Max, 100, 500, WaterOutcome::Watered, 0, 500},
  };
  for (const Case& c : cases) {
    setYuanbao(c.yuanbao);
    player().set("jiaoshuitimes", std::to_string(c.before));
    const WaterResult r = waterMoneyTree(c.how, playerId);
    const std::string what = std::to_string(static_cast<int>(c.how)) + " with " + std::to_string(c.yuanbao) +
                             " at " + std::to_string(c.before);
    EXPECT_EQ(r.outcome, c.want) << what;
    EXPECT_EQ(r.spent, c.spent) << what;
    // Spent can be negative: from 520 waterings it is -2000, and the balance rises from 100 to
    // 2100.
    EXPECT_EQ(yuanbao(), c.yuanbao - c.spent) << what;
    EXPECT_EQ(held().column("jiaoshuitimes"), c.after) << what;
    EXPECT_EQ(getMoneyTree(playerId).waterings, c.after) << what;
  }
}

// The upper band is 100 to 200 per watering and the lower one 50 to 100. The chance is taken for
// the shake being made, one more than those already made: with 9 behind it, 400 / 10 + 20 = 60, so
// a roll of 60 still pays high and 61 does not.
TEST_F(MoneyTreeRulesTest, AShakePaysFromTheBandItsRollChoosesAndStartsTheWateringsAgain) {
  struct Case {
    int lifeShakes, waterings;
    int extra, roll;  // random(10, 20) and random(1, 100)
    bool upper;
    int low, high;
  } cases[] = {
      {0, 3, 10, 100, true, 300, 600},  // the first four of a life always pay high
      {3, 3, 10, 100, true, 300, 600},
      {4, 3, 10, 90, true, 300, 600},
      {4, 3, 10, 91, false, 150, 300},
      {9, 1, 20, 60, true, 100, 200},
      {9, 1, 20, 61, false, 50, 100},
      {500, 500, 10, 11, false, 25000, 50000},
  };
  for (const Case& c : cases) {
    setYuanbao(0);
    player().set("yaoqiantimes", std::to_string(c.lifeShakes)).set("jiaoshuitimes", std::to_string(c.waterings));
    drawtest::setCounter(playerId, 30, 1, 3);
    // The yield answers with the top of its range.
    ScriptedRolls rolls({c.extra, c.roll, 1 << 30});
    const ShakeResult r = shakeMoneyTree(playerId);
    const std::string what = std::to_string(c.lifeShakes) + " shakes, roll " + std::to_string(c.roll);
    ASSERT_EQ(r.outcome, ShakeOutcome::Shaken) << what;
    // Three rolls in a fixed order: the extra, the band, then the yield. The size is asserted
    // first because the lines below index into the list.
    ASSERT_EQ(rolls.asked.size(), 3u);
    EXPECT_EQ(rolls.asked[0], std::make_pair(10, 20));
    EXPECT_EQ(rolls.asked[1], std::make_pair(1, 100));
    // The range asked for shows which band was chosen, independently of the scripted answer.
    EXPECT_EQ(rolls.asked[2], std::make_pair(c.low, c.high)) << what;
    EXPECT_EQ(r.upperBand, c.upper) << what;
    EXPECT_EQ(r.yield, c.high);
    EXPECT_EQ(yuanbao(), c.high);
    EXPECT_EQ(held().column("yaoqiantimes"), c.lifeShakes + 1);
    EXPECT_EQ(held().column("jiaoshuitimes"), 0);
    EXPECT_EQ(drawtest::counter(playerId, 30), 2);
  }
}

// The stock holds at most 100000. With 90000 in it, a yield of 100000 adds 10000; the yield is
// still reported in full and only the received amount is cut. A roll of 1 lies within any chance,
// so the upper band is certain.
TEST_F(MoneyTreeRulesTest, AShakeNearTheCapReportsWhatTheStockTook) {
  struct Case {
    int waterings, before, yield, received;  // the yield is the top of the upper band
  } cases[] = {{500, 90000, 100000, 10000}, {1, 99999, 200, 1}, {1, 100000, 200, 0}, {3, 0, 600, 600}};
  for (const Case& c : cases) {
    setYuanbao(c.before);
    player().set("jiaoshuitimes", std::to_string(c.waterings));
    drawtest::setCounter(playerId, 30, 0, 3);
    ScriptedRolls rolls({10, 1, c.yield});
    const ShakeResult r = shakeMoneyTree(playerId);
    const std::string what = std::to_string(c.before) + " + " + std::to_string(c.yield);
    ASSERT_EQ(r.outcome, ShakeOutcome::Shaken) << what;
    EXPECT_EQ(r.yield, c.yield) << what;
    EXPECT_EQ(r.received, c.received) << what;
    EXPECT_EQ(r.capped(), c.received < c.yield) << what;
    EXPECT_EQ(yuanbao(), c.before + c.received) << what;
  }
}

// The trigger refuses the update of the life count. Balance, waterings and daily counter must then
// all stand as before, and the 800 that was rolled is not reported.
TEST_F(MoneyTreeRulesTest, AShakeThatCannotBeStoredReportsNoYieldAndKeepsTheWaterings) {
  player().set("jiaoshuitimes", "4");
  drawtest::setCounter(playerId, 30, 0, 3);
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger noshake before update of yaoqiantimes on TAaaA begin select raise(abort, 'full'); end"));
  ScriptedRolls rolls({10, 1, 800});
  const ShakeResult r = shakeMoneyTree(playerId);
  EXPECT_EQ(r.outcome, ShakeOutcome::NotSaved);
  EXPECT_EQ(r.yield, 0);
  EXPECT_EQ(yuanbao(), 0);
  EXPECT_EQ(held().column("jiaoshuitimes"), 4);
  EXPECT_EQ(drawtest::counter(playerId, 30), 0);
}

// A refused shake leaves the 4 waterings in place for the next case. The successful one has to
// come last, since it uses them up. Used equal to or above the allowance means none left, a
// negative allowance included.
TEST_F(MoneyTreeRulesTest, AShakeNeedsAWateringAndAShakeLeftToday) {
  ScriptedRolls rolls({15});
  const MoneyTreeFigures fresh = getMoneyTree(playerId);
  // The range grows from the waterings, so without any both ends are 0.
  EXPECT_EQ(fresh.yieldLow(), 0);
  EXPECT_EQ(fresh.yieldHigh(), 0);
  EXPECT_EQ(shakeMoneyTree(playerId).outcome, ShakeOutcome::NotWatered);

  player().set("jiaoshuitimes", "4");
  struct Case {
    int used, allowance;
    ShakeOutcome want;
  } cases[] = {{3, 3, ShakeOutcome::NoShakesLeft}, {0, 0, ShakeOutcome::NoShakesLeft},
               {0, -1, ShakeOutcome::NoShakesLeft}, {2, 3, ShakeOutcome::Shaken}};
  for (const Case& c : cases) {
    drawtest::setCounter(playerId, 30, c.used, c.allowance);
    EXPECT_EQ(shakeMoneyTree(playerId).outcome, c.want) << c.used << "/" << c.allowance;
  }
  EXPECT_EQ(held().column("jiaoshuitimes"), 0) << "only the last case shook";
  EXPECT_EQ(held().column("yaoqiantimes"), 1);
}

// The allowance comes from row 1 of the VIP table, with no counter set by the test.
TEST_F(MoneyTreeRulesTest, ANewDayGivesTheVipAllowanceOfShakes) {
  const MoneyTreeFigures f = getMoneyTree(playerId);
  EXPECT_EQ(f.shakesUsed, 0);
  EXPECT_EQ(f.shakesAllowed, g_vipcsvhelper->getIntDataByIDandTitle(1, "YaoQianShu"));
  // Rules out an agreement of two zeros, which a missing table cell could produce.
  EXPECT_GT(f.shakesLeft(), 0);
}

}  // namespace

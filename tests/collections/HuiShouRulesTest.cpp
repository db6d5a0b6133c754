// One-click recycling on a new player's database: what each colour is worth,
// what is deleted and what is paid.
#include "src/collections/HuiShouRules.h"

#include <gtest/gtest.h>

#include <climits>

#include "CollectionTestSupport.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;
using namespace coltest;

// Checks how recycling values items, what the preview shows and what the real run deletes and
// pays. The preview and the run take the same type, ticked colours and player, so a case can
// compare what is promised with what happens. Worn items, unticked colours and the other item type
// must survive a run. Items are inserted with a chosen experience and colour so that the silver
// can be worked out by hand.
class HuiShouRulesTest : public support::GameTest {
 protected:
  int64_t silver() { return stock(playerId, ResourceKind::Silver); }
};

TEST_F(HuiShouRulesTest, AnItemIsWorthItsExperienceTimesAHundredTimesItsColour) {
  // Experience times colour times 100: 150 * 2 * 100 = 30000. Zero or negative experience gives 0.
  // The last case, 10000000 * 5 * 100, is beyond a 32-bit int, so the value has to be computed in
  // 64 bits.
  struct Case {
    int64_t sumExp;
    int colour;
    int64_t want;
  } cases[] = {{150, 2, 30000}, {200, 5, 100000}, {0, 3, 0}, {-40, 4, 0}, {10000000, 5, 5000000000LL}};
  for (const Case& c : cases) EXPECT_EQ(recycleValue(c.sumExp, c.colour), c.want) << c.sumExp << "x" << c.colour;
}

TEST_F(HuiShouRulesTest, TheViewCountsEveryColourAndTotalsOnlyTheTickedUnwornOnes) {
  item(playerId, 22, 6, 1, 150, 0, 2);
  item(playerId, 22, 7, 1, 50, 0, 2);
  item(playerId, 22, 21, 1, 200, 0, 5);
  const int worn = item(playerId, 22, 1, 1, 999, 0, 1);
  wear(playerId, 3, "mijiid", worn);
  item(playerId, 21, 1, 1, 777, 0, 1);  // an artifact is not on the manual page
  item(playerId, 22, 1, 1, 10, 0, 7);   // a colour outside 1..5 counts nowhere
  // The colours array starts at 0, so colour 2 is at index 1: (150 + 50) * 2 * 100 = 40000. Colour
  // 5 still shows its count and value of 100000 but stays out of the total because it is not
  // ticked. Colour 1 is ticked, yet its one manual is worn and counts as 0.
  const RecycleView v = getRecycleView(22, {1, 2, 3}, playerId);
  EXPECT_EQ(v.colours[0].count, 0);
  EXPECT_EQ(v.colours[1].count, 2);
  EXPECT_EQ(v.colours[1].value, 40000);
  EXPECT_EQ(v.colours[4].count, 1);
  EXPECT_EQ(v.colours[4].value, 100000);
  EXPECT_FALSE(v.colours[4].ticked);
  EXPECT_EQ(v.total, 40000);
  // The order of the ticked colours makes no difference: 100000 + 40000.
  EXPECT_EQ(getRecycleView(22, {5, 2}, playerId).total, 140000);
  EXPECT_EQ(getRecycleView(22, {}, playerId).total, 0);
}

TEST_F(HuiShouRulesTest, RecyclingDeletesTheTickedUnwornItemsAndPaysWhatTheyWereWorth) {
  const int blue = item(playerId, 21, 7, 3, 150, 0, 2);
  const int red = item(playerId, 21, 25, 1, 200, 0, 5);
  const int wornBlue = item(playerId, 21, 8, 1, 500, 0, 2);
  wear(playerId, 9, "shenqiid", wornBlue);
  const int manual = item(playerId, 22, 6, 1, 150, 0, 2);
  setStock(playerId, ResourceKind::Silver, 1000);
  // Of the two ticked blue artifacts one is worn, so a single item goes, for 150 * 2 * 100 = 30000
  // on top of the 1000 held.
  const RecycleResult r = recycleItems(21, {1, 2, 3}, playerId);
  EXPECT_EQ(r.outcome, Recycle::Done);
  EXPECT_EQ(r.silver, 30000);
  EXPECT_EQ(r.removed, 1);
  EXPECT_EQ(silver(), 31000);
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id=%i", blue)), 0);
  for (int kept : {red, wornBlue, manual}) EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id=%i", kept)), 1);
  EXPECT_EQ(recycleItems(21, {}, playerId).outcome, Recycle::Done);  // nothing ticked: nothing paid
  EXPECT_EQ(silver(), 31000);
}

TEST_F(HuiShouRulesTest, ATotalTheSilverCountCannotHoldIsRefusedWithNothingDeleted) {
  const int huge = item(playerId, 22, 21, 50, 10000000, 0, 5);
  setStock(playerId, ResourceKind::Silver, 100);
  EXPECT_EQ(getRecycleView(22, {5}, playerId).total, 5000000000LL);
  // The limit is INT_MAX, and the run is refused as a whole: nothing is deleted and no part of the
  // silver is paid.
  EXPECT_EQ(recycleItems(22, {5}, playerId).outcome, Recycle::SilverFull);
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, textf("id=%i", huge)), 1);
  EXPECT_EQ(silver(), 100);
  // Leaves room for exactly the 100 * 2 * 100 = 20000 that the next manual is worth, so a sum
  // equal to the limit must still pass. The huge manual has colour 5, which is not ticked in this
  // run.
  setStock(playerId, ResourceKind::Silver, INT_MAX - 20000);
  item(playerId, 22, 1, 1, 100, 0, 2);
  EXPECT_EQ(recycleItems(22, {2}, playerId).outcome, Recycle::Done);  // exactly to the top
  EXPECT_EQ(silver(), INT_MAX);
}

TEST_F(HuiShouRulesTest, AFailedDeleteGrantsNothing) {
  item(playerId, 22, 1, 1, 100, 0, 1);
  item(playerId, 22, 2, 1, 100, 0, 1);
  setStock(playerId, ResourceKind::Silver, 0);
  // The trigger lets the first delete through, as two rows are still there, and aborts the second,
  // when one is left. The failure thus comes halfway through the run.
  exec("create trigger second_fails before delete on TShenQiMiJi when (select count(*) from TShenQiMiJi) < 2 "
       "begin select raise(abort, 'refused'); end");
  EXPECT_EQ(recycleItems(22, {1}, playerId).outcome, Recycle::NotSaved);
  EXPECT_EQ(silver(), 0);
  // Both rows are back, so the delete that had succeeded was undone together with the one that
  // failed.
  EXPECT_EQ(rows(GameSchema::kShenQiMiJi, "1=1"), 2);
}

}  // namespace

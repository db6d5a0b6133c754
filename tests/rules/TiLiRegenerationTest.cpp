// Stamina regrowth over a stopped clock: what is credited, what the stamp
// becomes, and what is written.
#include <gtest/gtest.h>

#include "src/core/DataBaseHelper.h"
#include "src/core/TimeHelper.h"
#include "src/rules/GameDataHelper.h"
#include "src/rules/TiLiRegeneration.h"
#include "tests/support/GameTest.h"

namespace {

constexpr const char* kNow = "2025-03-10 12:00:00";

class TiLiRegenerationTest : public support::GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // In POSIX notation CST-8 is eight hours ahead of UTC. Fixing the zone keeps the date strings
    // independent of the machine running the test.
    TimeHelper::setTimeZone("CST-8");
    clockAt(kNow);
  }
  // Writes both columns directly, without going through the rules under test, so a case starts
  // from exactly this stamina and stamp. The stamp is text and has to be quoted.
  void store(int stamina, const std::string& stamp) {
    ASSERT_TRUE(DataBaseHelper::updateCellDataByIDAndColName("TAaaA", playerId, "tili", std::to_string(stamina)));
    ASSERT_TRUE(DataBaseHelper::updateCellDataByIDAndColName("TAaaA", playerId, "lastaddtilitime",
                                                             DataBaseHelper::quoted(stamp)));
  }
  int storedStamina() { return DataBaseHelper::getCellIntDataByIDAndColName("TAaaA", playerId, "tili"); }
  std::string storedStamp() { return DataBaseHelper::getCellDataByIDAndColName("TAaaA", playerId, "lastaddtilitime"); }
  // The clock's time moved by `seconds`.
  std::string nowPlus(int seconds) { return TimeHelper::gettimeStringExbyTimeInterval(seconds, kNow); }
};

TEST_F(TiLiRegenerationTest, PointsAreCreditedAndTheStampCarriesTheRemainder) {
  struct Case {
    const char* what;
    int stamina;
    int stampAge;  // seconds before now (negative: in the future)
    int shown;
    int stampMovedTo;  // seconds before now; -1: the stamp is left as it was
  };
  // One point takes 180 s. An age of 1000 s gives 5 points (900 s) and leaves 100 s, so the stamp
  // moves to 100 s ago rather than to now. Elapsed time is capped at 12 hours: 43200 / 180 = 240,
  // exactly a full bar from zero. At 235 an hour yields 20 points for a room of 5, and the surplus
  // is dropped.
  const Case cases[] = {
      {"a point not yet due", 239, 179, 239, -1},
      {"the last point", 239, 180, 240, 0},
      {"five points and 100 s toward the sixth", 100, 1000, 105, 100},
      {"two days count as twelve hours", 0, 2 * 86400, 240, 0},
      {"more due than room: capped, no remainder", 235, 3600, 240, 0},
      {"above the ceiling: kept, stamp follows the clock", 250, 5000, 250, 0},
      {"exactly at the ceiling", 240, 5000, 240, 0},
      {"a stamp in the future credits nothing", 10, -600, 10, -1},
      {"a just-written stamp", 10, 0, 10, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string stamp = nowPlus(-c.stampAge);
    store(c.stamina, stamp);
    EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), c.shown);
    EXPECT_EQ(storedStamina(), c.shown);
    EXPECT_EQ(storedStamp(), c.stampMovedTo < 0 ? stamp : nowPlus(-c.stampMovedTo));
  }
}

TEST_F(TiLiRegenerationTest, TheStaminaShownCreditsThePointsDueAndWritesNothing) {
  struct Case {
    int stamina, stampAge, shown;
  } cases[] = {{239, 179, 239}, {239, 180, 240}, {100, 1000, 105}, {0, 2 * 86400, 240}, {250, 5000, 250}, {10, -600, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.stamina) + " stamped " + std::to_string(c.stampAge) + " s ago");
    const std::string stamp = nowPlus(-c.stampAge);
    store(c.stamina, stamp);
    // An unchanged commit count proves more than unchanged columns: a write of identical values
    // would show up here too.
    const uint64_t before = DataBaseHelper::commitCount();
    EXPECT_EQ(GameDataHelper::currentTiLi(playerId), c.shown);
    EXPECT_EQ(DataBaseHelper::commitCount(), before);
    EXPECT_EQ(storedStamina(), c.stamina);
    EXPECT_EQ(storedStamp(), stamp);
  }
}

TEST_F(TiLiRegenerationTest, AChangeOfStaminaStoresTheRegrowthFirstInItsOwnUnit) {
  store(100, nowPlus(-1000));  // five points due, 100 s toward the sixth
  const uint64_t before = DataBaseHelper::commitCount();
  GameDataHelper::playerGetTiLi(-6, playerId);
  // One commit covers both the regrowth and the spending. The result is 100 + 5 - 6 = 99, and the
  // 100 s toward the next point survive in the stamp.
  EXPECT_EQ(DataBaseHelper::commitCount(), before + 1);
  EXPECT_EQ(storedStamina(), 99);
  EXPECT_EQ(storedStamp(), nowPlus(-100));
  // From a full bar stamped long ago: the time spent full is not banked.
  store(240, nowPlus(-7200));
  // The order matters here: 7200 s are worth 40 points, so spending 40 against the old stamp would
  // let the next read refill the bar to 240. Settling the regrowth first moves the stamp to now.
  GameDataHelper::playerGetTiLi(-40, playerId);
  EXPECT_EQ(storedStamina(), 200);
  EXPECT_EQ(storedStamp(), kNow);
  EXPECT_EQ(GameDataHelper::currentTiLi(playerId), 200);
}

TEST_F(TiLiRegenerationTest, AStampThatIsNoDateCountsAsLongAgo) {
  // The new player's row holds a bare date (midnight), and a damaged one none at all.
  for (const char* stamp : {"", "not a date", "2017-01-01"}) {
    SCOPED_TRACE(stamp);
    store(7, stamp);
    EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 240);
    EXPECT_EQ(storedStamp(), kNow);
  }
}

TEST_F(TiLiRegenerationTest, RepeatedRefreshesCreditEachPointOnce) {
  store(100, kNow);
  for (int second = 20; second < 180; second += 20) {
    // nowPlus counts from kNow, not from the moved clock, so these refreshes fall 20 to 160 s
    // after the stamp. If any of them moved the stamp, the partial time would be lost and the
    // point would never fall due.
    clockAt(nowPlus(second));
    EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 100);
    EXPECT_EQ(storedStamp(), kNow) << "nothing is written below a whole point";
  }
  // 180 s after the stamp in all: one point, however often the bar refreshed.
  clockAt(nowPlus(180));
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 101);
  // The call before moved the stamp to this very second, so a repeat finds no time elapsed.
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 101);
  // The stamp stands at 180 s, so 270 s have passed: one point, with 90 s kept by moving the stamp
  // to 360 rather than 450.
  clockAt(nowPlus(360 + 90));
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 102);
  EXPECT_EQ(storedStamp(), nowPlus(360));
}

TEST_F(TiLiRegenerationTest, RefreshesThatStoreNothingNewCommitNothing) {
  struct Case {
    const char* what;
    int stamina;
    int stampAge;
  };
  // In the first two rows the stamp would follow the clock but already equals it; in the third no
  // point is due. Neither column would change, so there must be no commit.
  const Case cases[] = {
      {"a full bar whose stamp is this second", 240, 0},
      {"above the ceiling, stamped this second", 250, 0},
      {"below a whole point", 100, 170},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    store(c.stamina, nowPlus(-c.stampAge));
    const uint64_t before = DataBaseHelper::commitCount();
    EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), c.stamina);
    EXPECT_EQ(DataBaseHelper::commitCount(), before);
  }
  // The next second the full bar's stamp follows the clock again.
  store(240, kNow);
  clockAt(nowPlus(1));
  GameDataHelper::applyTiLiRegeneration(playerId);
  EXPECT_EQ(storedStamp(), nowPlus(1));
}

TEST_F(TiLiRegenerationTest, TimeAtTheCeilingIsNotBankedForLater) {
  store(240, nowPlus(-7200));
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 240);
  // A battle spends six points a minute later: only that minute counts.
  store(234, storedStamp());
  advanceClock(60);
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 234);
}

TEST_F(TiLiRegenerationTest, AMissingPlayerShowsAFullBarAndWritesNothingAnywhere) {
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId + 5), 240);
  // The row count shows that the update for an unknown id did not create a row.
  EXPECT_EQ(DataBaseHelper::getRowCountByConditionString("TAaaA", "1=1"), 1);
}

TEST_F(TiLiRegenerationTest, ARegrowthTheSaveRefusesShowsTheStoredStamina) {
  store(100, nowPlus(-1800));  // ten points due
  // The trigger aborts updates that name tili and no others, so a stamp written by a statement of
  // its own would still get through.
  ASSERT_TRUE(DataBaseHelper::executeStatement(
      "create trigger refuse before update of tili on TAaaA begin select raise(abort, 'full'); end"));
  // The call must report what is stored, not the 110 it failed to save.
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 100);
  EXPECT_EQ(storedStamina(), 100);
  ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger refuse"));
  // Reaching 110 now shows that the refused save left the stamp alone as well; had it advanced,
  // the ten points would be gone.
  EXPECT_EQ(GameDataHelper::applyTiLiRegeneration(playerId), 110) << "the points are still due";
}

}  // namespace

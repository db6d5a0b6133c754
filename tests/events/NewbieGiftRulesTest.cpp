// The newbie gift on a new player's database: claimable once, both rewards
// granted with the claim, and a kill at any moment of the claim leaving the
// gift and its rewards whole or untouched.
#include "src/events/NewbieGiftRules.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "EventTestSupport.h"
#include "src/core/GameKinds.h"
#include "src/rules/GameDataHelper.h"
#include "src/ui/RedDots.h"
#include "tests/support/ChildRun.h"
#include "tests/support/GameTest.h"

namespace {

using namespace GameDataHelper;

// Fixture shared by the plain claim tests and, through NewbieGiftKillTest, by the kill test. Both
// helpers query the stock at the moment of the call, so starting amounts have to be saved before a
// claim.
class NewbieGiftRulesTest : public support::GameTest {
 protected:
  int yuanbao() { return eventtest::stock(playerId, ResourceKind::Yuanbao); }
  int silver() { return eventtest::stock(playerId, ResourceKind::Silver); }
};

TEST_F(NewbieGiftRulesTest, ANewPlayerClaimsTheGiftOnceAndKeepsItClaimedOnLaterDays) {
  EXPECT_TRUE(getNewbieGift(playerId).claimable);
  EXPECT_TRUE(xinshoulibaoShouldHasHongDian(playerId));
  const int yuanbaoBefore = yuanbao(), silverBefore = silver();

  const NewbieGiftResult r = claimNewbieGift(playerId);
  ASSERT_EQ(r.outcome, NewbieGiftClaim::Claimed);
  // Asserted before the rewards are indexed, because a shorter list would be read out of bounds.
  ASSERT_EQ(r.rewards.size(), 2u);
  EXPECT_EQ(r.rewards[0].itemId, ResourceKind::Yuanbao);
  EXPECT_EQ(r.rewards[0].count, 100);
  EXPECT_EQ(r.rewards[1].itemId, ResourceKind::Silver);
  EXPECT_EQ(r.rewards[1].count, 10000);
  EXPECT_EQ(yuanbao(), yuanbaoBefore + 100);
  EXPECT_EQ(silver(), silverBefore + 10000);
  EXPECT_FALSE(getNewbieGift(playerId).claimable);
  EXPECT_FALSE(xinshoulibaoShouldHasHongDian(playerId));

  EXPECT_EQ(claimNewbieGift(playerId).outcome, NewbieGiftClaim::AlreadyClaimed);
  EXPECT_EQ(yuanbao(), yuanbaoBefore + 100) << "a second claim grants nothing";

  // The daily reset must not reopen the gift, unlike the membership allowance. Two days in a row
  // are tried, with a claim attempted on each.
  for (const char* day : {"2017-11-02 00:00:00", "2017-11-03 00:00:00"}) {
    resetDataRecordToNewDay(playerId, day);
    EXPECT_FALSE(getNewbieGift(playerId).claimable) << day;
    EXPECT_EQ(claimNewbieGift(playerId).outcome, NewbieGiftClaim::AlreadyClaimed) << day;
  }
  EXPECT_EQ(silver(), silverBefore + 10000);
}

// Each trigger makes SQLite abort one kind of write, so the claim fails at a different table in
// each pass. Whatever was written before the abort has to be undone for the stocks and the
// claimable state to stay unchanged.
TEST_F(NewbieGiftRulesTest, AClaimTheSaveRefusesSaysSoGrantsNothingAndStaysClaimable) {
  const int yuanbaoBefore = yuanbao(), silverBefore = silver();
  for (const char* refuse : {"create trigger refuse before update on TGggG begin select raise(abort, 'full'); end",
                             "create trigger refuse before insert on TDddD begin select raise(abort, 'full'); end"}) {
    SCOPED_TRACE(refuse);
    ASSERT_TRUE(DataBaseHelper::executeStatement(refuse));
    const NewbieGiftResult r = claimNewbieGift(playerId);
    EXPECT_EQ(r.outcome, NewbieGiftClaim::NotSaved);
    EXPECT_TRUE(r.rewards.empty()) << "nothing to reveal";
    EXPECT_EQ(yuanbao(), yuanbaoBefore);
    EXPECT_EQ(silver(), silverBefore);
    EXPECT_TRUE(getNewbieGift(playerId).claimable);
    // Both triggers have the same name, so this one must be dropped before the next pass can
    // create its own. The last drop also lets the final claim succeed.
    ASSERT_TRUE(DataBaseHelper::executeStatement("drop trigger refuse"));
  }
  EXPECT_EQ(claimNewbieGift(playerId).outcome, NewbieGiftClaim::Claimed);
}

TEST_F(NewbieGiftRulesTest, AtTheCapTheClaimStandsAndReportsWhatTheStockTook) {
  // Grants only the difference, which brings the stock to 99950 whatever the player started with.
  // The gift's 100 yuanbao then has room for just 50.
  player().grant(ResourceKind::Yuanbao, 99950 - yuanbao());
  const NewbieGiftResult r = claimNewbieGift(playerId);
  ASSERT_EQ(r.outcome, NewbieGiftClaim::Claimed);
  EXPECT_TRUE(r.capped);
  ASSERT_EQ(r.rewards.size(), 2u);
  // The reward list reports the amount stored, not the nominal 100: 99950 plus 50 reaches the cap.
  // Silver is not affected and arrives whole.
  EXPECT_EQ(r.rewards[0].count, 50);
  EXPECT_EQ(r.rewards[1].count, 10000);
  EXPECT_EQ(yuanbao(), ResourceKind::kYuanbaoCap);
  EXPECT_FALSE(getNewbieGift(playerId).claimable) << "the cap keeps the yuanbao, not the gift";
}

// A claim stopped by a real SIGKILL at any row change of its unit, or as it
// commits, leaves the gift claimable with nothing granted; one that runs to
// the end leaves it claimed with both rewards.
class NewbieGiftKillTest : public NewbieGiftRulesTest {
 protected:
  // Text of the two tables in the database now open, against which the copies are compared.
  static std::string state() { return support::tablesText(kTables); }
  static std::string stateIn(const std::string& dir) { return support::tablesTextIn(dir, kTables); }
  // Runs the child test in its own process on a copy of db placed in dir, and returns the wait
  // status. An empty killAt lets the claim run to its end.
  static int claimInChild(const std::string& db, const std::string& dir, const std::string& killAt) {
    return support::runChildOnCopy(db, dir, "NewbieGiftKillChild.ClaimsTheGift",
                                   {"WUXIA_GIFT_CHILD_DIR=" + dir, "WUXIA_GIFT_KILL_AT=" + killAt});
  }
  // The tables whose contents decide whether a claim happened. A table that the claim starts to
  // write must be added here, or a partial write to it would go unnoticed.
  static inline const std::vector<std::string> kTables = {"TDddD", "TGggG"};
};

TEST_F(NewbieGiftKillTest, TheClaimAndBothRewardsLandTogetherOrNotAtAll) {
  const std::string before = state();
  const std::string db = host->writableDir() + "/gamedata.db";
  const std::string base = host->writableDir() + "/kills";

  // A run without a kill comes first. It proves that the child can finish the claim, and it counts
  // the row changes that the loop below has to interrupt.
  const int status = claimInChild(db, base + "/whole", "");
  ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  int writes = 0;
  // If the file is missing or unreadable, writes is 0 and the next check fails.
  std::ifstream(base + "/whole/writes.txt") >> writes;
  EXPECT_GE(writes, 3) << "the claim and two grants";
  {
    const std::string whole = stateIn(base + "/whole");
    EXPECT_NE(whole, before);
    // getNewbieGift reads whichever database is open, so the finished copy is opened here to ask
    // the rules themselves whether the gift is claimed.
    ASSERT_TRUE(DataBaseHelper::openDataBase(base + "/whole/gamedata.db", support::kDatabaseKey));
    EXPECT_FALSE(getNewbieGift(playerId).claimable);
    DataBaseHelper::closeDB();
  }

  // One pass for each row change and one more for the commit. With 3 writes the kill points are 1,
  // 2, 3 and commit.
  for (int k = 1; k <= writes + 1; ++k) {
    const std::string at = k <= writes ? std::to_string(k) : "commit";
    // Every kill point gets its own directory, so no run starts from what an earlier one left.
    const std::string dir = base + "/at" + at;
    const int killed = claimInChild(db, dir, at);
    // A child that exits by itself, even with an error, fails here. Otherwise a kill point that
    // was never reached would pass as an untouched database.
    EXPECT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "killed at " << at;
    EXPECT_EQ(stateIn(dir), before) << "killed at " << at;
  }
  // The copy was closed above, so the fixture's own database is opened again before teardown.
  ASSERT_TRUE(DataBaseHelper::openDataBase(db, support::kDatabaseKey));
}

// A separate fixture name gives the parent a test it can select by itself in the child process.
class NewbieGiftKillChild : public support::GameTest {};

// Runs in the child only: one claim on the database in WUXIA_GIFT_CHILD_DIR,
// killing itself at the row change or the commit WUXIA_GIFT_KILL_AT names.
TEST_F(NewbieGiftKillChild, ClaimsTheGift) {
  const char* where = std::getenv("WUXIA_GIFT_CHILD_DIR");
  if (!where) GTEST_SKIP() << "runs only as the child of the kill test";
  // Building a std::string from a null pointer is undefined, so an unset variable becomes the
  // empty string, meaning no kill.
  const std::string at = std::getenv("WUXIA_GIFT_KILL_AT") ? std::getenv("WUXIA_GIFT_KILL_AT") : "";
  // The fixture has already opened its own database. It is closed so that the claim works on the
  // copy the parent will inspect.
  DataBaseHelper::closeDB();
  ASSERT_TRUE(DataBaseHelper::openDataBase(std::string(where) + "/gamedata.db", support::kDatabaseKey));
  // Armed just before the claim, so that the row changes counted are those of the claim.
  support::killAtWrite(at);
  const bool claimed = claimNewbieGift(1).outcome == NewbieGiftClaim::Claimed;
  // Reached only when no kill happened. The temporary stream is closed at the end of this
  // statement, which matters because _exit flushes no C++ streams.
  std::ofstream(std::string(where) + "/writes.txt") << support::rowChangesSoFar();
  // Leaves at once, without the fixture's teardown or the test runner's own exit code. The parent
  // accepts only 0.
  _exit(claimed ? 0 : 3);
}

}  // namespace

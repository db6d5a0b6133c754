// A dungeon action stopped by a real SIGKILL at any of its writes, or as it
// commits, leaves the database as it was; one that is not stopped leaves
// all of its writes: the merchant's sale (price and good) and entering a
// city (the attempt and the daily quest).
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "src/core/DataBaseHelper.h"
#include "src/core/GameKinds.h"
#include "src/dungeon/CityRules.h"
#include "src/dungeon/EncounterRules.h"
#include "tests/dungeon/DungeonTestSupport.h"
#include "tests/support/ChildRun.h"
#include "tests/support/GameTest.h"

namespace {

// What the child does, by name: true when the action went through.
bool runAction(const std::string& action) {
  if (action == "buy") {
    GameDataHelper::ShopOffer offer;
    offer.any = true;
    offer.artifact = true;
    offer.id = 1;
    offer.price = 200;
    return GameDataHelper::buyShopGood(offer, 1) == GameDataHelper::BuyOutcome::Bought;
  }
  return GameDataHelper::enterCity(1, 1) == GameDataHelper::EnterOutcome::Entered;
}

class DungeonKillTest : public support::GameTest {
 protected:
  static inline const std::vector<std::string> kTables = {"TAaaA", "TCccC", "TDddD", "TGggG", "TShenQiMiJi"};
  static std::string state() { return support::tablesText(kTables); }
  static std::string stateIn(const std::string& dir) { return support::tablesTextIn(dir, kTables); }
  static int inChild(const std::string& db, const std::string& dir, const std::string& action, const std::string& killAt) {
    return support::runChildOnCopy(
        db, dir, "DungeonKillChild.RunsOneAction",
        {"WUXIA_DUNGEON_CHILD_DIR=" + dir, "WUXIA_DUNGEON_ACTION=" + action, "WUXIA_DUNGEON_KILL_AT=" + killAt});
  }
};

TEST_F(DungeonKillTest, ASaleAndAnEntryLandWholeOrNotAtAll) {
  player().grant(ResourceKind::Yuanbao, 500);
  exec(dungeontest::setAttempts(playerId, 1, 0, 2));
  for (const std::string action : {"buy", "enter"}) {
    SCOPED_TRACE(action);
    const std::string db = host->writableDir() + "/gamedata.db";
    const std::string base = host->writableDir() + "/kills-" + action;
    DataBaseHelper::closeDB();
    ASSERT_TRUE(DataBaseHelper::openDataBase(db, support::kDatabaseKey));
    const std::string before = state();
    DataBaseHelper::closeDB();

    const int status = inChild(db, base + "/whole", action, "");
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    const std::string whole = stateIn(base + "/whole");
    EXPECT_NE(whole, before);
    std::ifstream counted(base + "/whole/writes.txt");
    int writes = 0;
    counted >> writes;
    EXPECT_GE(writes, 2) << "two rows change together";

    std::vector<std::string> moments;
    for (int k = 1; k <= writes; ++k) moments.push_back(std::to_string(k));
    moments.push_back("commit");
    for (const std::string& at : moments) {
      const int killed = inChild(db, base + "/at" + at, action, at);
      EXPECT_TRUE(WIFSIGNALED(killed) && WTERMSIG(killed) == SIGKILL) << "killed at " << at;
      EXPECT_EQ(stateIn(base + "/at" + at), before) << "killed at " << at;
    }
    ASSERT_TRUE(DataBaseHelper::openDataBase(db, support::kDatabaseKey));
  }
}

// Runs in the child process only: the action of WUXIA_DUNGEON_ACTION on the
// database in WUXIA_DUNGEON_CHILD_DIR, killing itself at the row change or
// the commit that WUXIA_DUNGEON_KILL_AT names; when not killed it writes the
// number of row changes to writes.txt.
class DungeonKillChild : public support::GameTest {};

TEST_F(DungeonKillChild, RunsOneAction) {
  const char* where = std::getenv("WUXIA_DUNGEON_CHILD_DIR");
  if (!where) GTEST_SKIP() << "runs only as the child of the kill test";
  const std::string at = std::getenv("WUXIA_DUNGEON_KILL_AT") ? std::getenv("WUXIA_DUNGEON_KILL_AT") : "";
  const std::string action = std::getenv("WUXIA_DUNGEON_ACTION") ? std::getenv("WUXIA_DUNGEON_ACTION") : "";
  DataBaseHelper::closeDB();
  ASSERT_TRUE(DataBaseHelper::openDataBase(std::string(where) + "/gamedata.db", support::kDatabaseKey));
  support::killAtWrite(at);
  const bool done = runAction(action);
  std::ofstream(std::string(where) + "/writes.txt") << support::rowChangesSoFar();
  _exit(done ? 0 : 3);
}

}  // namespace

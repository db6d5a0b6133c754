/*
 * Asks SQLite itself for three connection settings before, during and after the life of one
 * UnsyncedWrites object, with a write committed while it lives.
 */
#include <gtest/gtest.h>

#include <string>

#include "sqlite3.h"
#include "src/sim/SimDatabase.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "tests/support/GameTest.h"

namespace sim {
namespace {

using SimDatabase = support::GameTest;

std::string pragma(const char* name) {
  std::string value;
  sqlite3_exec(
      g_sqlpDB, (std::string("PRAGMA ") + name).c_str(),
      [](void* out, int n, char** texts, char**) {
        if (n > 0 && texts[0]) *static_cast<std::string*>(out) = texts[0];
        return 0;
      },
      &value, nullptr);
  return value;
}

// The simulator's run neither syncs nor locks per statement, and the game's
// connection gets its own setting back afterwards, its writes still kept.
TEST_F(SimDatabase, UnsyncedWritesHoldOnlyForTheRun) {
  const std::string synchronous = pragma("synchronous"), journal = pragma("journal_mode"),
                    locking = pragma("locking_mode");
  {
    const UnsyncedWrites unsynced;
    EXPECT_EQ(pragma("synchronous"), "0");
    EXPECT_EQ(pragma("journal_mode"), "memory");
    EXPECT_EQ(pragma("locking_mode"), "exclusive");
    // Declared after unsynced, so destroyed before it: SQLite doesn't change synchronous inside a
    // transaction, so the transaction must be over when the settings go back.
    DataBaseHelper::ScopedTransaction tx;
    ASSERT_TRUE(DataBaseHelper::updateCellDataByIDAndColName(GameSchema::kPlayer, playerId, "tili", "77"));
    ASSERT_TRUE(tx.commit());
  }
  EXPECT_EQ(pragma("synchronous"), synchronous);
  EXPECT_EQ(pragma("journal_mode"), journal);
  EXPECT_EQ(pragma("locking_mode"), locking);
  EXPECT_EQ(DataBaseHelper::getCellIntDataByIDAndColName(GameSchema::kPlayer, playerId, "tili"), 77);
}

}  // namespace
}  // namespace sim

/*
 * Arms hooks on the open SQLite connection that kill the process at a chosen row change or at the
 * commit, and prints tables as text for comparing database states.
 */
#include "tests/support/KillHooks.h"

#include <signal.h>

#include <cstdlib>

#include "sqlite3.h"
#include "src/core/DataBaseHelper.h"

namespace support {

namespace {

struct KillPoint {
  int changes = 0;
  int killAt = 0;  // 0: never at a change
  bool atCommit = false;
};
KillPoint g_point;

}  // namespace

void killAtWrite(const std::string& at) {
  g_point = {};
  g_point.atCommit = at == "commit";
  // atoi turns "" into 0, which never matches because the count is already 1 at the first change;
  // "3" kills at the third.
  g_point.killAt = g_point.atCommit ? 0 : std::atoi(at.c_str());
  sqlite3_update_hook(
      g_sqlpDB,
      [](void*, int, const char*, const char*, sqlite3_int64) {
        if (++g_point.changes == g_point.killAt) raise(SIGKILL);
      },
      nullptr);
  sqlite3_commit_hook(
      g_sqlpDB,
      [](void*) {
        if (g_point.atCommit) raise(SIGKILL);
        // Zero lets the commit go ahead; any other value would make SQLite roll it back.
        return 0;
      },
      nullptr);
}

int writesSoFar() { return g_point.changes; }

std::string dumpTables(const std::vector<const char*>& tables) {
  std::string out;
  for (const char* table : tables)
    for (const auto& row : DataBaseHelper::getTableDataInfo(table, "1=1 order by id")) {
      out += table;
      for (const auto& cell : row) out += "|" + cell;
      out += "\n";
    }
  return out;
}

}  // namespace support

/*
 * Checks that a unit of work reaches the save whole or not at all when its process is killed. The
 * parent copies the save into a fresh folder for each run, starts a child test on it, and compares
 * the text of the save left behind with the text before and after a whole run. The folder, the
 * clock and the order to die inside the unit reach the child through environment variables, which
 * openChildSave and killInsideTheUnit read. Both sides use the one DataBaseHelper connection, so
 * the parent closes it before each copy or reopening.
 */
#include "tests/support/SaveKills.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

#include "host/headless/HeadlessHost.h"
#include "src/core/CSVHelper.h"
#include "src/core/DataBaseHelper.h"
#include "src/core/GameSchema.h"
#include "src/core/TimeHelper.h"
#include "tests/support/ChildRun.h"
#include "tests/support/DatabaseKey.h"

namespace support {

// The fixed row order makes equal saves give equal text. Each table's name is written even when it
// has no rows.
std::string wholeSave() {
  std::string out;
  for (const std::string& table : GameSchema::tableNames()) {
    out += "[" + table + "]\n";
    for (const auto& row : DataBaseHelper::getTableDataInfo(table, "1=1 order by rowid")) {
      for (const auto& cell : row) out += cell + "|";
      out += "\n";
    }
  }
  return out;
}

namespace {

namespace fs = std::filesystem;

constexpr const char* kKey = kDatabaseKey;
constexpr const char* kDirVariable = "WUXIA_RESULT_CHILD_DIR";
constexpr const char* kKillVariable = "WUXIA_RESULT_KILL_INSIDE";
// The parent's second: every child's clock stands still at it, so runs that
// stamp the time (stamina's regrowth) leave the same save.
constexpr const char* kClockVariable = "WUXIA_RESULT_CHILD_CLOCK";

// A fresh folder holding a copy of the save.
struct RunDir {
  explicit RunDir(const std::string& db) {
    std::string pattern = (fs::temp_directory_path() / "wuxia-kill-XXXXXX").string();
    // mkdtemp writes the real folder name over the X's in the pattern, so the path is taken only
    // after it succeeds.
    if (mkdtemp(pattern.data())) path = pattern;
    fs::copy_file(db, path + "/gamedata.db");
  }
  ~RunDir() {
    // With an error code the removal reports no exception, which must not leave a destructor.
    std::error_code ec;
    fs::remove_all(path, ec);
  }
  std::string path;
};

std::string saveIn(const std::string& path) {
  DataBaseHelper::openDataBase(path + "/gamedata.db", kKey);
  std::string s = wholeSave();
  DataBaseHelper::closeDB();
  return s;
}

}  // namespace

void expectKillsLeaveWholeOrNothing(const std::string& db, const std::string& filter) {
  DataBaseHelper::closeDB();
  // saveIn adds the file name itself, so `db` has to be called gamedata.db.
  const std::string before = saveIn(fs::path(db).parent_path().string());
  const std::string clock = std::to_string(TimeHelper::nowSeconds());
  auto spawnOn = [&](const RunDir& run, bool inside) {
    std::vector<std::string> env = {std::string(kDirVariable) + "=" + run.path,
                                    std::string(kClockVariable) + "=" + clock};
    if (inside) env.push_back(std::string(kKillVariable) + "=1");
    return support::spawnTestChild(filter, env);
  };
  {
    RunDir run(db);
    support::ChildRun child = spawnOn(run, true);
    ASSERT_GT(child.pid, 0);
    const int status = support::waitForChild(child);
    // An ordinary exit here would mean the child never reached its own kill, for instance because
    // its test skipped.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
    EXPECT_EQ(saveIn(run.path), before) << "a kill inside the unit keeps none of it";
  }
  std::string after;
  std::unique_ptr<RunDir> run;
  int whole = 0, none = 0;
  support::killAtSpreadMoments(
      [&] {
        // Each run gets an untouched copy; the assignment then removes the folder of the run
        // before.
        run = std::make_unique<RunDir>(db);
        return spawnOn(*run, false);
      },
      16,
      [&](const std::string& what) {
        const std::string now = saveIn(run->path);
        if (after.empty()) {
          after = now;  // the first run goes to its end
          EXPECT_NE(after, before) << "a whole run changes the save";
          return;
        }
        if (now == after) {
          ++whole;
        } else if (now == before) {
          ++none;
        } else {
          ADD_FAILURE() << what << ": the save is neither as before nor as after the unit";
        }
      });
  // The first run returned early above and is not in this count, so two more have to finish whole.
  EXPECT_GE(whole, 2) << "the measuring runs end whole";
  EXPECT_GT(none, 0) << "a kill from the first moment lands before the commit";
  ASSERT_TRUE(DataBaseHelper::openDataBase(db, kKey));
}

namespace {
std::unique_ptr<eng::headless::HeadlessHost> host;
}  // namespace

eng::headless::HeadlessHost* childHost() { return host.get(); }

bool openChildSave() {
  const char* dir = std::getenv(kDirVariable);
  if (!dir) return false;
  if (const char* clock = std::getenv(kClockVariable)) {
    // The variable holds seconds and the clock wants millionths: 5 becomes 5000000.
    const int64_t at = std::atoll(clock) * 1000000;
    TimeHelper::setClock([at] { return at; });
  }
  eng::headless::HeadlessHost::Options options;
  options.writableDir = dir;
  host = std::make_unique<eng::headless::HeadlessHost>(options);
  if (!DataBaseHelper::openDataBase(std::string(dir) + "/gamedata.db", kKey)) return false;
  loadLongLivedTables();
  return true;
}

// Only the variable's presence counts, not its value.
bool killInsideTheUnit() { return std::getenv(kKillVariable) != nullptr; }

}  // namespace support

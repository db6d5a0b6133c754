/*
 * Runs the test binary again as a child that is killed either from outside, after a measured
 * delay, or from inside, by SQLite hooks at a chosen write. A pipe joins the two sides:
 * childStarting writes one byte to descriptor 3, and awaitStart blocks on it, so that timing
 * leaves out process start-up. waitForChild then reaps the child and closes the parent's end. The
 * table dumps turn saves into text that can be compared.
 */
#include "tests/support/ChildRun.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <chrono>
#include <thread>

#include "sqlite3.h"
#include "src/core/DataBaseHelper.h"
#include "tests/support/GameTest.h"

extern char** environ;

namespace support {

namespace {

std::string selfPath() {
  char buf[4096];
  // readlink adds no terminating zero, so the string is built from the returned length.
  const ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
  return n > 0 ? std::string(buf, static_cast<size_t>(n)) : std::string();
}

}  // namespace

ChildRun spawnTestChild(const std::string& gtestFilter, const std::vector<std::string>& environment) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), environment.begin(), environment.end());
  std::vector<char*> envp;
  for (auto& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);
  std::string exe = selfPath();
  std::string filter = "--gtest_filter=" + gtestFilter;
  char* argv[] = {exe.data(), filter.data(), nullptr};
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return {};
  // Both ends above 3, so that making the write end the child's descriptor
  // 3 can never close or overwrite the other one.
  int fds[2];
  for (int i = 0; i < 2; ++i) {
    // Close-on-exec keeps these copies out of the child; the dup2 below makes descriptor 3 without
    // that flag, so it alone survives.
    fds[i] = fcntl(pipeEnds[i], F_DUPFD_CLOEXEC, 10);
    close(pipeEnds[i]);
  }
  if (fds[0] < 0 || fds[1] < 0) {
    for (int fd : fds)
      if (fd >= 0) close(fd);
    return {};
  }
  ChildRun child;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  const int rc = posix_spawn(&child.pid, exe.c_str(), &actions, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&actions);
  // While the parent held a write end, a child dying before childStarting would leave awaitStart
  // blocked: end of file comes only when no writer remains.
  close(fds[1]);
  if (rc != 0) {
    close(fds[0]);
    return {};
  }
  child.started = fds[0];
  return child;
}

void childStarting() { [[maybe_unused]] ssize_t n = write(3, "s", 1); }

void awaitStart(const ChildRun& child) {
  char byte = 0;
  [[maybe_unused]] ssize_t n = read(child.started, &byte, 1);
}

int waitForChild(ChildRun& child) {
  int status = 0;
  waitpid(child.pid, &status, 0);
  if (child.started >= 0) close(child.started);
  // Marks the descriptor as closed, so a number reused since can't be closed by mistake.
  child.started = -1;
  return status;
}

int killAtSpreadMoments(const std::function<ChildRun()>& spawn, int moments,
                        const std::function<void(const std::string& what)>& afterEach) {
  using Clock = std::chrono::steady_clock;
  // Starts at the maximum so that the first measured run always replaces it.
  Clock::duration whole = Clock::duration::max();
  for (int reference = 0; reference < 3; ++reference) {
    ChildRun child = spawn();
    if (child.pid <= 0) return 0;
    awaitStart(child);
    const auto began = Clock::now();
    waitForChild(child);
    whole = std::min(whole, Clock::now() - began);
    afterEach("a run to its end");
  }
  int killedMidway = 0;
  for (int k = 0; k < moments; ++k) {
    ChildRun child = spawn();
    if (child.pid <= 0) return killedMidway;
    awaitStart(child);
    const auto began = Clock::now();
    // With whole at 80 ms and 4 moments the kills come after 0, 20, 40 and 60 ms.
    std::this_thread::sleep_for(whole * k / moments);
    // A child that has already ended keeps its pid until it is waited for, so the signal can't
    // reach another process.
    kill(child.pid, SIGKILL);
    const int status = waitForChild(child);
    if (WIFSIGNALED(status)) {
      ++killedMidway;
    } else {
      whole = std::min(whole, Clock::now() - began);
    }
    afterEach("killed after " + std::to_string(k) + "/" + std::to_string(moments) + " of a run");
  }
  return killedMidway;
}

namespace {
struct KillPoint {
  int changes = 0;
  int killAt = 0;  // 0: never at a change
  bool atCommit = false;
};
// At file level because the hooks are plain function pointers and their lambdas can capture
// nothing.
KillPoint g_killPoint;
}  // namespace

void killAtWrite(const std::string& at) {
  g_killPoint = {};
  g_killPoint.atCommit = at == "commit";
  // An empty string gives 0, which the count never equals, as it is raised before the comparison.
  // "3" dies at the third row change, with the first two made.
  g_killPoint.killAt = g_killPoint.atCommit ? 0 : std::atoi(at.c_str());
  sqlite3_update_hook(
      g_sqlpDB,
      [](void*, int, const char*, const char*, sqlite3_int64) {
        if (++g_killPoint.changes == g_killPoint.killAt) raise(SIGKILL);
      },
      nullptr);
  sqlite3_commit_hook(
      g_sqlpDB,
      [](void*) {
        // SQLite calls this before the commit takes effect, so the unit dies with its changes made
        // but not committed. Returning 0 lets the commit go on; any other value would turn it into
        // a rollback.
        if (g_killPoint.atCommit) raise(SIGKILL);
        return 0;
      },
      nullptr);
}

int rowChangesSoFar() { return g_killPoint.changes; }

std::string tablesText(const std::vector<std::string>& tables) {
  std::string out;
  for (const std::string& table : tables) {
    // The ordering rides in on the condition; without it SQLite promises no row order, and equal
    // saves could give different text. Each table needs an id column.
    for (const auto& row : DataBaseHelper::getTableDataInfo(table, "1=1 order by id")) {
      out += table;
      for (const auto& cell : row) out += "|" + cell;
      out += "\n";
    }
  }
  return out;
}

std::string tablesTextIn(const std::string& dir, const std::vector<std::string>& tables) {
  // Closes whatever database was open and leaves none open, so a caller that goes on using the
  // game's must open it again.
  DataBaseHelper::closeDB();
  if (!DataBaseHelper::openDataBase(dir + "/gamedata.db", kDatabaseKey)) return "unreadable save in " + dir;
  const std::string s = tablesText(tables);
  DataBaseHelper::closeDB();
  return s;
}

int runChildOnCopy(const std::string& db, const std::string& dir, const std::string& gtestFilter,
                   const std::vector<std::string>& environment) {
  std::filesystem::create_directories(dir);
  std::filesystem::copy_file(db, dir + "/gamedata.db", std::filesystem::copy_options::overwrite_existing);
  // The child isn't told about dir here; the caller's environment has to lead it to the copy.
  ChildRun child = spawnTestChild(gtestFilter, environment);
  return child.pid > 0 ? waitForChild(child) : -1;
}

}  // namespace support

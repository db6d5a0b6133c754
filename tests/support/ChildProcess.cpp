/*
 * Starts the running executable again with a test filter and reads from the wait status how that
 * child ended.
 */
#include "tests/support/ChildProcess.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>

extern char** environ;

namespace support {

pid_t spawnTestChild(const std::string& gtestFilter, const std::vector<std::string>& extraEnvironment) {
  std::vector<std::string> env;
  for (char** e = environ; *e; ++e) env.emplace_back(*e);
  env.insert(env.end(), extraEnvironment.begin(), extraEnvironment.end());
  // These pointers lead into env's strings, so env must be complete before they are taken and
  // outlive the spawn.
  std::vector<char*> envp;
  for (std::string& s : env) envp.push_back(s.data());
  envp.push_back(nullptr);

  std::error_code ec;
  // With the error code nothing is thrown; a failed lookup gives an empty path, the spawn fails
  // and the caller gets -1.
  std::string exe = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  std::string filter = "--gtest_filter=" + gtestFilter;
  char* argv[] = {exe.data(), filter.data(), nullptr};

  posix_spawn_file_actions_t quiet;
  posix_spawn_file_actions_init(&quiet);
  posix_spawn_file_actions_addopen(&quiet, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&quiet, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  const int rc = posix_spawn(&pid, exe.c_str(), &quiet, nullptr, argv, envp.data());
  posix_spawn_file_actions_destroy(&quiet);
  return rc == 0 ? pid : -1;
}

int waitForChild(pid_t pid) {
  int status = 0;
  // A signal handled here can interrupt the wait; without the retry, status would stay 0 and read
  // as a normal exit.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  return status;
}

bool killedBySigkill(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL; }

}  // namespace support

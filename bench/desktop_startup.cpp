// The real desktop executable, launched on a new install in a window (run
// under xvfb-run): the time from starting the process to its first scene on
// the screen, and its resident size then.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <stdlib.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/ResidentSize.h"

// Spawns the game once per iteration with its standard output on a pipe, and reads its event lines
// until one starts with "scene 2". The clock stops there; then memory is sampled, the process is
// ended and reaped, and its folder is deleted. That elapsed time is handed to the benchmark as the
// iteration's result.
extern char** environ;

namespace {

namespace fs = std::filesystem;

void BM_LaunchToFirstSceneInWindow(benchmark::State& state) {
  // Found relative to this benchmark's own binary: from build/bench/x it resolves to
  // build/host/wuxia.
  const fs::path game = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "host" / "wuxia";
  if (!std::getenv("DISPLAY") || !fs::exists(game)) {
    state.SkipWithError("needs a display (run under xvfb-run) and the built desktop executable");
    return;
  }
  double rssMb = 0;
  for (auto _ : state) {
    std::string pattern = (fs::temp_directory_path() / "wuxia-bench-window-XXXXXX").string();
    if (!mkdtemp(pattern.data())) {
      state.SkipWithError("no temporary folder");
      return;
    }
    int out[2];
    if (pipe(out) != 0) return;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], 1);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const std::string gamePath = game.string();
    // A subfolder not yet created, inside a folder new to each iteration, so no save carries over.
    const std::string dir = pattern + "/data";
    char* argv[] = {const_cast<char*>(gamePath.c_str()), const_cast<char*>("--writable-dir"),
                    const_cast<char*>(dir.c_str()), const_cast<char*>("--report-events"), nullptr};
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, gamePath.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent must drop its write end, or the read loop would never see end of file if the game
    // exits early.
    close(out[1]);
    if (spawned != 0) {
      close(out[0]);
      state.SkipWithError("cannot start the game");
      return;
    }
    // Lines until the second scene (the first after loading) is shown.
    FILE* lines = fdopen(out[0], "r");
    char line[256];
    bool shown = false;
    while (!shown && std::fgets(line, sizeof line, lines)) shown = std::string(line).rfind("scene 2", 0) == 0;
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    // Sampled while the process still runs, after the clock has been read.
    rssMb = bench::residentMb(std::to_string(pid));
    kill(pid, SIGTERM);
    int status = 0;
    // Waiting first ensures the game has exited before its folder is removed.
    waitpid(pid, &status, 0);
    std::fclose(lines);
    std::error_code ec;
    fs::remove_all(pattern, ec);
    // Checked only after the clean-up, so a failed launch leaves no process or folder behind.
    if (!shown) {
      state.SkipWithError("the game ended before its first scene");
      return;
    }
    state.SetIterationTime(seconds);
  }
  // Holds the last iteration's size, not an average.
  state.counters["rss_mb"] = rssMb;
}
BENCHMARK(BM_LaunchToFirstSceneInWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace

#!/usr/bin/env bash
# Sets up what is missing, builds everything twice (plain, and with the address
# and undefined-behaviour sanitizers) and runs every test in both builds, then
# gives each fuzz target a few seconds (scripts/fuzz.sh runs them longer).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
jobs=$(nproc)

echo "test: building the plain build (build/)"
cmake -S "$root" -B "$root/build" -G Ninja >/dev/null
cmake --build "$root/build" -j "$jobs"
echo "test: building the sanitizer build (build-asan/)"
cmake -S "$root" -B "$root/build-asan" -G Ninja -DWUXIA_SANITIZE=ON -DWUXIA_BENCH=OFF \
  -DCMAKE_BUILD_TYPE=Debug >/dev/null
cmake --build "$root/build-asan" -j "$jobs"

echo "test: running the tests of the plain build"
ctest --test-dir "$root/build" -j "$jobs" --output-on-failure
echo "test: running the tests of the sanitizer build"
# Leaks of the system's display and sound libraries are not the game's.
ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
  LSAN_OPTIONS="suppressions=$root/scripts/lsan-system.supp" \
  ctest --test-dir "$root/build-asan" -j "$jobs" --output-on-failure

echo "test: fuzzing each reader of outside input for a few seconds"
"$root/scripts/fuzz.sh" 5

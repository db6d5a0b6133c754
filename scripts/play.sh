#!/usr/bin/env bash
# Sets up what is missing, builds the game and starts it in a window.
# Arguments are passed to the game (see `--help`).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/setup.sh"
echo "play: building (build/)"
cmake -S "$root" -B "$root/build" -G Ninja -DWUXIA_BENCH=OFF >/dev/null
cmake --build "$root/build" --target wuxia
# Should build/ be a sanitized build, leaks of the system's display and sound
# libraries are not reported as the game's.
export LSAN_OPTIONS="suppressions=$root/scripts/lsan-system.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}"
exec "$root/build/host/wuxia" "$@"

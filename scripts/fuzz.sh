#!/usr/bin/env bash
# Builds the fuzz targets with clang's libFuzzer and the address and
# undefined-behaviour sanitizers (build-fuzz/) and runs each for the given
# seconds (default 5), all at once.  Each starts from its seed corpus in
# tests/fuzz/<target>/ (read, never written); what it finds new goes to
# build-fuzz/corpus/<target>/, and an input that crashes, leaks, hangs or
# runs out of memory to build-fuzz/crashes/.  Fails when any target does.
#
#   scripts/fuzz.sh          # the short run of scripts/test.sh
#   scripts/fuzz.sh 1800     # half an hour per target
#   scripts/fuzz.sh 60 csv   # one target
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
seconds=${1:-5}
shift || true
targets=("$@")
if ((${#targets[@]} == 0)); then targets=(csv property_list particle_file settings_xml server_reply system_conf loopback_request save_file
  headless_script); fi

build="$root/build-fuzz"
echo "fuzz: building the fuzz targets (build-fuzz/)"
CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja -DWUXIA_FUZZ=ON -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" -j "$(nproc)"

mkdir -p "$build/crashes"
pids=()
for t in "${targets[@]}"; do
  mkdir -p "$build/corpus/$t"
  # The target's own output (its log lines) is closed; libFuzzer's and the
  # sanitizers' reports still reach the log.
  SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy \
    "$build/fuzz/fuzz_$t" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=16384 \
    -close_fd_mask=3 -print_final_stats=1 -artifact_prefix="$build/crashes/$t-" \
    "$build/corpus/$t" "$root/tests/fuzz/$t" >"$build/$t.log" 2>&1 &
  pids+=($!)
done
failed=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(grep -m1 -o 'stat::number_of_executed_units: *[0-9]*' "$build/$t.log" | grep -o '[0-9]*$' || echo "?")
    echo "fuzz: $t: $runs inputs in ${seconds}s, nothing found"
  else
    failed=1
    echo "fuzz: $t FAILED; its report:"
    grep -v '^#' "$build/$t.log" | tail -40
    echo "fuzz: the input is in build-fuzz/crashes/ (replay: build-fuzz/fuzz/fuzz_$t <file>)"
  fi
done
exit $failed

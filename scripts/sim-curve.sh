#!/usr/bin/env bash
# Plays the simulated free player on the shipped tables, prints its table day
# by day and draws the curve (days against the main-line level, the line-up's
# power against the next level's enemies) to build/sim-curve.png.
# WUXIA_SIM_DAYS (30) and WUXIA_SIM_SEED (1) choose the run.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WUXIA_BUILD:-$root/build}
cmake --build "$build" --target app_tests >/dev/null
data="$build/sim-curve.dat"
picture="$build/sim-curve.png"
WUXIA_SIM_PLOT="$data" "$build/tests/app_tests" --gtest_filter='SimulatedPlayer.PrintsTheDayByDayCurve' |
  sed -n '/^seed /,/^\[ /p' | grep -v '^\[ '
if ! command -v gnuplot >/dev/null 2>&1; then
  echo "sim-curve: gnuplot is missing (scripts/setup.sh installs it); the figures are in $data"
  exit 0
fi
gnuplot <<PLOT
set terminal pngcairo size 1200,900 font "sans,11"
set output "$picture"
set multiplot layout 2,1 title "Simulated free player, seed ${WUXIA_SIM_SEED:-1}"
set grid
set key left top
set xlabel "day"
set ylabel "main-line level won"
plot "$data" using 1:2 with linespoints lw 2 pt 7 title "main-line level"
set ylabel "power"
set format y "%.0f"
plot "$data" using 1:3 with linespoints lw 2 pt 7 title "line-up power", \
     "$data" using 1:4 with linespoints lw 2 pt 5 title "next level's enemies"
unset multiplot
PLOT
echo "sim-curve: the curve is in $picture"

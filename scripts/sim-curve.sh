#!/usr/bin/env bash
# Plays the simulated free player on the shipped tables, prints its table day
# by day and draws the curve (days against the main-line level, the line-up's
# power against the next level's enemies) to build/sim-curve.png.
# WUXIA_SIM_DAYS (30) and WUXIA_SIM_SEED (1) choose the run, WUXIA_SIM_SHARE
# (100) the percent of the days the player plays.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build=${WUXIA_BUILD:-$root/build}
cmake --build "$build" --target sim_tests >/dev/null
data="$build/sim-curve.dat"
picture="$build/sim-curve.png"
WUXIA_SIM_PLOT="$data" "$build/tests/sim_tests" --gtest_filter='SimulatedPlayer.PrintsTheDayByDayCurve' |
  sed -n '/^seed /,/^\[ /p' | grep -v '^\[ '
if ! command -v gnuplot >/dev/null 2>&1; then
  echo "sim-curve: gnuplot is missing (scripts/setup.sh installs it); the figures are in $data"
  exit 0
fi
gnuplot <<PLOT
set terminal pngcairo size 1200,900 font "sans,11"
set output "$picture"
set multiplot layout 2,1 title "Simulated free player playing ${WUXIA_SIM_SHARE:-100} % of the days, seed ${WUXIA_SIM_SEED:-1}"
set grid
set key left top
set xlabel "day"
set rmargin 10
set key right bottom
set ylabel "main-line level won"
set yrange [0:800]
set y2label "elite level won"
set y2range [0:800.0/3]
set y2tics
set ytics nomirror
# The last chapter starts at level 736: the finale's climb is above the line.
set arrow 1 from graph 0, first 735 to graph 1, first 735 nohead dt 2 lc rgb "gray40"
set label 1 "last chapter" at graph 0.01, first 760 tc rgb "gray40"
plot "$data" using 1:2 with linespoints lw 2 pt 7 title "main-line level", \
     "$data" using 1:5 axes x1y2 with lines lw 2 dt 3 title "elite level (right scale)"
unset arrow 1
unset label 1
unset y2tics
unset y2label
set ytics mirror
set autoscale y
set key left top
set ylabel "power"
set format y "%.0f"
plot "$data" using 1:3 with linespoints lw 2 pt 7 title "line-up power", \
     "$data" using 1:4 with linespoints lw 2 pt 5 title "next level's enemies"
unset multiplot
PLOT
echo "sim-curve: the curve is in $picture"

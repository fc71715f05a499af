#!/usr/bin/env bash
# The report plot beside gnuplot's: 200 points of a decay with sigma, the
# fitted curve with its 95 % band and a residual panel, as a 1200x800 PNG.
# Times three whole runs of each with hyperfine (when installed, else with
# bash's time): velmor fit --plot (which also reads the file and fits the
# common forms) and one gnuplot script with pngcairo drawing the same
# picture from the same points (its band and residuals written beside the
# points, so that gnuplot only draws).
# Usage: bench/report_plot_gnuplot.sh [build/velmor]
set -euo pipefail
velmor=${1:-build/velmor}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

awk 'BEGIN {
  print "t,counts,sd" > "'"$work"'/decay.csv"
  for (i = 1; i <= 200; i++) {
    t = 0.05 * i; s = 0.03 + 0.05 * exp(-0.3 * t); y = 5 * exp(-0.3 * t) + s * sin(7 * i)
    f = 5 * exp(-0.3 * t); h = 0.02 * f
    printf "%g,%g,%g\n", t, y, s >> "'"$work"'/decay.csv"
    printf "%g %g %g %g %g %g %g\n", t, y, s, f, f - h, f + h, y - f >> "'"$work"'/decay.dat"
  }
}'
cat > "$work/plot.gp" <<GP
set terminal pngcairo size 1200,800 font "DejaVu Sans,10"
set output "$work/gnuplot.png"
set multiplot
set lmargin 10
set origin 0,0.3
set size 1,0.7
set grid
set ylabel "counts"
set key top right box opaque
plot "$work/decay.dat" using 1:5:6 with filledcurves fc rgb "#1f77b4" fs transparent solid 0.2 title "95 % confidence band", \
     "" using 1:4 with lines lw 2 lc rgb "#1f77b4" title "ln(y) = 1.609 - 0.3 x", \
     "" using 1:2:3 with yerrorbars pt 7 ps 0.5 lc rgb "#1a1a1a" title "data ± σ"
set origin 0,0
set size 1,0.3
set ylabel "residual"
set xlabel "t"
unset key
plot "$work/decay.dat" using 1:7:3 with yerrorbars pt 7 ps 0.5 lc rgb "#1a1a1a", 0 lc rgb "#1f77b4"
unset multiplot
GP

velmor_run="$velmor fit $work/decay.csv --sigma sd --plot $work/velmor.png --plot-size 1200x800"
gnuplot_run="gnuplot $work/plot.gp"
if command -v hyperfine >/dev/null; then
  hyperfine --warmup 2 --runs 20 -N "$velmor_run" "$gnuplot_run"
else
  for run in "$velmor_run" "$gnuplot_run"; do
    echo "$run"
    time (for k in 1 2 3; do $run >/dev/null; done)
  done
fi

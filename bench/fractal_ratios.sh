#!/usr/bin/env bash
# nodra's counting against the independent loops (bench_fractal's
# BM_Counting and BM_IndependentLoop), on one thread and on every core: each
# benchmark run ROUNDS times, the best rate kept (a shared machine's other
# work only ever slows a run down), then the ratios nodra / yardstick.
#   bench/fractal_ratios.sh [BENCH_FRACTAL] [ROUNDS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-$root/build/bench/bench_fractal}
rounds=${2:-5}
cores=$(nproc)
out=$(mktemp)
trap 'rm -f "$out"' EXIT
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg)"
for ((r = 0; r < rounds; r++)); do
  "$bench" --benchmark_filter='BM_Counting|BM_IndependentLoop' --benchmark_min_time=0.5 \
    --benchmark_format=csv 2>/dev/null >>"$out"
done
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
# The best rate of each benchmark, in G iterations a second.
awk -F, '
  # The CSV has the counters as columns; iterations/s is found by its header.
  /^name,/ { col = 0; for (i = 1; i <= NF; i++) if ($i ~ /iterations\/s/) col = i; next }
  col && $1 ~ /^"BM_/ {
    name = $1; gsub(/"/, "", name); sub(/\/real_time$/, "", name)
    if ($col + 0 > best[name]) best[name] = $col + 0
  }
  END { for (n in best) printf "%s %.3f\n", n, best[n] / 1e9 }' "$out" | sort >"$out.best"
trap 'rm -f "$out" "$out.best"' EXIT
awk '{ printf "%-58s %7.3f G iterations/s\n", $1, $2 }' "$out.best"
echo
# nodra's AVX-512 and AVX2 kernels on one thread against the loops of the
# same instructions; its fastest kernel on more threads against each loop on
# as many.
awk -v cores="$cores" '
  { best[$1] = $2 }
  END {
    split("PlainAvx512 ThreeVectorAvx2 LaneRefillAvx512 LaneRefillAvx2", loops, " ")
    for (k = 1; k <= 4; k++) {
      l = loops[k]
      mine = best["BM_Counting/kernel:" (l ~ /512/ ? 3 : 2) "/threads:1"]
      one = best["BM_IndependentLoop/" l "/threads:1"]
      if (one == 0) continue
      line = sprintf("nodra / %-16s 1 thread %.2f (%s)", l, mine / one, l ~ /512/ ? "AVX-512" : "AVX2")
      for (t = 2; t <= cores; t = (t * 2 < cores || t == cores ? t * 2 : cores)) {
        many = best["BM_Counting/kernel:4/threads:" t]
        all = best["BM_IndependentLoop/" l "/threads:" t]
        if (all > 0) line = line sprintf(", %d threads %.2f", t, many / all)
      }
      print line
    }
  }' "$out.best"

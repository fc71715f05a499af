#!/usr/bin/env bash
# How long the whole space of the exhaustive search takes: every function
# and every transform active, 1 to 9 terms, over 200 points on which none
# of them fails. For each number of terms the rate of one slice (about
# SECONDS_PER_COUNT seconds of trials, single-threaded and on THREADS
# threads) is measured, and the whole space's time follows from the number
# of trials of that count. A slice starts with an empty table, as every
# part of a cluster run does.
#   bench/search_space_time.sh [VELMOR] [THREADS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
velmor=${1:-$root/build/velmor}
threads=${2:-$(nproc)}
seconds_per_count=${SECONDS_PER_COUNT:-2}
D=$(mktemp -d)
trap 'rm -rf "$D"' EXIT
cd "$D"
awk 'BEGIN { print "x,y"; for (k = 1; k <= 200; k++) { x = 1.05 + 0.01 * k;
  printf "%.6g,%.10g\n", x, 2 + 0.8 * x + 3 / x + 0.05 * sin(7 * k) } }' >space.csv

# The seconds a slice of `trials` trials of n terms takes on t threads.
slice_seconds() {
  local n=$1 parts=$2 t=$3 start end
  start=$(date +%s.%N)
  "$velmor" search space.csv terms$n.ESD --part 1/"$parts" --out slice.json --threads "$t" \
    2>/dev/null
  end=$(date +%s.%N)
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.6f", b - a }'
}
# The trials of one slice (the part file says the whole count).
trials_of() { sed -n 's/^ *"equations": \([0-9]*\),$/\1/p' slice.json; }

printf '%-6s %18s %14s %14s %16s\n' terms trials "ns/trial 1t" "ns/trial ${threads}t" "1-core days"
total_one=0 total_all=0 total_trials=0
for n in 1 2 3 4 5 6 7 8 9; do
  printf '*********\n*********\n************\n%d\n%d\n.\n' "$n" "$n" >terms$n.ESD
  # A first small slice gives the count and a first rate.
  "$velmor" search space.csv terms$n.ESD --part 1/999999 --out slice.json --threads 1 2>/dev/null
  count=$(trials_of)
  parts=$(awk -v c="$count" 'BEGIN { p = int(c / 200000); print (p < 1 ? 1 : (p > 999999 ? 999999 : p)) }')
  s=$(slice_seconds "$n" "$parts" 1)
  slice=$(awk -v c="$count" -v p="$parts" 'BEGIN { printf "%d", c / p }')
  # Then slices of about seconds_per_count seconds.
  rate=$(awk -v t="$slice" -v s="$s" 'BEGIN { print t / s }')
  parts=$(awk -v c="$count" -v r="$rate" -v w="$seconds_per_count" \
    'BEGIN { p = int(c / (r * w)); print (p < 1 ? 1 : (p > 999999 ? 999999 : p)) }')
  slice=$(awk -v c="$count" -v p="$parts" 'BEGIN { printf "%d", c / p }')
  one=$(slice_seconds "$n" "$parts" 1)
  all=$(slice_seconds "$n" "$parts" "$threads")
  ns_one=$(awk -v s="$one" -v t="$slice" 'BEGIN { printf "%.1f", s / t * 1e9 }')
  ns_all=$(awk -v s="$all" -v t="$slice" 'BEGIN { printf "%.1f", s / t * 1e9 }')
  days=$(awk -v c="$count" -v ns="$ns_one" 'BEGIN { printf "%.4g", c * ns * 1e-9 / 86400 }')
  printf '%-6s %18s %14s %14s %16s\n' "$n" "$count" "$ns_one" "$ns_all" "$days"
  total_one=$(awk -v a="$total_one" -v c="$count" -v ns="$ns_one" 'BEGIN { print a + c * ns * 1e-9 }')
  total_all=$(awk -v a="$total_all" -v c="$count" -v ns="$ns_all" 'BEGIN { print a + c * ns * 1e-9 }')
  total_trials=$(awk -v a="$total_trials" -v c="$count" 'BEGIN { printf "%.0f", a + c }')
done
cores=$(nproc)
awk -v t="$total_trials" -v one="$total_one" -v all="$total_all" -v th="$threads" -v cores="$cores" 'BEGIN {
  printf "\nwhole space: %.4g trials\n", t
  printf "one core:                                        %9.1f days\n", one / 86400
  printf "%3d threads, measured side by side:              %9.2f days\n", th, all / 86400
  printf "one machine of %2d cores (%d times one core):     %9.2f days\n", cores, cores, one / cores / 86400
  printf "100 machines of %2d cores:                        %9.2f hours\n", cores, one / cores / 100 / 3600
}'

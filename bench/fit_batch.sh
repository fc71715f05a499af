#!/usr/bin/env bash
# The batch fit against a NumPy script that fits the same 18 common forms in
# one process (bench/fit_forms_numpy.py, Debian's /usr/bin/python3 with
# python3-numpy and python3-scipy): 1,000 CSV files of 200 points each, all
# fitted in one run of each, timed by hyperfine; velmor on one thread and on
# THREADS (VELMOR_THREADS), the NumPy script on its one. The time per file
# leaves out each program's start (the time of a run over one file).
#   bench/fit_batch.sh [VELMOR] [FILES] [THREADS]
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
velmor=${1:-$root/build/velmor}
files=${2:-1000}
threads=${3:-$(nproc)}
python=/usr/bin/python3
command -v hyperfine >/dev/null || { echo "fit_batch: hyperfine is needed" >&2; exit 1; }
D=$(mktemp -d)
trap 'rm -rf "$D"' EXIT
cd "$D"
for ((i = 0; i < files; i++)); do
  awk -v seed="$i" 'BEGIN { srand(seed + 1); print "x,y"; for (k = 1; k <= 200; k++) {
    x = 0.05 * k; printf "%.6g,%.8g\n", x, 2 + 0.8 * x + 3 / x + 0.05 * (rand() - 0.5) } }' \
    >"run$i.csv"
done
ls run*.csv >list.txt
head -n 1 list.txt >one.txt
hyperfine --warmup 1 --runs 5 --export-json times.json \
  -n "velmor 1" "VELMOR_THREADS=1 $velmor fit --files-from one.txt --format csv >/dev/null" \
  -n "velmor $files" "VELMOR_THREADS=1 $velmor fit --files-from list.txt --format csv >/dev/null" \
  -n "velmor $files threads" \
  "VELMOR_THREADS=$threads $velmor fit --files-from list.txt --format csv >/dev/null" \
  -n "numpy 1" "$python $root/bench/fit_forms_numpy.py --files-from one.txt >/dev/null" \
  -n "numpy $files" "$python $root/bench/fit_forms_numpy.py --files-from list.txt >/dev/null" \
  >/dev/null
$python - "$files" "$threads" <<'PY'
import json, sys
files, threads = int(sys.argv[1]), int(sys.argv[2])
t = {r["command"]: r["median"] for r in json.load(open("times.json"))["results"]}
v = (t["velmor %d" % files] - t["velmor 1"]) / (files - 1) * 1e3
vt = (t["velmor %d threads" % files] - t["velmor 1"]) / (files - 1) * 1e3
n = (t["numpy %d" % files] - t["numpy 1"]) / (files - 1) * 1e3
print("start:    velmor %.1f ms, numpy script %.1f ms" % (t["velmor 1"] * 1e3, t["numpy 1"] * 1e3))
print("per file: numpy script %.3f ms" % n)
print("          velmor, 1 thread   %.3f ms: %.2fx faster" % (v, n / v))
print("          velmor, %d threads %.3f ms: %.2fx faster" % (threads, vt, n / vt))
PY

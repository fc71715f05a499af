#!/usr/bin/env bash
# Search parts with a checkpoint, killed (SIGKILL) at random moments and
# run again until they end: every part file is byte for byte that of an
# uninterrupted run, and so is the merge.
set -euo pipefail
velmor=$1
D=$(mktemp -d /tmp/velmor-checkpoint-XXXXXX)
trap 'rm -rf "$D"' EXIT
cd "$D"
awk 'BEGIN { print "x,y"; for (k = 1; k <= 200; k++) { x = 0.05 * k;
  printf "%.6g,%.10g\n", x, 2 + 0.8 * x + 3 / x + 0.05 * sin(7 * k) } }' >data.csv
# Every X transform and seven functions, up to 4 terms where the build is
# fast (a tenth of a second a part in Release), up to 3 where it is slow
# (the sanitizers: 4 terms would take minutes): long enough a part for
# kills to come after saves.
definition() { printf '*********\n***......\n*******..**.\n%d\n1\n.\n' "$1"; }
definition 3 >search.ESD
begin=$(date +%s%N)
"$velmor" search data.csv search.ESD --part 1/4 --out probe.json --threads 2 2>/dev/null
[ $((($(date +%s%N) - begin) / 1000000)) -ge 300 ] || definition 4 >search.ESD
rm -f probe.json
parts=4 kills=0 resumed=0
for k in $(seq $parts); do
  # The uninterrupted part, and how long it takes in this build: the kills
  # come at random moments within that time, wherever the part then is.
  begin=$(date +%s%N)
  "$velmor" search data.csv search.ESD --part $k/$parts --out whole-$k.json --threads 2 2>/dev/null
  took_ms=$((($(date +%s%N) - begin) / 1000000))
  # About twenty saves a run, however fast the build.
  VELMOR_CHECKPOINT_SECONDS=$(awk -v t=$took_ms 'BEGIN { printf "%.4f", (t < 20 ? 20 : t) / 20000 }')
  export VELMOR_CHECKPOINT_SECONDS
  for attempt in 1 2 3 4; do
    "$velmor" search data.csv search.ESD --part $k/$parts --out part-$k.json --threads 2 \
      --checkpoint part-$k.checkpoint 2>>log-$k.txt &
    pid=$!
    sleep "$(awk -v r=$RANDOM -v t=$took_ms 'BEGIN { printf "%.3f", t * (0.2 + (r % 750) / 1000) / 1000 }')"
    kill -KILL $pid 2>/dev/null && kills=$((kills + 1)) || true
    { wait $pid; } 2>/dev/null || true
    [ -f part-$k.json ] && break
  done
  # The last run is left to end (also after a kill between the writing of
  # the part and the removal of its checkpoint).
  { [ -f part-$k.json ] && [ ! -e part-$k.checkpoint ]; } ||
    "$velmor" search data.csv search.ESD --part $k/$parts --out part-$k.json --threads 2 \
      --checkpoint part-$k.checkpoint 2>>log-$k.txt
  [ ! -e part-$k.checkpoint ] || { echo "FAILED: part $k left its checkpoint"; exit 1; }
  cmp whole-$k.json part-$k.json || { echo "FAILED: part $k differs after its kills"; exit 1; }
  resumed=$((resumed + $(grep -c "taken up at trial" log-$k.txt || true)))
done
"$velmor" merge whole-*.json >whole.txt
"$velmor" merge part-*.json >merged.txt
cmp whole.txt merged.txt || { echo "FAILED: the merge differs"; exit 1; }
[ $kills -gt 0 ] && [ $resumed -gt 0 ] ||
  { echo "FAILED: $kills kills, $resumed resumes: the test did not test"; exit 1; }
echo "PASSED: $parts parts killed $kills times, taken up $resumed times, byte-identical"

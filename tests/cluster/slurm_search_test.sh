#!/usr/bin/env bash
# A one-node Slurm cluster stood up on this machine for the length of the
# test (munge and the two daemons in a scratch folder, on free high ports),
# tools/slurm-search run on it as an array of 8 parts, and the merged table
# compared byte for byte with one whole run of the same search. Skipped
# (exit 77) when it cannot run: not root, or Slurm or munge not installed.
# The daemons are stopped when the test ends, also when it fails.
set -euo pipefail
velmor=$1 slurm_search=$2

skip() {
  echo "SKIPPED: $*"
  exit 77
}
[ "$(id -u)" = 0 ] || skip "the one-node Slurm cluster needs root (slurmd runs jobs as their user)"
for program in slurmctld slurmd sbatch squeue sinfo munged mungekey; do
  command -v "$program" >/dev/null ||
    skip "$program not installed (Debian: slurmctld slurmd slurm-client munge)"
done

D=$(mktemp -d /tmp/velmor-slurm-XXXXXX)
chmod 755 "$D"
pids=()
cleanup() {
  local status=$?
  # Daemons first (each by the id it was started with), then the folder.
  for ((i = ${#pids[@]} - 1; i >= 0; i--)); do kill "${pids[i]}" 2>/dev/null || true; done
  for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
  if [ $status -ne 0 ] && [ $status -ne 77 ]; then
    for log in "$D"/log/* "$D"/out/*.log; do
      [ -f "$log" ] && { echo "--- $log"; tail -n 20 "$log"; }
    done
  fi
  rm -rf "$D"
  exit $status
}
trap cleanup EXIT
trap 'exit 130' INT TERM

# Two free ports above 20000, different on every run so that tests running
# side by side do not meet.
free_port() {
  local port
  for _ in $(seq 200); do
    port=$((20000 + RANDOM % 40000))
    # Nothing answers on it (bash connects through /dev/tcp).
    if ! (: >"/dev/tcp/127.0.0.1/$port") 2>/dev/null; then
      echo "$port"
      return
    fi
  done
  skip "no free port found"
}
ctld_port=$(free_port)
slurmd_port=$(free_port)
[ "$ctld_port" != "$slurmd_port" ] || slurmd_port=$((ctld_port + 1))
host=$(hostname -s)
cpus=$(nproc)
[ "$cpus" -le 4 ] || cpus=4

mkdir -p "$D"/{munge,state,spool,log,run,out}
chmod 755 "$D/munge"
export SLURM_CONF=$D/slurm.conf
cat >"$SLURM_CONF" <<EOF
ClusterName=velmortest
SlurmctldHost=$host(127.0.0.1)
SlurmUser=root
SlurmdUser=root
SlurmctldPort=$ctld_port
SlurmdPort=$slurmd_port
AuthType=auth/munge
CredType=cred/munge
AuthInfo=socket=$D/munge/munge.socket.2
StateSaveLocation=$D/state
SlurmdSpoolDir=$D/spool
SlurmctldPidFile=$D/run/slurmctld.pid
SlurmdPidFile=$D/run/slurmd.pid
SlurmctldLogFile=$D/log/slurmctld.log
SlurmdLogFile=$D/log/slurmd.log
ProctrackType=proctrack/linuxproc
TaskPlugin=task/none
SelectType=select/cons_tres
SelectTypeParameters=CR_CPU
JobAcctGatherType=jobacct_gather/none
AccountingStorageType=accounting_storage/none
JobCompType=jobcomp/none
MpiDefault=none
MailProg=/bin/true
ReturnToService=2
SlurmdParameters=config_overrides
SchedulerParameters=batch_sched_delay=0
NodeName=$host NodeAddr=127.0.0.1 CPUs=$cpus State=UNKNOWN
PartitionName=debug Nodes=$host Default=YES MaxTime=INFINITE State=UP
EOF
mungekey -c -k "$D/munge/munge.key"
munged -F --key-file="$D/munge/munge.key" --socket="$D/munge/munge.socket.2" \
  --pid-file="$D/munge/munged.pid" --seed-file="$D/munge/munged.seed" \
  >"$D/log/munged.out" 2>&1 &
pids+=($!)
for _ in $(seq 100); do [ -S "$D/munge/munge.socket.2" ] && break; sleep 0.1; done
slurmctld -D >"$D/log/slurmctld.out" 2>&1 </dev/null &
pids+=($!)
slurmd -D >"$D/log/slurmd.out" 2>&1 </dev/null &
pids+=($!)
for _ in $(seq 300); do
  sinfo -h -o %t 2>/dev/null | grep -qx idle && break
  sleep 0.1
done
sinfo -h -o %t | grep -qx idle || { echo "FAILED: the node did not become idle"; exit 1; }

# A small search: 200 points, the start definition with 4 terms at most.
cd "$D/out"
awk 'BEGIN { print "x,y"; for (k = 1; k <= 200; k++) { x = 0.05 * k;
  printf "%.6g,%.10g\n", x, 2 + 0.8 * x + 3 / x + 0.05 * sin(7 * k) } }' >data.csv
printf '***......\n***......\n***......**.\n4\n1\n.\n' >search.ESD
"$velmor" fit data.csv --search search.ESD >whole.txt

"$slurm_search" data.csv search.ESD 8 --dir parts --velmor "$velmor" --wait --time=5
ls parts/part-{1..8}.json >/dev/null
if ! cmp whole.txt parts/merged.txt; then
  echo "FAILED: the merge of the 8 array tasks differs from one whole run"
  diff whole.txt parts/merged.txt | head -20
  exit 1
fi
# No job is left behind.
[ -z "$(squeue -h)" ] || { echo "FAILED: jobs left in the queue"; squeue; exit 1; }
echo "PASSED: 8 array tasks on a one-node Slurm cluster merge into the whole run's table"

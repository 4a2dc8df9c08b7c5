# Helpers for the benchmark scripts; sourced by bench/NAME.sh, run through bench/run.
set -euo pipefail
NW_BENCH_TMP=${NW_BENCH_TMP:-$(mktemp -d)}
trap 'rm -rf "$NW_BENCH_TMP"' EXIT

# gen_edges NODES LINKS SEED: prints the path of a seeded random edge file (made once per run).
gen_edges() {
  local out="$NW_BENCH_TMP/edges-$1-$2-$3.bin"
  [ -f "$out" ] || /usr/bin/python3 "$NW_BENCH_DIR/gen_edges.py" "$out" "$1" "$2" "$3"
  echo "$out"
}

# run_octave SCRIPT ARGS...: runs bench/SCRIPT.m with the toolbox on the path; the script reads
# its arguments with argv().
run_octave() {
  local script=$1; shift
  octave-cli --no-gui --norc --no-history --quiet \
    --path "$NW_BUILD/mex:$NW_BUILD/testmex:$NW_ROOT/companions:$NW_BENCH_DIR" \
    "$NW_BENCH_DIR/$script.m" "$@"
}

# run_python SCRIPT ARGS...: runs bench/SCRIPT.py with Debian's python3 (networkx, igraph).
run_python() {
  local script=$1; shift
  env -u PYTHONPATH /usr/bin/python3 "$NW_BENCH_DIR/$script.py" "$@"
}

# ratio LINES: reads "label seconds MiB" lines and prints each with its time relative to the last.
ratio() {
  awk -F'\t' '{ l[NR]=$1; t[NR]=$2; m[NR]=$3 } END {
    for (i = 1; i <= NR; i++)
      printf "%-48s %9.4f s %8.1f MiB   x%.2f of %s\n", l[i], t[i], m[i], t[i] / t[NR], l[NR] }'
}

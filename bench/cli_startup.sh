#!/usr/bin/env bash
# What halvek-cli's start-up costs. Prints the shared libraries it loads,
# the median wall time of many small mazes written as PNG, and the median
# whole run carving 16 M cells (zero-size cells, a 30 x 30 picture), wall
# and processor time, against one carving of the plain-C carver of
# carve_bench on the same grid, run in turns. On a busy machine the
# processor times are the ones to compare. Given an older
# halvek-cli, runs it in turns with build/halvek-cli and prints both.
# Usage: bench/cli_startup.sh [older-halvek-cli] [small-runs] [large-runs]
set -euo pipefail
cd "$(dirname "$0")/.."
programs=(build/halvek-cli)
[ -n "${1:-}" ] && programs=("$1" build/halvek-cli)
small_runs=${2:-200}
large_runs=${3:-5}
folder=$(mktemp -d /tmp/halvek-startup.XXXXXX)
trap 'rm -rf "$folder"' EXIT

median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }
# Milliseconds one run of the program with the given options takes.
run_ms() {
  local start=$EPOCHREALTIME
  "$@" --quiet --output "$folder/x.png" >/dev/null
  local end=$EPOCHREALTIME
  awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f\n", (b - a) * 1000 }'
}

# Wall and processor (user + system) milliseconds of one run.
run_cpu_ms() {
  /usr/bin/time -o "$folder/time" -f "%e %U %S" "$@" --quiet --output "$folder/x.png" >/dev/null
  awk '{ printf "%.0f %.0f\n", $1 * 1000, ($2 + $3) * 1000 }' "$folder/time"
}

declare -A small large large_cpu
for program in "${programs[@]}"; do
  echo "$program: $(ldd "$program" | wc -l) shared libraries"
done
for ((i = 1; i <= small_runs; i++)); do
  for program in "${programs[@]}"; do
    small[$program]+="$(run_ms "$program" --cols 10 --rows 10) "
  done
done
plain=PlainCarve
for ((i = 1; i <= large_runs; i++)); do
  for program in "${programs[@]}"; do
    read -r wall cpu < <(run_cpu_ms "$program" --width 0 --height 0 --cols 4096 --rows 4096 --seed 1)
    large[$program]+="$wall "
    large_cpu[$program]+="$cpu "
  done
  # One carving of the plain-C carver in its own process, in turn with the runs above.
  read -r wall cpu < <(build/bench/carve_bench --benchmark_filter='BM_PlainCarve/cols:4096/rows:4096' \
    --benchmark_min_time=0 --benchmark_format=csv 2>/dev/null | awk -F, 'END { printf "%.0f %.0f\n", $3, $4 }')
  large[$plain]+="$wall "
  large_cpu[$plain]+="$cpu "
done
for program in "${programs[@]}"; do
  echo "$program: 10 x 10 PNG, median of $small_runs: $(tr ' ' '\n' <<<"${small[$program]}" | grep . | median) ms"
done
for program in "${programs[@]}" "$plain"; do
  echo "$program: 4096 x 4096 cells, median of $large_runs: $(tr ' ' '\n' <<<"${large[$program]}" | grep . | median) ms," \
    "processor $(tr ' ' '\n' <<<"${large_cpu[$program]}" | grep . | median) ms"
done

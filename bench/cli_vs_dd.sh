#!/usr/bin/env bash
# Runs halvek-cli and dd side by side on files of the same size, in turns,
# and prints each run's wall time and peak memory, then the medians and the
# ratio. dd writes the same number of bytes to a new file and syncs it, as a
# save does. Usage: bench/cli_vs_dd.sh [runs] -- halvek-cli options...
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-5}
shift || true
[ "${1:-}" = "--" ] && shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--width 16000 --height 16000 --cols 4000 --rows 4000 --depth 24)
folder=$(mktemp -d /tmp/halvek-bench.XXXXXX)
trap 'rm -rf "$folder"' EXIT

timed() { /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -n 1; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

cli_times=() dd_times=()
for ((i = 1; i <= runs; i++)); do
  read -r seconds kib < <(timed build/halvek-cli "${options[@]}" --seed 1 --quiet --output "$folder/maze.bmp")
  bytes=$(stat -c %s "$folder/maze.bmp")
  rm -f "$folder/maze.bmp"
  cli_times+=("$seconds")
  echo "halvek-cli: ${seconds} s, peak ${kib} KiB, ${bytes} bytes"
  read -r seconds _ < <(timed dd if=/dev/zero of="$folder/dd.bin" bs=4M count="$((bytes / 4194304))" \
    conv=fdatasync status=none)
  rm -f "$folder/dd.bin"
  dd_times+=("$seconds")
  echo "dd:         ${seconds} s"
done
cli=$(printf '%s\n' "${cli_times[@]}" | median)
dd=$(printf '%s\n' "${dd_times[@]}" | median)
echo "median halvek-cli ${cli} s, dd ${dd} s, ratio $(awk -v a="$cli" -v b="$dd" 'BEGIN { printf "%.2f", a / b }')"

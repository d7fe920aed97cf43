#!/usr/bin/env bash
# Times halvek-cli writing books of 100 and 1000 mazes (4 to a page, with
# the answers) in turns, and prints each run's wall time, peak memory and
# pages, then the medians: the time should grow with the count, the memory
# not, as each page's mazes are made while it is painted.
# Usage: bench/book_bench.sh [runs] -- halvek-cli options...
set -euo pipefail
cd "$(dirname "$0")/.."
runs=${1:-3}
shift || true
[ "${1:-}" = "--" ] && shift
options=("$@")
[ ${#options[@]} -gt 0 ] || options=(--cols 20 --rows 20)
folder=$(mktemp -d /tmp/halvek-bench.XXXXXX)
trap 'rm -rf "$folder"' EXIT

timed() { /usr/bin/time -f "%e %M" "$@" 2>&1 >/dev/null | tail -n 1; }
median() { sort -n | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

declare -A times memories
for ((i = 1; i <= runs; i++)); do
  for count in 100 1000; do
    read -r seconds kib < <(timed build/halvek-cli "${options[@]}" --seed 1 --book "$count" --per-page 4 --answers \
      --quiet --output "$folder/book.pdf")
    pages=$(pdfinfo "$folder/book.pdf" | sed -n 's/^Pages: *//p')
    bytes=$(stat -c %s "$folder/book.pdf")
    rm -f "$folder/book.pdf"
    times[$count]+="$seconds "
    memories[$count]+="$kib "
    echo "--book $count: ${seconds} s, peak ${kib} KiB, ${pages} pages, ${bytes} bytes"
  done
done
for count in 100 1000; do
  echo "median --book $count: $(tr ' ' '\n' <<<"${times[$count]}" | grep . | median) s," \
    "peak $(tr ' ' '\n' <<<"${memories[$count]}" | grep . | median) KiB"
done

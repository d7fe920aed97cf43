#!/usr/bin/env bash
# The instructions carving takes, counted by callgrind, which gives the same
# count however loaded the machine is. For each algorithm on the square grid
# and each carving of any grid on hexagons, triangles and circles, counts
# the instructions executed inside the carving call of halvek-cli
# (maze::CarveWith, shape::CarveGraph) and prints them a cell. Given an
# older halvek-cli, counts both and prints the ratio.
# Usage: bench/carve_instructions.sh [older-halvek-cli] [cells across]
set -euo pipefail
cd "$(dirname "$0")/.."
older=${1:-}
side=${2:-1000}
folder=$(mktemp -d /tmp/halvek-instructions.XXXXXX)
trap 'rm -rf "$folder"' EXIT

square=(backtracker prim kruskal wilson aldous-broder hunt-and-kill growing-tree
        binary-tree sidewinder eller division)
any=(backtracker prim kruskal wilson aldous-broder hunt-and-kill growing-tree)

# The instructions inside the function matching `$1` in one run of the rest.
instructions() {
  local collect=$1
  shift
  valgrind --tool=callgrind --callgrind-out-file="$folder/out" --toggle-collect="$collect" \
    "$@" --seed 1 --quiet --output "$folder/x.bmp" >/dev/null 2>&1
  awk '/^summary:/ { print $2 }' "$folder/out"
}

# The cells of a maze: its openings and one.
cells_of() {
  echo $(($("$@" --seed 1 --quiet --openings --output "$folder/x.bmp" | wc -l) + 1))
}

report() {
  local name=$1 collect=$2
  shift 2
  local options=("$@") cells new old
  cells=$(cells_of build/halvek-cli "${options[@]}")
  new=$(instructions "$collect" build/halvek-cli "${options[@]}")
  if [ -n "$older" ]; then
    old=$(instructions "$collect" "$older" "${options[@]}")
    awk -v n="$name" -v o="$old" -v w="$new" -v c="$cells" \
      'BEGIN { printf "%-30s %12d cells  before %7.1f  after %7.1f a cell  after/before %.3f\n", n, c, o / c, w / c, w / o }'
  else
    awk -v n="$name" -v w="$new" -v c="$cells" 'BEGIN { printf "%-30s %12d cells  %7.1f a cell\n", n, c, w / c }'
  fi
}

# Four pixels a cell, so that no run warns of cells smaller than a pixel.
pixels=$((side * 4))
grid=(--cols "$side" --rows "$side" --width "$pixels" --height "$pixels")
for algorithm in "${square[@]}"; do
  report "square $algorithm" 'maze::CarveWith*' "${grid[@]}" --algorithm "$algorithm"
done
for shape in hex triangle circle; do
  options=("${grid[@]}")
  # A circle of n rings holds about 2.2 n² cells: as many as the others' grids.
  [ "$shape" = circle ] && options=(--rows "$((side * 2 / 3))" --width "$pixels" --height "$pixels")
  for algorithm in "${any[@]}"; do
    report "$shape graph $algorithm" 'shape::CarveGraph*' "${options[@]}" --shape "$shape" --algorithm "$algorithm"
  done
done

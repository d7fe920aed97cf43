#!/usr/bin/env bash
# Makes docs/algorithms.png: the same maze size and seed carved by each
# algorithm, labelled with its command-line name, in a grid of 4 x 3 tiles.
# An algorithm this halvek-cli does not know is left out with a line on
# standard error. Needs ImageMagick (montage). Usage, from anywhere:
#   tools/make_algorithms_png.sh [halvek-cli]   (default build/halvek-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/halvek-cli}
output=docs/algorithms.png
algorithms=(backtracker prim kruskal wilson aldous-broder hunt-and-kill growing-tree binary-tree sidewinder eller
            division)
folder=$(mktemp -d /tmp/halvek-algorithms.XXXXXX)
trap 'rm -rf "$folder"' EXIT

tiles=()
for name in "${algorithms[@]}"; do
  if ! message=$("$cli" --algorithm "$name" --cols 20 --rows 20 --width 300 --height 300 --seed 7 --quiet \
                   --output "$folder/$name.png" 2>&1); then
    echo "make_algorithms_png.sh: skipped $name: $message" >&2
    continue
  fi
  tiles+=(-label "$name" "$folder/$name.png")
done
[ ${#tiles[@]} -gt 0 ] || { echo "make_algorithms_png.sh: no algorithm could be carved" >&2; exit 1; }

/usr/bin/montage -font DejaVu-Sans -pointsize 16 "${tiles[@]}" -tile 4x3 -geometry +6+6 -background white \
  -strip -define png:exclude-chunks=date,time "$output"
echo "wrote $output ($((${#tiles[@]} / 3)) algorithms)"

#!/usr/bin/env bash
# Makes docs/shapes.png: a maze of each shape and two masks (docs/heart.png
# and the word 迷宫), each with its solution and labelled with the options
# that make it. Needs ImageMagick (montage, convert). Usage, from anywhere:
#   tools/make_shapes_png.sh [halvek-cli]   (default build/halvek-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/halvek-cli}
output=docs/shapes.png
folder=$(mktemp -d /tmp/halvek-shapes.XXXXXX)
trap 'rm -rf "$folder"' EXIT

# Each tile: its file name, then the options that make it.
tiles=(
  "hex|--shape hex --cols 16 --rows 14"
  "triangle|--shape triangle --cols 22 --rows 12"
  "circle|--shape circle --rows 9 --entrance centre --exit outer:0"
  "heart|--mask docs/heart.png --cols 32 --rows 30"
)
labelled=()
for tile in "${tiles[@]}"; do
  name=${tile%%|*}
  options=${tile#*|}
  # shellcheck disable=SC2086  # the options are words on purpose
  "$cli" $options --width 360 --height 330 --seed 7 --solution --quiet --output "$folder/$name.png"
  labelled+=(-label "${options%% --cols*}" "$folder/$name.png")
done
"$cli" --shape hex --mask-text 迷宫 --cols 56 --rows 26 --width 720 --height 330 --seed 7 --solution --quiet \
  --output "$folder/text.png"

font=/usr/share/fonts/truetype/wqy/wqy-microhei.ttc
/usr/bin/montage -font "$font" -pointsize 15 "${labelled[@]}" -tile 4x1 -geometry +6+6 -background white \
  "$folder/top.png"
/usr/bin/montage -font "$font" -pointsize 15 -label "--shape hex --mask-text 迷宫" "$folder/text.png" \
  -geometry +6+6 -background white "$folder/bottom.png"
width=$(identify -format %w "$folder/top.png")
/usr/bin/convert "$folder/top.png" \( "$folder/bottom.png" -gravity center -background white -extent "${width}x" \) \
  -append -strip -define png:exclude-chunks=date,time "$output"
echo "wrote $output"

#!/usr/bin/env bash
# Makes docs/book.png: the first page of a book of mazes and its first page
# of answers side by side, as halvek-cli writes them, drawn by poppler's
# pdftoppm and put together by ImageMagick. Usage, from anywhere:
#   tools/make_book_png.sh [halvek-cli]   (default build/halvek-cli)
set -euo pipefail
cd "$(dirname "$0")/.."
cli=${1:-build/halvek-cli}
output=docs/book.png
folder=$(mktemp -d /tmp/halvek-book.XXXXXX)
trap 'rm -rf "$folder"' EXIT

"$cli" --cols 12 --rows 12 --seed 2024 --book 4 --per-page 2 --answers --title "春天的迷宫 Spring mazes" --quiet \
  --output "$folder/book.pdf"
# Page 1 holds mazes 1 and 2; page 3, the first after the two of mazes, the answers.
pdftoppm -r 60 -png -f 1 -l 1 -singlefile "$folder/book.pdf" "$folder/mazes"
pdftoppm -r 60 -png -f 3 -l 3 -singlefile "$folder/book.pdf" "$folder/answers"
/usr/bin/convert "$folder/mazes.png" "$folder/answers.png" -bordercolor '#b0b0b0' -border 1 \
  -bordercolor white -border 8 -gravity center +append -strip -define png:exclude-chunks=date,time "$output"
echo "wrote $output"

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
tools/setup.sh
tools/build.sh
if [ -x build/halvek ] && { [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ]; }; then
  exec build/halvek "$@"
fi
if [ -x build/halvek ]; then
  echo "No display here, so the window cannot open; making the default maze with halvek-cli instead."
fi
build/halvek-cli --output maze.bmp
echo "Wrote the default maze (1000 x 1000 pixels, 100 x 100 cells) to $(pwd)/maze.bmp"

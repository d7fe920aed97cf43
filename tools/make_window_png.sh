#!/usr/bin/env bash
# Redraws docs/window.png: the window with a 4000 × 4000-cell maze fitted to
# it, its solution shown, and the overview open. Runs the window on a display of its own (Xvfb,
# openbox) with settings of its own, drives it with xdotool and takes the
# picture with ImageMagick's import.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
display=:97
work=$(mktemp -d)
pids=()
trap 'kill "${pids[@]}" 2>/dev/null || true; rm -rf "$work"' EXIT

Xvfb "$display" -screen 0 1280x1024x24 >/dev/null 2>&1 &
pids+=($!)
export DISPLAY=$display
sleep 1
openbox >/dev/null 2>&1 &
pids+=($!)
sleep 1
XDG_CONFIG_HOME=$work XDG_RUNTIME_DIR=$work "$build/halvek" &
pids+=($!)

xdotool search --sync --name Halvek >/dev/null
sleep 2
window=$(xdotool getactivewindow)
xdotool windowsize "$window" 962 743 windowmove "$window" 0 0
sleep 1

# The parameters dialog: its four fields, one under the other.
xdotool key ctrl+o
sleep 1
eval "$(xdotool getactivewindow getwindowgeometry --shell)"
row=0
for value in 16000 16000 4000 4000; do
  xdotool mousemove $((X + 126)) $((Y + 19 + row * 24)) click --repeat 3 1 key ctrl+a BackSpace type "$value"
  row=$((row + 1))
done
xdotool key Return
sleep 8

# The solution, a red line across the grey of a maze this size.
xdotool key alt+m s
sleep 6
xdotool key ctrl+0
xdotool key alt+v v
sleep 8
import -window "$window" docs/window.png

#!/usr/bin/env bash
# Takes a picture of the real program at rest (just started, no tableau) on a virtual X display
# and writes it to docs/screenshot.png.
# Usage: scripts/screenshot.sh [path/to/kestrano]   (needs Xvfb, xdotool and imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."
game=${1:-build/release/kestrano}
out=docs/screenshot.png
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
pid=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR" docs
"$game" &
pid=$!
window=$(xdotool search --sync --onlyvisible --name '^Kestrano$' | head -n 1)
sleep 1
import -window "$window" +set date:create +set date:modify -define png:exclude-chunks=date,time "$out"
echo "wrote $out ($(identify -format '%wx%h' "$out"))"

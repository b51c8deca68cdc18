#!/usr/bin/env bash
# Measures the real program during play on a virtual X display:
#  - the pace of a 144-tile deal, watched from outside: the time from the first tile shown to the
#    last tile turned face up, read from the screen (the deal should take 14.4 s, within 3 %);
#  - the processor time used with the tableau clock running and no input (under 1 % of a core).
# A fixed seed, found by the end-to-end probe, makes the first tableau a full one.
# Usage: scripts/measure-play.sh [build folder]   (needs Xvfb and xdotool; the build folder holds
#        kestrano and kestrano_e2e_probe)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game=$build/kestrano
probe=$build/kestrano_e2e_probe
work=$(mktemp -d)
pid=
xvfb=
trap 'kill $pid $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR"

seed=$("$probe" seed 144 144)
KESTRANO_SEED=$seed "$game" &
pid=$!
win=$(xdotool search --sync --onlyvisible --name '^Kestrano$' | head -n 1)
sleep 1
click() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.1
  xdotool click 1
}
dialog_at_rest=$("$probe" hash "$win" 240 140 320 320)

# "Jeu", "Jouer", and the name dialog.
click 50 12
sleep 0.2
xdotool mousemove --window "$win" 96 36
sleep 0.2
xdotool click 1
for _ in $(seq 50); do
  [ "$("$probe" hash "$win" 240 140 320 320)" != "$dialog_at_rest" ] && break
  sleep 0.1
done
sleep 0.3
xdotool type --delay 30 mesure

# The bottom row of the playing area lies below the dialog: it changes when the tiles are laid
# face down (the deal's first picture, with the first tile turned up), then as the last row's
# eighteen tiles turn up, the last of them 143 pauses after the first.
"$probe" watch "$win" 20 460 760 100 1000 19 >"$work/deal" &
watcher=$!
sleep 0.3
click 400 380
wait $watcher
changes=$(wc -l <"$work/deal")
first=$(head -n 1 "$work/deal" | cut -d' ' -f1)
last=$(tail -n 1 "$work/deal" | cut -d' ' -f1)
span=$((last - first))
awk -v span="$span" -v changes="$changes" 'BEGIN {
  pace = span / 143
  printf "144-tile deal: %d ms from the first picture to the last tile (%d changes seen), %.2f ms per tile, %.3f s for the whole deal (%.1f %% off 14.4 s)\n",
    span, changes, pace, 144 * pace / 1000, 100 * (144 * pace - 14400) / 14400
}'

# The tableau is in play and its clock runs: nothing else happens for 10 s.
sleep 2
hz=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 10
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
echo "processor time during play, clock running, no input, over 10 s: $((after - before)) ticks of 1/$hz s ($(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN{printf "%.2f", 100 * t / hz / 10}') % of one core)"
for task in /proc/$pid/task/*; do
  echo "  thread $(cat "$task/comm"): $(awk '{print $14 + $15}' "$task/stat") ticks since start"
done
kill -TERM $pid
wait $pid || true
pid=

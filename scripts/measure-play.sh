#!/usr/bin/env bash
# Measures the real program during play on a virtual X display:
#  - the pace of a 144-tile deal, watched from outside: the time from the first tile shown to the
#    last tile turned face up, read from the screen (the deal should take 14.4 s, within 3 %);
#  - the processor time used with the tableau clock running and no input (under 1 % of a core).
# A fixed seed, found by the end-to-end probe, makes the first tableau a full one.
# Usage: scripts/measure-play.sh [build folder]   (needs Xvfb and xdotool; the build folder holds
#        kestrano and kestrano_e2e_probe)
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
cd "$(dirname "$0")/.."
build=${1:-build/release}
game=$build/kestrano
probe=$build/kestrano_e2e_probe
# The sound stays the caller's choice, silent unless told.
audio=${SDL_AUDIODRIVER:-dummy}
e2e_display
export SDL_AUDIODRIVER=$audio

seed=$("$probe" seed 144 144)
KESTRANO_SEED=$seed "$game" &
pid=$!
waitfor 10 findwindow || fail "the game's window did not appear"
sleep 1
dialog_at_rest=$(hash "${dialog[@]}")

# "Jeu", "Jouer", and the name dialog.
menu 50 36
waitfor 5 dialogshown "$dialog_at_rest" || true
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
e2e_cpu_use "processor time during play, clock running, no input,"
kill -TERM $pid
wait $pid || true
pid=

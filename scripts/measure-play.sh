#!/usr/bin/env bash
# Measures the real program during play on a virtual X display, from outside, by the wall clock:
#  - the pace of a 144-tile deal, read from the screen (the time from the first tile shown to the
#    last tile turned face up): once with only the screen watcher beside the game, once more (the
#    same tableau replayed) while two other busy processes keep the machine's processors loaded;
#    each deal should take 14.4 s within 2 %;
#  - the processor time used with the tableau clock running and no input (under 1 % of a core),
#    and the memory the game holds then;
#  - the tableau clock against the wall over more than a minute of play with pairs removed by
#    clicks: the clock bar's changes, one a tick, timed from outside, should count the seconds of
#    the wall clock within one tick.
# A fixed seed, found by the end-to-end probe, makes the first tableau a full one.
# Usage: scripts/measure-play.sh [build folder [scale]]   (needs Xvfb and xdotool; the build
#        folder holds kestrano and kestrano_e2e_probe). At a scale of 2 or 3 the game plays in a
#        window that many times its size, with the same timings.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
cd "$(dirname "$0")/.."
build=${1:-build/release}
game=$build/kestrano
probe=$build/kestrano_e2e_probe
certificates=assets/catalogue/certificates.txt
# The sound stays the caller's choice, silent unless told.
audio=${SDL_AUDIODRIVER:-dummy}
e2e_scale=${2:-1}
e2e_display $((800 * e2e_scale + 400))x$((600 * e2e_scale + 300))
export SDL_AUDIODRIVER=$audio

e2e_start_seeded "$("$probe" seed 144 144)" --scale "$e2e_scale"

# The bottom row of the playing area lies below the dialogs: it changes when the tiles are laid
# face down (the deal's first picture, with the first tile turned up), then as the last row's
# eighteen tiles turn up, the last of them 143 pauses after the first. `deal LABEL X Y` clicks
# the button that starts the deal and reports its pace.
deal() {
  local label=$1 changes first last
  "$probe" watch "$win" $((20 * e2e_scale)) $((460 * e2e_scale)) $((760 * e2e_scale)) \
    $((100 * e2e_scale)) 1000 19 >"$work/deal" &
  local watcher=$!
  sleep 0.3
  click "$2" "$3"
  wait $watcher
  changes=$(wc -l <"$work/deal")
  first=$(head -n 1 "$work/deal" | cut -d' ' -f1)
  last=$(tail -n 1 "$work/deal" | cut -d' ' -f1)
  awk -v span="$((last - first))" -v changes="$changes" -v label="$label" 'BEGIN {
    pace = span / 143
    printf "144-tile deal, %s: %d ms from the first picture to the last tile (%d changes seen), %.2f ms per tile, %.3f s for the whole deal (%+.2f %% off 14.4 s)\n",
      label, span, changes, pace, 144 * pace / 1000, 100 * (144 * pace - 14400) / 14400
  }'
}

# "Jeu", "Jouer", the name dialog, and the deal with the machine otherwise quiet.
menu 50 36
waitfor 5 dialogshown "$bare" || fail "frmNom did not show"
sleep 0.3
xdotool type --delay 30 mesure
deal "screen watcher running" 400 380

# "Abandon", "Rejouer": the same tableau dealt again, two busy processes beside it.
sleep 1
playing=$(settled "${dialog[@]}") || fail "the tableau did not settle"
menu 50 84
waitfor 5 dialogshown "$playing" "$bare" || fail "frmAbandon did not show"
busy=()
for _ in 1 2; do
  (while :; do :; done) &
  busy+=($!)
done
e2e_cleanup_extra="${busy[*]}"
deal "two busy processes running" 400 330
kill "${busy[@]}"
wait "${busy[@]}" 2>/dev/null || true
e2e_cleanup_extra=

# The tableau is in play and its clock runs: nothing else happens for 10 s.
sleep 2
e2e_cpu_use "processor time during play, clock running, no input,"
grep VmRSS "/proc/$pid/status"

# Pairs removed one after another for more than a minute while a watcher times every change of
# the clock bar (one a tick; the removals happen above it), then "Pause" stops the clock and
# the watcher ends once the bar has been still for 1.5 s.
"$probe" watch "$win" $((100 * e2e_scale)) $((583 * e2e_scale)) $((600 * e2e_scale)) \
  $((10 * e2e_scale)) 1500 60 >"$work/bar" &
watcher=$!
start=$(date +%s%N)
for p in "${pairs[@]:0:${#pairs[@]}-1}"; do
  read -r x1 y1 x2 y2 <<<"$p"
  removepair "$x1" "$y1" "$x2" "$y2"
  [ $(($(date +%s%N) - start)) -lt 65000000000 ] || break
  sleep 0.5
done
while [ $(($(date +%s%N) - start)) -lt 65000000000 ]; do sleep 0.5; done
menu 50 60
wait $watcher
ticks=$(($(wc -l <"$work/bar") - 1))
first=$(head -n 1 "$work/bar" | cut -d' ' -f1)
last=$(tail -n 1 "$work/bar" | cut -d' ' -f1)
awk -v ticks="$ticks" -v span="$((last - first))" 'BEGIN {
  printf "tableau clock during play with pairs removed: %d ticks seen in %.3f s of wall time between the first and the last (%+.2f ticks off the wall)\n",
    ticks, span / 1000, ticks - span / 1000
}'
kill -TERM $pid
wait $pid || true
pid=

#!/usr/bin/env bash
# Measures the real program on a virtual X display:
#  - the time from its start to its window mapped on the screen, beside the same time for a bare
#    SDL2 window of the game's size (video only, its plain frame filled once): 10 starts of each,
#    taken in turn so that a busy moment of the machine falls on both alike, then the medians and
#    their ratio. The probe starts each program itself and is told of the mapping by the display,
#    so no polling delay counts;
#  - the processor time used while idle over 10 s, and the resident memory.
# Usage: scripts/measure-idle.sh [build folder [scale]]   (needs Xvfb and xdotool; the build
#        folder holds kestrano, kestrano_e2e_probe and kestrano_bare_window, as a build with the
#        tests has). At a scale of 2 or 3 the game's window and the bare one are that many times
#        the game's size, on a display with room for them.
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
build=${1:-build/release}
# The program itself may be given, as before: its folder is the build folder.
[ -d "$build" ] || build=$(dirname "$build")
game=$build/kestrano
probe=$build/kestrano_e2e_probe
bare=$build/kestrano_bare_window
scale=${2:-1}
for program in "$game" "$probe" "$bare"; do
  [ -x "$program" ] || { echo "$program is missing: build with the tests on"; exit 1; }
done
# The sound stays the caller's choice, silent unless told.
audio=${SDL_AUDIODRIVER:-dummy}
e2e_display $((800 * scale + 400))x$((600 * scale + 300))
export SDL_AUDIODRIVER=$audio

# One start of each first, not counted: it reads the libraries into the cache and makes the
# game's data folder and best-times file, which every later start finds in place.
"$probe" mapped Kestrano "$game" --scale "$scale" >/dev/null
"$probe" mapped Bare "$bare" "$scale" >/dev/null
games=()
bares=()
for _ in $(seq 10); do
  games+=("$("$probe" mapped Kestrano "$game" --scale "$scale")") ||
    fail "the game's window did not appear"
  bares+=("$("$probe" mapped Bare "$bare" "$scale")") || fail "the bare window did not appear"
done
median() { printf '%s\n' "$@" | sort -n | awk '{v[NR] = $1} END {printf "%g", (v[5] + v[6]) / 2}'; }
game_median=$(median "${games[@]}")
bare_median=$(median "${bares[@]}")
echo "start to mapped window (ms), game: ${games[*]}"
echo "start to mapped window (ms), bare SDL2 window: ${bares[*]}"
echo "start to mapped window (ms), median of 10: game $game_median, bare SDL2 window $bare_median," \
  "ratio $(awk -v g="$game_median" -v b="$bare_median" 'BEGIN {printf "%.2f", g / b}')"

"$game" --scale "$scale" &
pid=$!
xdotool search --sync --onlyvisible --name '^Kestrano$' >/dev/null
sleep 2
e2e_cpu_use "idle processor time"
grep VmRSS "/proc/$pid/status"
kill -TERM $pid
wait $pid || true

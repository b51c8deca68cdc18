#!/usr/bin/env bash
# Measures the real program on a virtual X display: time from start to its window on screen
# (median of several starts), processor time used while idle over 10 s, and resident memory.
# Usage: scripts/measure-idle.sh [path/to/kestrano]   (needs Xvfb and xdotool)
set -euo pipefail
source "$(dirname "$0")/../tests/e2e/lib.sh"
game=${1:-build/release/kestrano}
# The sound stays the caller's choice, silent unless told.
audio=${SDL_AUDIODRIVER:-dummy}
e2e_display
export SDL_AUDIODRIVER=$audio

starts=()
for _ in 1 2 3 4 5 6 7; do
  t0=$(date +%s%N)
  "$game" &
  pid=$!
  until xdotool search --onlyvisible --name '^Kestrano$' >/dev/null 2>&1; do :; done
  t1=$(date +%s%N)
  starts+=($(( (t1 - t0) / 1000000 )))
  kill -TERM $pid
  wait $pid || true
done
median=$(printf '%s\n' "${starts[@]}" | sort -n | sed -n 4p)
echo "start to visible window (ms), 7 runs: ${starts[*]}; median $median"

"$game" &
pid=$!
xdotool search --sync --onlyvisible --name '^Kestrano$' >/dev/null
sleep 2
e2e_cpu_use "idle processor time"
grep VmRSS "/proc/$pid/status"
kill -TERM $pid
wait $pid || true

#!/usr/bin/env bash
# Measures the real program on a virtual X display: time from start to its window on screen
# (median of several starts), processor time used while idle over 10 s, and resident memory.
# Usage: scripts/measure-idle.sh [path/to/kestrano]   (needs Xvfb and xdotool)
set -euo pipefail
game=${1:-build/release/kestrano}
work=$(mktemp -d)
display=:$((90 + RANDOM % 100))
Xvfb "$display" -screen 0 1024x768x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
export DISPLAY=$display SDL_AUDIODRIVER=${SDL_AUDIODRIVER:-dummy}
export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR"
for _ in $(seq 100); do
  xdotool getdisplaygeometry >/dev/null 2>&1 && break
  sleep 0.1
done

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
hz=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 10
after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
echo "idle processor time over 10 s: $((after - before)) ticks of 1/$hz s ($(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN{printf "%.2f", 100 * t / hz / 10}') % of one core)"
for task in /proc/$pid/task/*; do
  echo "  thread $(cat "$task/comm"): $(awk '{print $14 + $15}' "$task/stat") ticks since start"
done
grep VmRSS "/proc/$pid/status"
kill -TERM $pid
wait $pid || true

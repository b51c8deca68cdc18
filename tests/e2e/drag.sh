#!/usr/bin/env bash
# The real program on a virtual X display, driven by a synthetic pointer:
#  1. Pressed on its title strip, moved and released, the window moves by exactly the pointer's
#     motion, also while the button is still down.
#  2. A hang-up ends it at once, with code 0, as the desktop's termination request does.
set -euo pipefail
game=$1
for tool in Xvfb xdotool; do
  command -v $tool >/dev/null || { echo "$tool is not installed: skipped"; exit 77; }
done
work=$(mktemp -d)
pid=
xvfb=
trap 'kill -9 $pid $xvfb 2>/dev/null || true; wait 2>/dev/null; rm -rf "$work"' EXIT

# -displayfd picks a free display and writes its number once the server is ready.
Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
export DISPLAY=:$(cat "$work/display")
unset SDL_VIDEODRIVER
export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR"

"$game" &
pid=$!
window=$(timeout 10 xdotool search --sync --onlyvisible --name '^Kestrano$' | head -n 1) ||
  { echo "the game's window did not appear"; exit 1; }

place() { xdotool getwindowgeometry --shell "$window" | awk -F= '$1=="X"{x=$2} $1=="Y"{y=$2} END{print x, y}'; }
# Waits (at most two seconds) for the window to reach "$1 $2"; says where it is otherwise.
expect_place() {
  local now
  for _ in $(seq 40); do
    now=$(place)
    [ "$now" = "$1 $2" ] && return 0
    sleep 0.05
  done
  echo "the window is at $now, not at $1 $2 ($3)"
  exit 1
}

read -r x0 y0 < <(place)
# The grab point: 400, 10 in the window, inside the title strip's drag area.
gx=$((x0 + 400))
gy=$((y0 + 10))
xdotool mousemove --sync $gx $gy
sleep 0.2
xdotool mousedown 1
sleep 0.1
# A steady run of equal steps (once the window keeps up, the pointer's place in the window no
# longer changes), then uneven ones.
for i in $(seq 20); do
  xdotool mousemove --sync $((gx + 5 * i)) $((gy + 3 * i))
done
expect_place $((x0 + 100)) $((y0 + 60)) "after a steady run, the button still down"
for step in "130 40" "90 110"; do
  read -r dx dy <<<"$step"
  xdotool mousemove --sync $((gx + dx)) $((gy + dy))
done
expect_place $((x0 + 90)) $((y0 + 110)) "after uneven steps, the button still down"
xdotool mousemove --sync $((gx + 150)) $((gy + 100))
sleep 0.1
xdotool mouseup 1
expect_place $((x0 + 150)) $((y0 + 100)) "after the release"
# The drag ends with the release: the pointer passing over the strip leaves the window alone.
xdotool mousemove --sync $((gx + 170)) $((gy + 100))
sleep 0.3
expect_place $((x0 + 150)) $((y0 + 100)) "after a move with no button down"

kill -HUP $pid
for _ in $(seq 40); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.05
done
if kill -0 $pid 2>/dev/null; then
  echo "the game did not end on a hang-up"
  exit 1
fi
code=0
wait $pid || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code after a hang-up"; exit 1; }
echo "drag test passed"

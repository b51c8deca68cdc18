#!/usr/bin/env bash
# The real program on a virtual X display, driven by a synthetic pointer:
#  1. Pressed on its title strip, moved and released, the window moves by exactly the pointer's
#     motion, also while the button is still down.
#  2. A hang-up ends it at once, with code 0, as the desktop's termination request does.
source "$(dirname "$0")/lib.sh"
game=$1
e2e_require Xvfb xdotool
e2e_display

"$game" &
pid=$!
waitfor 30 findwindow || { echo "the game's window did not appear ($(e2e_alive))"; exit 1; }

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
expect_still $((x0 + 150)) $((y0 + 100)) "after a move with no button down"

e2e_stop HUP || { echo "the game did not end on a hang-up"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code after a hang-up"; exit 1; }
echo "drag test passed"

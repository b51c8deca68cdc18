#!/usr/bin/env bash
# The window's scale, with the real program:
#  1. A scale it cannot take, or a word it does not know, is refused before any window opens: a
#     message on standard error and code 2. --help prints the usage with code 0.
#  2. On a 2000 x 1500 virtual display the window opens at 1600 x 1200 by itself, and at
#     800 x 600 with --scale 1.
#  3. At 2x, the window shows the 1x picture drawn finer: shrunk back, the same within the
#     pictures' tolerance, yet not its pixels doubled.
#  4. At 2x, a press lands on the game pixel whose square holds it: the title strip's drag area
#     starts and ends at the exact screen pixels its game pixels give, and a drag from a screen
#     pixel inside a game pixel keeps that very point under the pointer, twice in a row.
source "$(dirname "$0")/lib.sh"
game=$1

for refused in "--scale 0" "--scale 9" "--scale x" "--scale" "--scale=" "--size 2"; do
  code=0
  # shellcheck disable=SC2086  # each case is several words
  "$game" $refused >"$work/out" 2>"$work/err" || code=$?
  [ "$code" -eq 2 ] || { echo "\"$refused\" ended with code $code, not 2"; exit 1; }
  [ -s "$work/err" ] || { echo "\"$refused\" said nothing on standard error"; exit 1; }
  [ ! -s "$work/out" ] || { echo "\"$refused\" wrote on standard output"; exit 1; }
done
"$game" --help >"$work/out" 2>"$work/err" || { echo "--help did not end with code 0"; exit 1; }
grep -q -- "--scale N" "$work/out" || { echo "the usage does not name --scale"; exit 1; }

e2e_require Xvfb xdotool import convert compare identify
e2e_display 2000x1500

geometry() { xdotool getwindowgeometry --shell "$win" | awk -F= '{v[$1]=$2} END{print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'; }
start() {
  "$game" "$@" &
  pid=$!
  # A sanitized build on a machine busy with other tests may take a while.
  waitfor 30 findwindow || { echo "the game's window did not appear ($*; $(e2e_alive))"; exit 1; }
}
stop() {
  kill -TERM $pid
  wait $pid || { echo "the game ended with an error ($*)"; exit 1; }
  pid=
}
# The window's picture as the screen shows it, once it holds still (at most four seconds).
shot() {
  local x y w h
  read -r x y w h < <(geometry)
  still "$1" "$x" "$y" "$w" "$h"
}

# 1x: the picture at rest, for the 2x window to match.
start --scale 1
read -r _ _ w h < <(geometry)
[ "$w $h" = "800 600" ] || { echo "with --scale 1 the window is $w x $h"; exit 1; }
xdotool mousemove --sync 1 1
shot "$work/rest1.ppm"
stop --scale 1

# 2x, chosen by the game itself on this screen.
start
read -r x0 y0 w h < <(geometry)
[ "$w $h" = "1600 1200" ] || { echo "on a 2000 x 1500 screen the window is $w x $h"; exit 1; }
xdotool mousemove --sync 1 1
shot "$work/rest2.ppm"
# The 2x window is drawn from the finer pictures: shrunk by averaging each 2 x 2 square it is the
# 1x picture within the pictures' own tolerance in every channel, and it is not the 1x picture
# doubled.
convert "$work/rest2.ppm" -scale 50% "$work/rest2half.ppm"
peak_difference "$work/rest1.ppm" "$work/rest2half.ppm"
[ "$peak" -le "$shrunk_tolerance" ] ||
  fail "at 2x, the window shrunk is $peak levels off the 1x one, more than $shrunk_tolerance"
echo "the window at 2x, shrunk: $peak levels off the 1x one"
convert "$work/rest1.ppm" -sample 200% "$work/rest1x2.ppm"
differing "$work/rest1x2.ppm" "$work/rest2.ppm"
[ "$differ" != 0 ] || { echo "at 2x, the window shows the 1x pixels doubled"; exit 1; }

# Presses on the title strip. Its drag area is game pixels (209, 1) to (753, 22), so screen
# pixels (418, 2) to (1507, 45) of the window; one screen pixel farther out is not in it.
# drag <grab x> <grab y> <by x> <by y> <moves: yes|no>, from the window's place now
drag() {
  local x y to_x to_y
  read -r x y < <(place)
  to_x=$x
  to_y=$y
  if [ "$5" = yes ]; then
    to_x=$((x + $3))
    to_y=$((y + $4))
  fi
  xdotool mousemove --sync $((x + $1)) $((y + $2))
  sleep 0.1
  xdotool mousedown 1
  sleep 0.1
  for i in 1 2 3 4 5; do
    xdotool mousemove --sync $((x + $1 + $3 * i / 5)) $((y + $2 + $4 * i / 5))
  done
  if [ "$5" = yes ]; then
    expect_place "$to_x" "$to_y" "pressed at $1, $2, the button still down"
  else
    expect_still "$to_x" "$to_y" "pressed at $1, $2, the button still down"
  fi
  xdotool mouseup 1
  expect_still "$to_x" "$to_y" "pressed at $1, $2, after the release"
}
drag 417 21 40 30 no
drag 1508 21 40 30 no
drag 600 1 40 30 no
drag 600 46 40 30 no
drag 418 2 75 43 yes
drag 1507 45 -60 31 yes
expect_place $((x0 + 15)) $((y0 + 74)) "after two drags at 2x"
stop
echo "scale test passed"

#!/usr/bin/env bash
# Full screen on the real program, under a window manager (openbox on a virtual X display), on a
# 1920 x 1080 screen (the game at 1x, its frame at 560, 240) and a 1920 x 1300 one (at 2x, at
# 160, 50), both worked out from the rule: the largest whole scale at which 800 x 600 fits, centred:
#  - a tableau is dealt in the window; F11 fills the screen: the frame is the window's picture,
#    pixel for pixel (above the clock bar, which moves on), in the middle of the screen, and the margins are all the felt's colour at
#    the window's left edge; the settings file says so;
#  - a pair is removed by clicks in full screen, and a press on the title strip drags nothing;
#  - F11 again gives back the window at its place and size, and the settings file says so;
#  - the next run starts in full screen by itself, and idles without using the processor.
# Usage: fullscreen.sh GAME PROBE CERTIFICATES
#        (without Xvfb, xdotool, xprop, openbox or imagemagick: fails under CI=true, else skipped)
set -euo pipefail
game=$1
probe=$2
certificates=$3
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xdotool xprop openbox import convert compare identify

geometry() {
  xdotool getwindowgeometry --shell "$win" |
    awk -F= '{v[$1]=$2} END{print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}
geometry_is() { [ "$(geometry)" = "$1" ]; }
expect_geometry() {
  waitfor 5 geometry_is "$1" || fail "the window is $(geometry) (x y width height), not $1 ($2)"
}
# One pixel of a picture as "R,G,B".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }

screen_case() {
  local width=$1 height=$2 scale=$3 ox=$4 oy=$5 x0 y0 w0 h0 felt f x1 y1 x2 y2 strip_before
  echo "== a $width x $height screen: the game at ${scale}x, its frame at $ox, $oy"
  e2e_display "${width}x${height}"
  XDG_CONFIG_HOME=$work/config openbox --sm-disable >/dev/null 2>&1 &
  e2e_cleanup_extra=$!
  disown "$e2e_cleanup_extra"
  wmready() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
  waitfor 10 wmready || fail "the window manager did not start"

  e2e_scale=$scale e2e_origin_x=0 e2e_origin_y=0
  e2e_first_tableau anne
  read -r x0 y0 w0 h0 < <(geometry)
  [ "$w0 $h0" = "$((800 * scale)) $((600 * scale))" ] || fail "the window is $w0 x $h0 at ${scale}x"
  xdotool mousemove --sync 0 0
  still "$work/window.ppm" "$x0" "$y0" "$w0" "$h0"
  felt=$(pixel "$work/window.ppm" 0 $((300 * scale)))

  xdotool key F11
  expect_geometry "0 0 $width $height" "after F11"
  e2e_origin_x=$ox e2e_origin_y=$oy
  still "$work/full.ppm" 0 0 "$width" "$height"
  # Above the bottom strip, whose clock bar moves on meanwhile.
  convert "$work/full.ppm" -crop "${w0}x$((575 * scale))+${ox}+${oy}" +repage "$work/middle.ppm"
  convert "$work/window.ppm" -crop "${w0}x$((575 * scale))+0+0" +repage "$work/top.ppm"
  differing "$work/top.ppm" "$work/middle.ppm"
  [ "$differ" = 0 ] || fail "in full screen, $differ pixels of the frame differ from the window's"
  # The margins, on each side of the frame where there is one.
  for f in "0 0" "$((width - 1)) $((height - 1))" "$((ox - 1)) $((oy + 300 * scale))" \
    "$((ox + w0)) $((oy + 10))"; do
    read -r x1 y1 <<<"$f"
    [ "$x1" -ge 0 ] || continue
    [ "$(pixel "$work/full.ppm" "$x1" "$y1")" = "$felt" ] ||
      fail "the screen at $x1, $y1 is $(pixel "$work/full.ppm" "$x1" "$y1"), not the felt's $felt"
  done
  grep -qx "fullscreen=on" "$XDG_CONFIG_HOME/kestrano/settings" ||
    fail "the settings file does not keep full screen"

  # Clicks land on the game's pixels: a pair goes.
  read -r x1 y1 x2 y2 <<<"${pairs[0]}"
  removepair "$x1" "$y1" "$x2" "$y2"
  # The title strip drags nothing.
  xdotool mousemove --sync $((ox + 400 * scale)) $((oy + 10 * scale)) mousedown 1
  xdotool mousemove --sync $((ox + 450 * scale)) $((oy + 60 * scale))
  sleep 0.3
  xdotool mouseup 1
  expect_geometry "0 0 $width $height" "after a drag of the title strip"

  xdotool key F11
  e2e_origin_x=0 e2e_origin_y=0
  expect_geometry "$x0 $y0 $w0 $h0" "F11 again brings the window back"
  grep -qx "fullscreen=off" "$XDG_CONFIG_HOME/kestrano/settings" ||
    fail "the settings file still keeps full screen"
  # The window takes clicks where it was: the next pair goes.
  read -r x1 y1 x2 y2 <<<"${pairs[1]}"
  removepair "$x1" "$y1" "$x2" "$y2"
  kill -TERM "$pid"
  wait "$pid" || fail "the game ended with an error"
  pid=
  kill "$e2e_cleanup_extra" "$xvfb"
  e2e_cleanup_extra= xvfb=
}
screen_case 1920 1080 1 560 240
screen_case 1920 1300 2 160 50

# The next run: full screen from the settings file (the last case left the window: say so again).
echo "== the next run starts in full screen"
e2e_display 1920x1080
XDG_CONFIG_HOME=$work/config openbox --sm-disable >/dev/null 2>&1 &
e2e_cleanup_extra=$!
disown "$e2e_cleanup_extra"
waitfor 10 wmready || fail "the window manager did not start"
printf 'fullscreen=on\n' >"$XDG_CONFIG_HOME/kestrano/settings"
"$game" &
pid=$!
waitfor 30 findwindow || fail "no window ($(e2e_alive))"
expect_geometry "0 0 1920 1080" "started from the settings file"
sleep 1
# Idle: no more than 1 % of one core over five seconds (the window system waits for events).
hz=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 5
used=$(($(awk '{print $14 + $15}' "/proc/$pid/stat") - before))
echo "idle in full screen: $used ticks of 1/$hz s over 5 s"
[ "$used" -le $((hz / 20)) ] || fail "idle in full screen, the game used $used ticks of 1/$hz s in 5 s"
kill -TERM "$pid"
wait "$pid" || fail "the game ended with an error"
pid=
echo "full screen test passed"

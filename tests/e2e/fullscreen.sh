#!/usr/bin/env bash
# Full screen on the real program, under a window manager (openbox on a virtual X display), on a
# 1920 x 1080 screen (the game at 1x, its frame at 560, 240) and a 1920 x 1300 one (at 2x, at
# 160, 50), both worked out from the rule: the largest whole scale at which 800 x 600 fits, centred:
#  - a tableau is dealt in the window; F11 fills the screen: the frame is the window's picture,
#    pixel for pixel (but for the clock bar, which moves on), in the middle of the screen, and the
#    margins are all the felt's colour at the window's left edge; the settings file says so;
#  - a pair is removed by clicks in full screen, and a press on the title strip drags nothing;
#  - F11 again gives back the window at its place and size, and the settings file says so;
#  - the next run starts in full screen by itself, and idles without using the processor.
# Each screen has a display and a window manager of its own, each started once the last ones
# are gone.
# Usage: fullscreen.sh GAME PROBE CERTIFICATES
#        (without Xvfb, xdotool, xprop, openbox or imagemagick: fails under CI=true, else skipped)
source "$(dirname "$0")/lib.sh"
e2e_probe_test "$@" xprop openbox import convert compare identify

geometry() {
  xdotool getwindowgeometry --shell "$win" |
    awk -F= '{v[$1]=$2} END{print v["X"], v["Y"], v["WIDTH"], v["HEIGHT"]}'
}
geometry_is() { [ "$(geometry)" = "$1" ]; }
expect_geometry() {
  waitfor 15 geometry_is "$1" || fail "the window is $(geometry) (x y width height), not $1 ($2)"
}
# The window keeps that geometry on every read over one and a half seconds: a wrong move that
# comes late shows too, where a wait for the geometry would be met by the first read.
expect_unmoved() {
  local end=$((${EPOCHREALTIME/./} + 1500000))
  while :; do
    geometry_is "$1" || fail "the window moved to $(geometry) from $1 ($2)"
    [ "${EPOCHREALTIME/./}" -lt "$end" ] || return 0
    sleep 0.05
  done
}
# The settings file holds that line (the game writes it once the window has changed).
keeps() { grep -qx "$1" "$XDG_CONFIG_HOME/kestrano/settings" 2>/dev/null; }
# One pixel of a picture as "R,G,B".
pixel() { convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:; }
# The clock bar's groove in the frame, in game pixels: the one part of it that moves on while a
# tableau runs. clockbar SCALE X Y: that groove at that scale, in the pixels of a picture whose
# frame starts at X Y.
clockbar() { echo $(($2 + 100 * $1)) $(($3 + 583 * $1)) $((600 * $1)) $((10 * $1)); }
# noclock PICTURE SCALE X Y OUT: the picture with the clock bar's groove blacked out.
noclock() {
  local bx by bw bh
  read -r bx by bw bh < <(clockbar "$2" "$3" "$4")
  convert "$1" -fill black -draw "rectangle $bx,$by $((bx + bw - 1)),$((by + bh - 1))" "$5"
}

screen_case() {
  local width=$1 height=$2 scale=$3 ox=$4 oy=$5 x0 y0 w0 h0 felt f x1 y1 x2 y2
  echo "== a $width x $height screen: the game at ${scale}x, its frame at $ox, $oy"
  e2e_display "${width}x${height}"
  e2e_window_manager

  e2e_scale=$scale e2e_origin_x=0 e2e_origin_y=0
  e2e_first_tableau anne
  read -r x0 y0 w0 h0 < <(geometry)
  [ "$w0 $h0" = "$((800 * scale)) $((600 * scale))" ] || fail "the window is $w0 x $h0 at ${scale}x"
  xdotool mousemove --sync 0 0
  # shellcheck disable=SC2046  # the groove's place is four words
  still "$work/window.ppm" "$x0" "$y0" "$w0" "$h0" $(clockbar "$scale" 0 0)
  felt=$(pixel "$work/window.ppm" 0 $((300 * scale)))

  xdotool key F11
  expect_geometry "0 0 $width $height" "after F11"
  e2e_origin_x=$ox e2e_origin_y=$oy
  # shellcheck disable=SC2046
  still "$work/full.ppm" 0 0 "$width" "$height" $(clockbar "$scale" "$ox" "$oy")
  # The whole frame but for the clock bar's groove, whose bar moves on meanwhile.
  convert "$work/full.ppm" -crop "${w0}x${h0}+${ox}+${oy}" +repage "$work/middle.ppm"
  noclock "$work/middle.ppm" "$scale" 0 0 "$work/middle-noclock.ppm"
  noclock "$work/window.ppm" "$scale" 0 0 "$work/window-noclock.ppm"
  differing "$work/window-noclock.ppm" "$work/middle-noclock.ppm"
  [ "$differ" = 0 ] || fail "in full screen, $differ pixels of the frame differ from the window's"
  # The margins, on each side of the frame where there is one.
  for f in "0 0" "$((width - 1)) $((height - 1))" "$((ox - 1)) $((oy + 300 * scale))" \
    "$((ox + w0)) $((oy + 10))"; do
    read -r x1 y1 <<<"$f"
    [ "$x1" -ge 0 ] || continue
    [ "$(pixel "$work/full.ppm" "$x1" "$y1")" = "$felt" ] ||
      fail "the screen at $x1, $y1 is $(pixel "$work/full.ppm" "$x1" "$y1"), not the felt's $felt"
  done
  waitfor 15 keeps fullscreen=on || fail "the settings file does not keep full screen"

  # Clicks land on the game's pixels: a pair goes.
  read -r x1 y1 x2 y2 <<<"${pairs[0]}"
  removepair "$x1" "$y1" "$x2" "$y2"
  # The title strip drags nothing.
  xdotool mousemove --sync $((ox + 400 * scale)) $((oy + 10 * scale)) mousedown 1
  xdotool mousemove --sync $((ox + 450 * scale)) $((oy + 60 * scale)) mouseup 1
  expect_unmoved "0 0 $width $height" "after a drag of the title strip"

  xdotool key F11
  e2e_origin_x=0 e2e_origin_y=0
  expect_geometry "$x0 $y0 $w0 $h0" "F11 again brings the window back"
  waitfor 15 keeps fullscreen=off || fail "the settings file still keeps full screen"
  # The window takes clicks where it was: the next pair goes.
  read -r x1 y1 x2 y2 <<<"${pairs[1]}"
  removepair "$x1" "$y1" "$x2" "$y2"
  e2e_stop TERM || fail "the game did not end when the desktop closed it"
  [ "$code" -eq 0 ] || fail "the game ended with code $code"
  e2e_end_display
}
screen_case 1920 1080 1 560 240
screen_case 1920 1300 2 160 50

# The next run: full screen from the settings file (the last case left the window: say so again).
echo "== the next run starts in full screen"
e2e_display 1920x1080
e2e_window_manager
printf 'fullscreen=on\n' >"$XDG_CONFIG_HOME/kestrano/settings"
"$game" &
pid=$!
waitfor 30 findwindow || fail "no window ($(e2e_alive))"
expect_geometry "0 0 1920 1080" "started from the settings file"
# Measured once the frame is drawn and holds still, the start behind it.
e2e_origin_x=560 e2e_origin_y=240 e2e_scale=1
waitfor 15 settled 0 0 800 600 >/dev/null || fail "the frame never settled in full screen"
# Idle: no more than 1 % of one core over five seconds (the window system waits for events).
hz=$(getconf CLK_TCK)
before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
sleep 5
used=$(($(awk '{print $14 + $15}' "/proc/$pid/stat") - before))
echo "idle in full screen: $used ticks of 1/$hz s over 5 s"
[ "$used" -le $((hz / 20)) ] || fail "idle in full screen, the game used $used ticks of 1/$hz s in 5 s"
e2e_stop TERM || fail "the game did not end when the desktop closed it"
[ "$code" -eq 0 ] || fail "the game ended with code $code"
echo "full screen test passed"

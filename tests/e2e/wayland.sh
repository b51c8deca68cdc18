#!/usr/bin/env bash
# The real program on a Wayland compositor, natively (SDL_VIDEODRIVER=wayland): weston with its
# desktop shell on an 800 x 600 output without a panel, started here as the X tests start their
# server, so the game's window stands at the output's top left corner.
#  - The first frame reaches the compositor's output: weston's screenshooter reads that output,
#    and it is, pixel for pixel, the window at rest at 1x as a virtual X display shows it.
#  - The compositor drags the window by its title strip (SDL's hit test says "draggable" there):
#    a drag of (50, 50) from the strip moves the whole picture by that much; a drag from the felt
#    moves nothing.
#  - The desktop backend's test of the hit test runs on the same compositor: the strip at 1x and
#    2x, and nothing else, nor anything in full screen.
# Weston runs on its X11 backend, nested in a virtual X display, not on its headless backend: the
# headless backend offers no seat (no wl_seat global), and SDL 2.26 ends with a segmentation fault
# inside SDL_Init on a compositor without one. Nested, weston has a seat, and the virtual display's
# synthetic pointer (xdotool) is the compositor's pointer.
# Usage: wayland.sh GAME TESTS
#        (without weston, Xvfb, xdotool or imagemagick: fails under CI=true, else skipped)
source "$(dirname "$0")/lib.sh"
game=$1
tests=$2
e2e_require weston weston-screenshooter Xvfb xdotool import convert compare identify

e2e_display
# The window at rest at 1x on the X display, as the other tests see it.
"$game" --scale 1 &
pid=$!
waitfor 30 findwindow || fail "no window on the X display ($(e2e_alive))"
xdotool mousemove --sync 1000 700
read -r x y < <(place)
still "$work/x11.ppm" "$x" "$y" 800 600
kill -TERM "$pid"
wait "$pid" || fail "the game ended with an error on the X display"
pid=

# The compositor, its output a window of the X display at its top left corner. --debug lets the
# screenshooter in.
printf '[shell]\npanel-position=none\n' >"$work/weston.ini"
socket=kestrano-e2e-$$
weston --backend=x11-backend.so --use-pixman --width=800 --height=600 --idle-time=0 \
  --socket="$socket" --config="$work/weston.ini" --debug >"$work/weston.log" 2>&1 &
e2e_cleanup_extra=$!
disown "$e2e_cleanup_extra"
socketready() { [ -S "$XDG_RUNTIME_DIR/$socket" ]; }
waitfor 30 socketready || fail "weston did not start: $(cat "$work/weston.log")"

# Under LeakSanitizer, the Wayland client's stack that SDL loads for a window there (libdecor and
# its plugin, fontconfig, libwayland-client) leaves its own allocations at exit, some from a plugin
# already unloaded, which no suppression can name; the game's own memory is checked by the X11 run
# above and every other test, so leaks are not looked for in the runs on the compositor.
wayland_asan=${ASAN_OPTIONS:+$ASAN_OPTIONS:}detect_leaks=0
WAYLAND_DISPLAY=$socket SDL_VIDEODRIVER=wayland ASAN_OPTIONS=$wayland_asan env -u DISPLAY \
  "$game" --scale 1 2>"$work/game.err" &
pid=$!
mkdir -p "$work/shots"
# The compositor's output, as weston's screenshooter writes it (a PNG named after the time).
shoot() {
  rm -f "$work/shots"/*.png
  (cd "$work/shots" && WAYLAND_DISPLAY=$socket weston-screenshooter >/dev/null 2>&1) || return 1
  local shot
  shot=$(ls "$work/shots"/*.png 2>/dev/null | head -n 1)
  [ -n "$shot" ] && convert "$shot" -alpha off "$1"
}
alive() {
  kill -0 "$pid" 2>/dev/null || fail "the game ended on the compositor: $(cat "$work/game.err")"
}
# The output's part from (X, Y), W x H, is the window's at rest from (0, 0).
shows() {
  alive
  shoot "$work/output.ppm" || return 1
  convert "$work/output.ppm" -crop "$3x$4+$1+$2" +repage "$work/part.ppm"
  convert "$work/x11.ppm" -crop "$3x$4+0+0" +repage "$work/expected.ppm"
  differing "$work/expected.ppm" "$work/part.ppm"
  [ "$differ" = 0 ] && return 0
  # Kept outside the scratch folder, to be looked at after a failure.
  cp "$work/output.ppm" "${TMPDIR:-/tmp}/kestrano-e2e-wayland-output.ppm"
  return 1
}
# The compositor draws its pointer: it is kept in the output's bottom right corner, below every
# part compared (the first frame's bottom rows, the clock bar's strip, are left out for it).
xdotool mousemove --sync 799 599
waitfor 30 shows 0 0 800 580 ||
  fail "the compositor's output is not the window at rest: $differ pixels differ; the game said: $(cat "$work/game.err")"
echo "the first frame on the compositor is the 1x window, pixel for pixel"

# drag X Y: a press at (X, Y) of the output, moved by (50, 50) in steps, and released.
drag() {
  xdotool mousemove --sync "$1" "$2" mousedown 1
  for i in 1 2 3 4 5; do
    xdotool mousemove --sync $(($1 + 10 * i)) $(($2 + 10 * i))
    sleep 0.05
  done
  xdotool mouseup 1 mousemove --sync 799 599
}
drag 400 10  # the title strip
waitfor 30 shows 50 50 750 500 || fail "a drag of the title strip did not move the window by 50, 50"
echo "the compositor dragged the window by its title strip"
drag 400 300  # the felt, which is no strip
sleep 1
shows 50 50 750 500 || fail "a drag of the felt moved the window"
kill -TERM "$pid"
wait "$pid" || fail "the game ended with an error on the compositor: $(cat "$work/game.err")"
pid=

WAYLAND_DISPLAY=$socket KESTRANO_TEST_WAYLAND=1 ASAN_OPTIONS=$wayland_asan env -u DISPLAY "$tests" \
  --gtest_filter=SdlWindowScale.TheDesktopDragsTheStripOnlyOnAWaylandCompositor ||
  fail "the drag strip's hit test on the compositor"
echo "wayland test passed"

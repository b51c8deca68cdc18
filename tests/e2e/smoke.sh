#!/usr/bin/env bash
# Smoke test of the real executable, on a virtual X display. On a developer's machine without Xvfb
# SDL's dummy video driver stands in; it cannot wait for events, so the idle check is left out, and
# said; under continuous integration a missing Xvfb fails the test.
#  1. It starts, makes its scores folder and best-times file, and idles without using the CPU.
#  2. A second copy started meanwhile ends at once and touches nothing.
#  3. Closing it as the desktop does (SIGTERM becomes a quit request) ends it at once, with code 0.
#  4. With no display to reach, and no video driver asked for, it says so and ends with code 1,
#     rather than run on SDL's in-memory stand-in with a window nobody sees.
source "$(dirname "$0")/lib.sh"
game=$1
e2e_display_or_dummy
scores=$XDG_DATA_HOME/qxrscore/qxks32b/ksbestTime.dat

"$game" &
pid=$!
waitfor 15 test -f "$scores" || { echo "the game made no best-times file"; exit 1; }
size=$(stat -c %s "$scores")
[ "$size" -eq 10000 ] || { echo "best-times file is $size bytes, not 10000"; exit 1; }
sleep 0.5
kill -0 $pid || { echo "the game did not stay up"; exit 1; }

# Idle: over two seconds the game's own thread uses (almost) no processor time (the sound
# mixer's thread plays the idle music and is not counted).
if [ -n "${SDL_VIDEODRIVER:-}" ]; then
  echo "NOTE: the idle check is left out on SDL's dummy video driver"
else
  ticks() { awk '{print $14 + $15}' "/proc/$pid/task/$pid/stat"; }
  before=$(ticks)
  sleep 2
  after=$(ticks)
  used=$((after - before))
  [ "$used" -le 2 ] || { echo "idle game used $used clock ticks in 2 s"; exit 1; }
fi

# A second copy, with another data folder: it must end at once and make nothing.
XDG_DATA_HOME=$work/other timeout 15 "$game"
[ ! -e "$work/other" ] || { echo "the second copy wrote files"; exit 1; }
kill -0 $pid || { echo "the first copy ended"; exit 1; }

e2e_stop TERM || { echo "the game did not end when the desktop closed it"; exit 1; }
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }

if [ -n "${SDL_VIDEODRIVER:-}" ]; then
  echo "NOTE: the start without a display is left out on SDL's dummy video driver"
else
  # A display number nothing listens on, and no Wayland compositor either.
  code=0
  LANGUAGE=en DISPLAY=:65000 WAYLAND_DISPLAY=kestrano-no-compositor timeout 10 "$game" \
    2>"$work/err" || code=$?
  [ "$code" -eq 1 ] || { echo "with no display the game ended with code $code, not 1"; exit 1; }
  grep -q "no display" "$work/err" || { echo "with no display the game did not say so"; exit 1; }
fi
echo "smoke test passed"

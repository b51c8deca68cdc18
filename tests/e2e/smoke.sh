#!/usr/bin/env bash
# Smoke test of the real executable without a display: SDL's dummy drivers.
#  1. It starts, makes its scores folder and best-times file, and idles without using the CPU.
#  2. A second copy started meanwhile ends at once and touches nothing.
#  3. Closing it as the desktop does (SIGTERM becomes a quit request) ends it at once, with code 0.
set -euo pipefail
game=$1
work=$(mktemp -d)
trap 'kill -9 $pid 2>/dev/null || true; rm -rf "$work"' EXIT
export SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
mkdir -p "$XDG_RUNTIME_DIR"
scores=$XDG_DATA_HOME/qxrscore/qxks32b/ksbestTime.dat

"$game" &
pid=$!
for _ in $(seq 100); do
  [ -f "$scores" ] && break
  sleep 0.05
done
[ -f "$scores" ] || { echo "the game made no best-times file"; exit 1; }
size=$(stat -c %s "$scores")
[ "$size" -eq 10000 ] || { echo "best-times file is $size bytes, not 10000"; exit 1; }
sleep 0.5
kill -0 $pid || { echo "the game did not stay up"; exit 1; }

# Idle: over two seconds the process uses (almost) no processor time.
ticks() { awk '{print $14 + $15}' "/proc/$pid/stat"; }
before=$(ticks)
sleep 2
after=$(ticks)
used=$((after - before))
[ "$used" -le 2 ] || { echo "idle game used $used clock ticks in 2 s"; exit 1; }

# A second copy, with another data folder: it must end at once and make nothing.
XDG_DATA_HOME=$work/other timeout 5 "$game"
[ ! -e "$work/other" ] || { echo "the second copy wrote files"; exit 1; }
kill -0 $pid || { echo "the first copy ended"; exit 1; }

kill -TERM $pid
for _ in $(seq 40); do
  kill -0 $pid 2>/dev/null || break
  sleep 0.05
done
if kill -0 $pid 2>/dev/null; then
  echo "the game did not end when the desktop closed it"
  exit 1
fi
code=0
wait $pid || code=$?
[ "$code" -eq 0 ] || { echo "exit code $code"; exit 1; }
echo "smoke test passed"

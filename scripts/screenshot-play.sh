#!/usr/bin/env bash
# Takes a picture of the real program in play (a tableau dealt, a tile selected) on a virtual X
# display and writes it to docs/screenshot-play.png. The party is dealt with a fixed seed, so the
# picture shows the same tableau and tile at every run (only the clock's bar may differ).
# Usage: scripts/screenshot-play.sh [BUILD_FOLDER]   (needs Xvfb, xdotool and imagemagick)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
game=$build/kestrano
probe=$build/kestrano_e2e_probe
certificates=assets/catalogue/certificates.txt
out=docs/screenshot-play.png
source tests/e2e/lib.sh
e2e_require Xvfb xdotool import
e2e_display

# A well-filled first tableau (a full deal takes a quarter of a minute), and one of its free tiles.
seed=$("$probe" seed 110 130)
plan=$("$probe" plan "$seed" "$certificates")
read -r x y < <(awk '$1 == "pair" {print $2, $3; exit}' <<<"$plan")
KESTRANO_SEED=$seed "$game" &
pid=$!
waitfor 10 findwindow || fail "no window"
waitfor 5 settled 0 0 800 600 >/dev/null || fail "the window never settled"
number0=$(hash 28 578 48 20)
bare=$(hash "${dialog[@]}")
menu 50 36
waitfor 5 dialogshown "$bare" || fail "the naming dialog did not show"
xdotool type --delay 50 anne
click 400 380
dealt() { [ "$(hash 28 578 48 20)" != "$number0" ]; }
waitfor 30 dealt || fail "the tableau was not dealt"
waitfor 5 settled 20 40 760 520 >/dev/null || fail "the tableau did not settle"
click "$x" "$y"
sleep 0.5
mkdir -p docs
import -window "$win" +set date:create +set date:modify -define png:exclude-chunks=date,time "$out"
echo "wrote $out ($(identify -format '%wx%h' "$out")), seed $seed"

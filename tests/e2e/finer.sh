#!/usr/bin/env bash
# The tiles and the menus at 2x, with the real program on a virtual display: the same seed's first
# tableau dealt, and the "Jeu" menu opened over it, at --scale 1 and at --scale 2. At 2x a tile of
# the tableau and the open menu, shrunk by averaging each 2 x 2 square, are the 1x ones within the
# pictures' tolerance (64 levels in every channel), and they are not the 1x pixels doubled:
# their detail is finer than a game pixel.
# Usage: finer.sh GAME PROBE CERTIFICATES
source "$(dirname "$0")/lib.sh"
e2e_probe_test "$@" import convert compare identify
e2e_display 2000x1500

seed=$("$probe" seed 0 24)
# The first cell of the first pair of the tableau, its middle in game pixels.
read -r cx cy < <("$probe" plan "$seed" "$certificates" | awk '$1 == "pair" {print $2, $3; exit}')
[ -n "$cx" ] || fail "the probe gave no pair for seed $seed"

# Game pixels to the screen, at the scale $k of the window at $x0 $y0.
at() { echo $((x0 + $1 * k)) $((y0 + $2 * k)); }
# shoot FILE X Y W H: that part of the window, in game pixels, once it holds still.
shoot() {
  local sx sy
  read -r sx sy < <(at "$2" "$3")
  still "$1" "$sx" "$sy" $(($4 * k)) $(($5 * k))
}
# hashk X Y W H: a checksum of that part of the window, in game pixels.
hashk() { "$probe" hash "$win" $(($1 * k)) $(($2 * k)) $(($3 * k)) $(($4 * k)); }
changed() { [ "$(hashk "${@:2}")" != "$1" ]; }
# Where "Jeu" opens, in game pixels.
jeu=(0 24 192 125)
press() {
  xdotool mousemove --sync $(at "$1" "$2")
  sleep 0.1
  xdotool click 1
}

# dealt K: the seed's first tableau dealt at --scale K, a tile of it and the open "Jeu" menu kept
# as tile-K.ppm and menu-K.ppm.
dealt() {
  k=$1
  KESTRANO_SEED=$seed "$game" --scale "$k" &
  pid=$!
  waitfor 30 findwindow || fail "the game's window did not appear at ${k}x ($(e2e_alive))"
  read -r x0 y0 < <(place)
  waitfor 15 settled 0 0 $((800 * k)) $((600 * k)) >/dev/null || fail "the window never settled"
  local bare number menu
  bare=$(hashk 240 140 320 320)
  number=$(hashk 28 578 48 20)
  menu=$(hashk "${jeu[@]}")
  # "Jeu", "Jouer", a name and "Valider"; the tableau's number is drawn when the deal ends.
  press 50 12
  waitfor 15 changed "$menu" "${jeu[@]}" || fail "\"Jeu\" did not open at ${k}x"
  press 96 36
  waitfor 15 changed "$bare" 240 140 320 320 || fail "frmNom did not show at ${k}x"
  xdotool type --delay 50 anne
  press 400 380
  waitfor 30 changed "$number" 28 578 48 20 || fail "the tableau was not dealt at ${k}x"
  xdotool mousemove --sync $(at 790 590)
  shoot "$work/tile-$k.ppm" $((cx - 20)) $((cy - 30)) 40 60
  # The menu open, the pointer on its button: no row highlighted.
  menu=$(hashk "${jeu[@]}")
  press 50 12
  waitfor 15 changed "$menu" "${jeu[@]}" || fail "\"Jeu\" did not open over the tableau at ${k}x"
  shoot "$work/menu-$k.ppm" "${jeu[@]}"
  e2e_stop TERM || fail "the game did not end at ${k}x"
}
dealt 1
dealt 2

for part in tile menu; do
  convert "$work/$part-2.ppm" -scale 50% "$work/$part-half.ppm"
  peak_difference "$work/$part-1.ppm" "$work/$part-half.ppm"
  [ "$peak" -le "$shrunk_tolerance" ] ||
    fail "at 2x, the $part shrunk is $peak levels off the 1x one, more than $shrunk_tolerance"
  convert "$work/$part-1.ppm" -sample 200% "$work/$part-doubled.ppm"
  differing "$work/$part-doubled.ppm" "$work/$part-2.ppm"
  [ "$differ" != 0 ] || fail "at 2x, the $part shows the 1x pixels doubled"
  echo "the $part at 2x: shrunk, $peak levels off the 1x one; $differ pixels finer than the 1x ones doubled"
done
echo "finer test passed"

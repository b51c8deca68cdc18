#!/usr/bin/env bash
# The real program on a desktop in one of its translated languages (LANGUAGE=<language> with only
# the C locale): what its window shows is that language's pictures, pixel for pixel: the title
# strip at rest, the two menus, the question "Quitter" asks (Ctrl+Q), the list of best times, the
# name "Jouer" asks for (Ctrl+N) and the pause (P); and none of them is the French picture.
# Usage: translated.sh <game> <language> (the build folder beside the game holds the pictures)
set -euo pipefail
game=$1
language=$2
pictures=$(dirname "$game")/pictures
source "$(dirname "$0")/lib.sh"
e2e_require Xvfb xdotool import convert compare identify
e2e_display

LANGUAGE=$language LANG=C.UTF-8 "$game" &
pid=$!
waitfor 30 findwindow || fail "the game's window did not appear ($(e2e_alive))"
xdotool mousemove --sync 799 599

# shot FILE X Y W H: that part of the window once it holds still.
shot() {
  local x y
  read -r x y < <(place)
  still "$1" $((x + $2)) $((y + $3)) "$4" "$5"
}
# like SHOT PICTURE X Y W H: SHOT is that part of PICTURE (a generated picture) in the language,
# and not in French.
like() {
  convert "$pictures/$language/$2" -crop "$5x$6+$3+$4" +repage "$work/translated.png"
  convert "$pictures/$2" -crop "$5x$6+$3+$4" +repage "$work/french.png"
  differing "$work/translated.png" "$work/french.png"
  [ "$differ" != 0 ] || fail "$2: the $language and French pictures are alike there"
  differing "$1" "$work/translated.png"
  [ "$differ" = 0 ] || fail "$2: $differ pixels on the screen are not the $language picture's"
}

# The title strip's buttons, "Jeu" and "A propos" in the language, as the background draws them.
shot "$work/strip.png" 0 0 209 24
like "$work/strip.png" background.webp 0 0 209 24
# Each menu, open with no row under the pointer: the first state of its column.
menushown() {  # menushown BUTTON_X X W H PICTURE
  click "$1" 12
  xdotool mousemove --sync 799 599
  shot "$work/menu.png" "$2" 24 "$3" "$4"
  like "$work/menu.png" "$5" 0 0 "$3" "$4"
  xdotool key Escape
}
menushown 50 0 192 125 menu_jeu_idle.webp
menushown 150 100 224 100 menu_propos.webp
# dialogshown KEYS FILE H: the dialog the keys open, in the middle of the window, is the top H rows
# of its face in that language.
dialogshown() {
  shot "$work/before.png" 240 140 320 "$3"
  xdotool key "$1"
  for _ in $(seq 25); do
    shot "$work/dialog.png" 240 140 320 "$3"
    differing "$work/dialog.png" "$work/before.png"
    [ "$differ" = 0 ] || break
  done
  like "$work/dialog.png" "$2" 0 0 320 "$3"
}
# "Quitter" asks its question, down to its buttons (the keys' ring is on "Non"); then "Non" lets
# the game go on.
dialogshown ctrl+q frmQuit.webp 178
click 461 339
sleep 0.5
# The list of best times, from its menu row: its title strip up to the close box, which holds the
# keys' ring (the list below it is the records'); its "x" closes it.
shot "$work/before.png" 190 69 396 24
menu 50 110
for _ in $(seq 25); do
  shot "$work/list.png" 190 69 396 24
  differing "$work/list.png" "$work/before.png"
  [ "$differ" = 0 ] || break
done
like "$work/list.png" frmListeBest.webp 0 0 396 24
click 597 80
sleep 0.5
# "Jouer" asks for a name: its face down to the name box, which the caret changes.
dialogshown ctrl+n frmNom.webp 140
# Enter plays with no name; once the tableau is dealt, P pauses and the pause shows its button's
# word, inside the keys' ring round it (the button at (81, 140), 159 x 40).
xdotool key Return
paused=
for _ in $(seq 40); do
  sleep 0.5
  xdotool key p
  sleep 0.3
  shot "$work/dialog.png" $((240 + 86)) $((140 + 145)) 149 30
  cmp -s <(convert "$work/dialog.png" rgb:-) \
    <(convert "$pictures/$language/frmPause.webp" -crop 149x30+86+145 +repage rgb:-) &&
    { paused=yes; break; }
done
[ -n "$paused" ] || fail "P did not show the $language pause"
like "$work/dialog.png" frmPause.webp 86 145 149 30
echo "$language pictures test passed"

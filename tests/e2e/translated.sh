#!/usr/bin/env bash
# The real program on a desktop in one of its translated languages (LANGUAGE=<language> with only
# the C locale): what its window shows is that language's pictures, pixel for pixel: the title
# strip at rest, the two menus, the question "Quitter" asks (Ctrl+Q), the list of best times, the
# name "Jouer" asks for (Ctrl+N) and the pause (P); and none of them is the French picture.
# Every wait polls the screen with a time limit: the picture is taken once what it shows is up.
# Usage: translated.sh GAME PROBE CERTIFICATES LANGUAGE
#        (the build folder beside the game holds the pictures)
source "$(dirname "$0")/lib.sh"
e2e_probe_test "${@:1:3}" import convert compare identify
language=$4
pictures=$(dirname "$game")/pictures
e2e_display

# A seed whose first tableau is small, so that the deal before the pause is short.
export LANGUAGE=$language LANG=C.UTF-8
e2e_start_seeded "$("$probe" seed 0 24)"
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
looks() { [ "$(hash "${@:2}")" = "$1" ]; }  # looks LOOK X Y W H

# The title strip's buttons, "Jeu" and "A propos" in the language, as the background draws them.
shot "$work/strip.png" 0 0 209 24
like "$work/strip.png" background.webp 0 0 209 24
# Each menu, open with no row under the pointer: the first state of its column.
resting=$(hash "${menus[@]}")
menushown() {  # menushown BUTTON_X X W H PICTURE
  click "$1" 12
  xdotool mousemove --sync 799 599
  waitfor 15 lookschanged "$resting" "${menus[@]}" || fail "the menu at $1 did not open"
  shot "$work/menu.png" "$2" 24 "$3" "$4"
  like "$work/menu.png" "$5" 0 0 "$3" "$4"
  xdotool key Escape
  waitfor 15 looks "$resting" "${menus[@]}" || fail "Escape did not close the menu at $1"
}
menushown 50 0 192 125 menu_jeu_idle.webp
menushown 150 100 224 100 menu_propos.webp
# faceshown KEYS FILE H: the dialog the keys open, in the middle of the window, is the top H rows
# of its face in that language.
faceshown() {
  local before
  before=$(hash 240 140 320 "$3")
  xdotool key "$1"
  waitfor 15 lookschanged "$before" 240 140 320 "$3" || fail "$1 opened nothing"
  shot "$work/dialog.png" 240 140 320 "$3"
  like "$work/dialog.png" "$2" 0 0 320 "$3"
}
# "Quitter" asks its question, down to its buttons (the keys' ring is on "Non"); then "Non" lets
# the game go on.
faceshown ctrl+q frmQuit.webp 178
click 461 339
waitfor 15 looks "$bare" "${dialog[@]}" || fail "\"Non\" did not close the question"
# The list of best times, from its menu row: its title strip up to the close box, which holds the
# keys' ring (the list below it is the records'); its "x" closes it.
list=(190 69 396 24)
before=$(hash "${list[@]}")
menu 50 110
waitfor 15 lookschanged "$before" "${list[@]}" || fail "the list of best times did not show"
shot "$work/list.png" "${list[@]}"
like "$work/list.png" frmListeBest.webp 0 0 396 24
click 597 80
waitfor 15 looks "$before" "${list[@]}" || fail "the list of best times did not close"
# "Jouer" asks for a name: its face down to the name box, which the caret changes.
faceshown ctrl+n frmNom.webp 140
# Enter plays with no name; once the tableau is dealt (its number drawn), P pauses and the pause
# shows its button's word, inside the keys' ring round it (the button at (81, 140), 159 x 40).
number0=$(hash 28 578 48 20)
xdotool key Return
waitfor 30 numberchanged "$number0" || fail "the tableau was not dealt"
playing=$(waitfor 15 settled "${dialog[@]}") || fail "the tableau did not settle"
xdotool key p
waitfor 15 dialogshown "$playing" "$bare" || fail "P did not pause"
shot "$work/dialog.png" $((240 + 86)) $((140 + 145)) 149 30
like "$work/dialog.png" frmPause.webp 86 145 149 30
echo "$language pictures test passed"

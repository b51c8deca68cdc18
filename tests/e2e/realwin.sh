#!/usr/bin/env bash
# Every menu command, a dialog of each kind and the window's own buttons, on the real program
# under a real window manager (openbox on a virtual X display), driven by synthetic clicks and
# keys and checked on the screen, the window manager's state and a stand-in document opener:
#  "Aide" and the catalogue panel hand their pages to the opener; "Meilleurs temps" scrolls and
#  closes; "Jouer" asks a name (typed) and deals; a tile is selected; "Pause" is left with a key;
#  "Abandon" is answered "Annuler"; a pair is removed and "Abandon" answered "Rejouer", which
#  deals the whole tableau again with a full clock bar; then "Abandonner"; the window is minimised,
#  restored by the window manager and takes input again; it is dragged by its title strip; the
#  close button's question is answered "Non", then "Oui", and the program ends with code 0.
# Every wait polls the screen, the window or the process with a time limit.
# Usage: realwin.sh GAME PROBE CERTIFICATES
#        (without Xvfb, xdotool, xprop, xwininfo, openbox or imagemagick: fails under CI=true,
#        else skipped)
source "$(dirname "$0")/lib.sh"
e2e_probe_test "$@" xprop xwininfo openbox import convert
pictures=$(dirname "$game")/pictures
e2e_display
e2e_window_manager

# The desktop's opener: a stand-in first on the path that writes down what it was handed.
opened=$work/opened
mkdir -p "$work/bin"
printf '#!/bin/sh\nprintf "%%s\\n" "$@" >>"%s"\n' "$opened" >"$work/bin/xdg-open"
chmod +x "$work/bin/xdg-open"
export PATH=$work/bin:$PATH

# A seed whose first tableaux are small, so that every deal is short, where the first pair of its
# clearing order lies, and the seconds its deal allows: 4 per occupied cell, rounded down to a
# multiple of 10, at most 600 (the clock bar's full width in pixels).
seed=$("$probe" seed 0 24)
plan=$("$probe" plan "$seed" "$certificates")
read -r x1 y1 x2 y2 < <(awk '$1 == "pair" {print $2, $3, $4, $5; exit}' <<<"$plan")
cells=$(awk '$1 == "first" {print $3}' <<<"$plan")
allowed=$((4 * cells / 10 * 10))
[ "$allowed" -le 600 ] || allowed=600
echo "seed $seed; a pair of the first tableau at $x1,$y1 and $x2,$y2; $allowed seconds allowed"

KESTRANO_SEED=$seed "$game" &
pid=$!
waitfor 30 findwindow || fail "no window ($(e2e_alive))"

# The window's places, in window pixels.
jeuX=50
proposX=150
rowJouer=36
rowPause=60
rowAbandon=84
rowMeilleursTemps=110
aideRow=36
catalogue=(212 70)
number=(28 578 48 20)
board=(20 40 760 520)
minimise=(768 10)
closeButton=(788 10)
titleGrab=(400 10)
# Dialog buttons: the 320 by 320 dialogs sit at (240, 140), the best-times list at (190, 69).
valider=(400 380)
abandonner=(400 280)
rejouer=(400 330)
annuler=(400 380)
oui=(340 341)
non=(461 339)
liste=(190 69 420 461)
listeLines=(190 93 395 437)
listeLineDown=(598 457)
listeClose=(597 80)

waitfor 15 settled 0 0 800 600 >/dev/null || fail "the window never settled"
pairs=("$x1 $y1 $x2 $y2")
readbackgrounds
bare=$(hash "${dialog[@]}")
restingBoard=$(hash "${board[@]}")
restingMenus=$(hash "${menus[@]}")
number0=$(hash "${number[@]}")
looks() { [ "$(hash "${@:2}")" = "$1" ]; }
differs() { [ "$(hash "${@:2}")" != "$1" ]; }
# The clock bar's width: how far from its left end (x 100) the groove it lies in, 600 by 10 at
# (100, 583), differs from the window's background picture (black where they agree, bordered
# with black so that the bounding box of the rest is what differs).
convert "$pictures/background.webp" -crop 600x10+100+583 +repage "$work/groove.png"
barwidth() {
  local box
  import -window "$win" -crop 600x10+100+583 +repage "$work/bar.png"
  box=$(convert "$work/bar.png" "$work/groove.png" -compose difference -composite -threshold 0 \
    -bordercolor black -border 1 -format '%@' info:)
  [[ $box =~ ^([0-9]+)x[0-9]+\+([0-9]+)\+ ]] || { echo 0; return; }
  echo $((BASH_REMATCH[1] + BASH_REMATCH[2] - 1))
}

# "Aide" and the catalogue panel: each page is handed to the opener, nothing else happens.
openedline() { [ -f "$opened" ] && [ "$(wc -l <"$opened")" -ge "$1" ]; }
menu $proposX $aideRow
waitfor 15 openedline 1 || fail "\"Aide\" handed nothing to the opener"
[[ $(sed -n 1p "$opened") == */aidekestrano/aide.htm ]] ||
  fail "\"Aide\" handed $(sed -n 1p "$opened"), expected the help page aidekestrano/aide.htm"
click $proposX 12
waitfor 15 differs "$restingMenus" "${menus[@]}" || fail "\"A propos\" did not open"
xdotool mousemove --window "$win" "${catalogue[@]}"
xdotool click 1
# The pointer leaves the panel, or its tooltip would come up over the place the menu was.
xdotool mousemove --window "$win" 600 400
waitfor 15 openedline 2 || fail "the catalogue panel handed nothing to the opener"
[[ $(sed -n 2p "$opened") == */catalogue.htm ]] ||
  fail "the catalogue panel handed $(sed -n 2p "$opened"), expected catalogue.htm"
waitfor 15 looks "$restingMenus" "${menus[@]}" || fail "the menu stayed open after the catalogue"

# "Meilleurs temps": the list shows, a line down scrolls it, the cross closes it.
restingListe=$(hash "${liste[@]}")
menu $jeuX $rowMeilleursTemps
listeshown() { settled "${liste[@]}" >/dev/null && differs "$restingListe" "${liste[@]}"; }
waitfor 15 listeshown || fail "the best-times list did not show"
lines=$(hash "${listeLines[@]}")
click "${listeLineDown[@]}"
waitfor 15 differs "$lines" "${listeLines[@]}" || fail "the best-times list did not scroll"
click "${listeClose[@]}"
waitfor 15 looks "$restingListe" "${liste[@]}" || fail "the best-times list did not close"

# "Jouer": the naming dialog takes a typed name, then the tableau is dealt (its number shows).
menu $jeuX $rowJouer
waitfor 15 dialogshown "$bare" || fail "the naming dialog did not show"
xdotool type --delay 50 anne
named=$(hash "${dialog[@]}")
[ "$named" != "$shown" ] || fail "the typed name did not show in the naming dialog"
click "${valider[@]}"
waitfor 30 differs "$number0" "${number[@]}" || fail "the first tableau was not dealt"
dealt=$(waitfor 15 settled "${board[@]}") || fail "the dealt tableau did not settle"
[ "$dealt" != "$restingBoard" ] || fail "the tableau was dealt but the board is empty"
playing=$(hash "${dialog[@]}")

# A tile selected shows its mark; "Pause" hides the board and a key brings it back, unselected.
cell=($((x1 - 20)) $((y1 - 30)) 40 60)
tile=$(hash "${cell[@]}")
click "$x1" "$y1"
waitfor 15 differs "$tile" "${cell[@]}" || fail "the tile at $x1,$y1 showed no selection"
menu $jeuX $rowPause
waitfor 15 dialogshown "$playing" "$bare" || fail "the pause notice did not show"
xdotool key Return
waitfor 15 looks "$dealt" "${board[@]}" || fail "the tableau did not come back, unselected, after the pause"

# "Abandon": "Annuler" brings the tableau back as it was. "Rejouer", once a pair is gone and the
# clock has run down, deals the tableau from its start: every tile back as the first deal showed
# them and the clock bar at its full width ("Annuler" would bring neither). The clock's first tick
# may come before the bar is read, so a bar one second short counts as full.
abandonshown() {  # abandonshown WHY [LOOK...]: besides the tableau in play, the looks it is not
  waitfor 15 dialogshown "$playing" "$bare" "${@:2}" ||
    fail "the giving-up question did not show ($1)"
}
menu $jeuX $rowAbandon
abandonshown "to cancel"
question=$shown
click "${annuler[@]}"
waitfor 15 looks "$dealt" "${board[@]}" || fail "\"Annuler\" did not bring the tableau back"
removepair "$x1" "$y1" "$x2" "$y2"
rundown() { [ "$(barwidth)" -le $((allowed - 3)) ]; }
waitfor 30 rundown ||
  fail "the clock bar is $(barwidth) pixels wide, $allowed when dealt: the clock did not run"
removed=$(hash "${dialog[@]}")
menu $jeuX $rowAbandon
abandonshown "to deal again" "$removed"
click "${rejouer[@]}"
fullbar() {
  local width
  width=$(barwidth)
  [ "$width" -ge $((allowed - 1)) ] && [ "$width" -le "$allowed" ]
}
redealt() { differs "$question" "${dialog[@]}" && looks "$dealt" "${board[@]}" && fullbar; }
if ! waitfor 30 redealt; then
  whole=no
  looks "$dealt" "${board[@]}" && whole=yes
  fail "\"Rejouer\" did not deal the tableau again: the whole tableau as first dealt: $whole;" \
    "the clock bar $(barwidth) pixels wide, $allowed when full"
fi
menu $jeuX $rowAbandon
abandonshown "to give up"
click "${abandonner[@]}"
waitfor 15 looks "$number0" "${number[@]}" || fail "after \"Abandonner\" the tableau number stayed"
waitfor 15 looks "$restingBoard" "${board[@]}" || fail "after \"Abandonner\" the board is not bare"

# Minimise: the window manager hides the window; restored by it, the window takes input again.
hidden() {
  xprop -id "$win" _NET_WM_STATE 2>/dev/null | grep -q _NET_WM_STATE_HIDDEN ||
    xwininfo -id "$win" | grep -q 'Map State: IsUnMapped'
}
click "${minimise[@]}"
waitfor 15 hidden || fail "the minimise button left the window shown: $(xwininfo -id "$win" | grep 'Map State')"
xdotool windowactivate "$win" 2>/dev/null || xdotool windowmap "$win"
viewable() { xwininfo -id "$win" | grep -q 'Map State: IsViewable' && ! hidden; }
waitfor 15 viewable || fail "the window manager did not restore the window"
waitfor 15 settled 0 0 800 600 >/dev/null || fail "the restored window did not settle"
# The window manager may still be finishing the restore when the window already shows (on a busy
# machine a click there was seen to open nothing): a click lost then is tried once more, and said.
click $jeuX 12
if ! waitfor 5 differs "$restingMenus" "${menus[@]}"; then
  echo "the first click after the restore opened nothing: clicking \"Jeu\" again"
  click $jeuX 12
  waitfor 15 differs "$restingMenus" "${menus[@]}" || fail "the restored window did not open \"Jeu\""
fi
click 600 400
waitfor 15 looks "$restingMenus" "${menus[@]}" || fail "a press elsewhere did not close \"Jeu\""

# A drag by the title strip moves the window, under the window manager, by the pointer's motion.
read -r wx wy < <(place)
gx=$((wx + titleGrab[0]))
gy=$((wy + titleGrab[1]))
xdotool mousemove --sync $gx $gy
sleep 0.2
xdotool mousedown 1
for i in $(seq 10); do
  xdotool mousemove --sync $((gx + 6 * i)) $((gy + 4 * i))
done
movedby() { [ "$(place)" = "$((wx + 60)) $((wy + 40))" ]; }
waitfor 15 movedby ||
  fail "the dragged window is at $(place), expected $((wx + 60)) $((wy + 40)), the button still down"
xdotool mouseup 1
expect_still $((wx + 60)) $((wy + 40)) "after the release"

# The close button asks "Quitter"'s question: "Non" keeps the program, "Oui" ends it.
click "${closeButton[@]}"
waitfor 15 dialogshown "$bare" || fail "the close button asked nothing"
click "${non[@]}"
waitfor 15 looks "$bare" "${dialog[@]}" || fail "\"Non\" did not close the question"
kill -0 "$pid" 2>/dev/null || fail "the program ended on \"Non\""
click "${closeButton[@]}"
waitfor 15 dialogshown "$bare" || fail "the close button asked nothing the second time"
click "${oui[@]}"
e2e_ended 'on "Oui"'
echo "real-window suite passed"

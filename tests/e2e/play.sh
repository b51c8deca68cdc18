#!/usr/bin/env bash
# A party on the real program, on a virtual X display, driven by synthetic clicks and keys:
# "Jeu", "Jouer", a name typed, the deal awaited, one pair removed by clicking, "Pause" left with
# a key, the rest of the tableau cleared (a record), the next tableau awaited, then "Quitter",
# "Oui", the party named, and the party and best-times files checked on disk.
# Every wait polls the screen or the process with a time limit; nothing relies on a long sleep.
# Usage: play.sh GAME PROBE CERTIFICATES
#        (without Xvfb or xdotool: fails under CI=true, else skipped)
source "$(dirname "$0")/lib.sh"
e2e_probe_test "$@"
e2e_display
scores=$XDG_DATA_HOME/qxrscore/qxks32b
e2e_first_tableau anne

# One pair, then "Pause" and back with a key: the tableau shows as it was.
read -r x1 y1 x2 y2 <<<"${pairs[0]}"
removepair "$x1" "$y1" "$x2" "$y2"
area=$(waitfor 15 settled 20 40 760 520) || fail "the tableau did not settle"
playing=$(hash "${dialog[@]}")
menu 50 60
waitfor 15 dialogshown "$playing" "$bare" || fail "frmPause did not show"
xdotool key Return
tableauback() { [ "$(hash 20 40 760 520)" = "$area" ]; }
waitfor 15 tableauback || fail "the tableau did not come back after the pause"

# The rest of the tableau. The last pair brings a record and its notice, which covers the middle
# of the board and closes by itself, then the next tableau.
last=$((${#pairs[@]} - 1))
for p in "${pairs[@]:1:last-1}"; do
  read -r x1 y1 x2 y2 <<<"$p"
  removepair "$x1" "$y1" "$x2" "$y2"
done
read -r x1 y1 x2 y2 <<<"${pairs[last]}"
click "$x1" "$y1"
sleep 0.15
click "$x2" "$y2"
waitfor 30 numberchanged "$number1" || fail "the next tableau was not dealt"

# "Quitter", "Oui", the party's name; the program ends.
playing=$(waitfor 15 settled "${dialog[@]}") || fail "the next tableau did not settle"
menu 50 136
waitfor 15 dialogshown "$playing" "$bare" || fail "frmQuit did not show"
quit=$shown
click 340 341
waitfor 15 dialogshown "$quit" "$playing" "$bare" || fail "frmNomPartie did not show"
xdotool type --delay 50 Soir
click 345 370
e2e_ended 'once the party is named'

# The files: the party under its name, the best times with the record.
party=$scores/Soir.sks
[ -f "$party" ] || fail "no party file"
[ "$(wc -l <"$party")" -eq 401 ] || fail "the party file has $(wc -l <"$party") lines"
[ "$(sed -n 1p "$party")" = $'"ANNE"\r' ] || fail "the party's player is not ANNE"
[ "$(sed -n "$((first + 2))p" "$party")" = $'#TRUE#\r' ] || fail "tableau $first is not solved"
[ "$(grep -c '#TRUE#' "$party")" -eq 1 ] || fail "more than one tableau solved"
best=$scores/ksbestTime.dat
[ "$(stat -c %s "$best")" -eq 10000 ] || fail "the best-times file is not 10000 bytes"
line=$(sed -n "$((first + 1))p" "$best")
[[ $line =~ ^\"[0-9]{5}ANNE\ {12}\"$'\r'$ ]] || fail "no record for tableau $first: $line"
echo "party played: tableau $first cleared, record $line"

#!/usr/bin/env bash
# A party played with the keys alone on the real program, on a virtual X display: the pointer
# never moves and no button is clicked. Ctrl+N, a name and Enter start it; the first arrow shows
# the keyboard's frame and the arrows with Space take the pairs of the first tableau; P pauses and
# Enter ends the pause; Ctrl+Q asks its question and Escape answers "Non"; H, the hint, takes the
# last pair; Enter closes the record's notice and the next tableau is dealt. Then Ctrl+Q, Tab and
# Enter answer "Oui", the party's name is typed and Enter saves it, and the program ends; the
# party and the record are on disk.
# Every wait polls the screen or the process with a time limit.
# Usage: keyplay.sh GAME PROBE CERTIFICATES
#        (without Xvfb or xdotool: fails under CI=true, else skipped)
source "$(dirname "$0")/lib.sh"
e2e_probe_test "$@"
e2e_display
scores=$XDG_DATA_HOME/qxrscore/qxks32b
board=(20 40 760 520)

# A seed whose first two tableaux are small.
e2e_start_seeded "$("$probe" seed 0 24)"
number0=$(hash 28 578 48 20)

# The middle of each cell of the pairs, inside the keyboard's frame (5 pixels in from the cell's
# edges, 2 wide) and clear of the red mark along the edges: it shows the window's background at
# rest, and again once its tile is gone, whether the frame is on the cell or not.
declare -A inner
for p in "${pairs[@]}"; do
  read -r x1 y1 x2 y2 <<<"$p"
  inner[$x1,$y1]=$(hash $((x1 - 13)) $((y1 - 23)) 26 46)
  inner[$x2,$y2]=$(hash $((x2 - 13)) $((y2 - 23)) 26 46)
done
innerbare() { [ "$(hash $(($1 - 13)) $(($2 - 23)) 26 46)" = "${inner[$1,$2]}" ]; }

# Ctrl+N is "Jouer": the name, then Enter, which presses "Valider"; the tableau is dealt.
xdotool key ctrl+n
waitfor 15 dialogshown "$bare" || fail "Ctrl+N did not ask the name"
xdotool type --delay 50 anne
xdotool key Return
waitfor 30 numberchanged "$number0" || fail "the first tableau was not dealt"
number1=$(hash 28 578 48 20)

# The first arrow shows the frame on the top-left cell, and nothing else changes.
corner=$(waitfor 15 settled 40 60 40 60) || fail "the tableau did not settle"
xdotool key Right
changed() { local now; now=$(settled "$@") && [ "$now" != "$before" ]; }
before=$corner
waitfor 15 changed 40 60 40 60 || fail "the first arrow showed no frame"
col=1
row=1

# Moves the frame to the cell around window pixel (X, Y), then Space clicks it.
framekeys() {
  local c=$((($1 - 20) / 40)) r=$((($2 - 30) / 60)) keys=()
  while [ "$col" -lt "$c" ]; do keys+=(Right); col=$((col + 1)); done
  while [ "$col" -gt "$c" ]; do keys+=(Left); col=$((col - 1)); done
  while [ "$row" -lt "$r" ]; do keys+=(Down); row=$((row + 1)); done
  while [ "$row" -gt "$r" ]; do keys+=(Up); row=$((row - 1)); done
  [ "${#keys[@]}" -eq 0 ] || xdotool key --delay 30 "${keys[@]}"
  xdotool key space
}
keypair() {
  framekeys "$1" "$2"
  sleep 0.15
  framekeys "$3" "$4"
  waitfor 30 innerbare "$1" "$2" || fail "the pair at $1,$2 stayed"
  waitfor 15 innerbare "$3" "$4" || fail "the pair at $3,$4 stayed"
}

last=$((${#pairs[@]} - 1))
[ "$last" -ge 2 ] || fail "the first tableau has too few pairs for this test"
read -r x1 y1 x2 y2 <<<"${pairs[0]}"
keypair "$x1" "$y1" "$x2" "$y2"

# P pauses; Enter presses the pause's button and the tableau comes back as it was, frame and all.
area=$(waitfor 15 settled "${board[@]}") || fail "the tableau did not settle"
playing=$(hash "${dialog[@]}")
xdotool key p
waitfor 15 dialogshown "$playing" "$bare" || fail "P did not pause"
xdotool key Return
tableauback() { [ "$(hash "${board[@]}")" = "$area" ]; }
waitfor 15 tableauback || fail "the tableau did not come back after the pause"

# Ctrl+Q asks; Escape answers "Non" and the game goes on.
xdotool key ctrl+q
waitfor 15 dialogshown "$playing" "$bare" || fail "Ctrl+Q did not ask the question"
xdotool key Escape
waitfor 15 tableauback || fail "Escape did not answer \"Non\""

for p in "${pairs[@]:1:last-1}"; do
  read -r x1 y1 x2 y2 <<<"$p"
  keypair "$x1" "$y1" "$x2" "$y2"
done

# H takes the last pair, the only one left: the tableau is cleared and the record's notice shows
# over it; it closes on Enter, then the next tableau is dealt.
playing=$(waitfor 15 settled "${dialog[@]}") || fail "the tableau did not settle before the hint"
xdotool key h
waitfor 15 dialogshown "$playing" "$bare" || fail "H did not clear the tableau with a record"
xdotool key Return
waitfor 30 numberchanged "$number1" || fail "the next tableau was not dealt"

# "Quitter": Tab moves from "Non" to "Oui", Enter presses it; the party's name, Enter; the end.
playing=$(waitfor 15 settled "${dialog[@]}") || fail "the next tableau did not settle"
xdotool key ctrl+q
waitfor 15 dialogshown "$playing" "$bare" || fail "Ctrl+Q did not ask the question"
quit=$shown
xdotool key Tab Return
waitfor 15 dialogshown "$quit" "$playing" "$bare" || fail "frmNomPartie did not show"
xdotool type --delay 50 Soir
xdotool key Return
e2e_ended 'once the party is named'

party=$scores/Soir.sks
[ -f "$party" ] || fail "no party file"
[ "$(sed -n 1p "$party")" = $'"ANNE"\r' ] || fail "the party's player is not ANNE"
[ "$(sed -n "$((first + 2))p" "$party")" = $'#TRUE#\r' ] || fail "tableau $first is not solved"
line=$(sed -n "$((first + 1))p" "$scores/ksbestTime.dat")
[[ $line =~ ^\"[0-9]{5}ANNE\ {12}\"$'\r'$ ]] || fail "no record for tableau $first: $line"
echo "keys alone: tableau $first cleared with a pause, a question and a hint; saved as Soir"

#!/usr/bin/env bash
# The game's keys on the real program, on a virtual X display, started silent with --mute:
# Ctrl+N starts a party, a name is typed, H uses a hint, P pauses and another key ends the pause,
# S turns the sound effects on and is written to the settings file, Ctrl+Q asks "Quitter"'s
# question and "Oui" ends the program. Until S the sound mixer is never loaded: a silent game
# opens no sound device; the dialog that S lets be heard opens it.
# Every wait polls the screen or the process with a time limit.
# Usage: keys.sh GAME PROBE CERTIFICATES
#        (without Xvfb or xdotool: fails under CI=true, else skipped)
source "$(dirname "$0")/lib.sh"
e2e_probe_test "$@"
e2e_display
settings=$XDG_CONFIG_HOME/kestrano/settings
mixerloaded() { grep -q libSDL2_mixer "/proc/$pid/maps"; }
changed() { local now; now=$(settled "$@") && [ "$now" != "$before" ]; }
board=(20 40 760 520)
hints=(720 578 60 20)

# A seed whose first tableaux are small, so that the deal is short.
e2e_start_seeded "$("$probe" seed 0 24)" --mute
number0=$(hash 28 578 48 20)

# Ctrl+N is "Jouer": the name is asked, then the tableau is dealt.
xdotool key ctrl+n
waitfor 15 dialogshown "$bare" || fail "Ctrl+N did not ask the name"
xdotool type --delay 50 anne
click 400 380
waitfor 30 numberchanged "$number0" || fail "the first tableau was not dealt"

# H spends a hint (one symbol less) and takes a pair off the board.
before=$(waitfor 15 settled "${hints[@]}") || fail "the hints did not settle"
area=$(waitfor 15 settled "${board[@]}") || fail "the tableau did not settle"
xdotool key h
waitfor 15 changed "${hints[@]}" || fail "H spent no hint"
before=$area
waitfor 30 changed "${board[@]}" || fail "H took no pair"

# P pauses; the P is not typed into the pause, which stays until the next key.
area=$(waitfor 15 settled "${board[@]}") || fail "the tableau did not settle after the hint"
playing=$(hash "${dialog[@]}")
xdotool key p
waitfor 15 dialogshown "$playing" "$bare" || fail "P did not pause"
pause=$shown
sleep 0.5
[ "$(hash "${dialog[@]}")" = "$pause" ] || fail "the pause ended by itself"
xdotool key space
tableauback() { [ "$(hash "${board[@]}")" = "$area" ]; }
waitfor 15 tableauback || fail "the tableau did not come back after the pause"

# Silent so far: no sound device, and the settings file untouched.
mixerloaded && fail "the sound mixer was loaded in a silent game"
[ ! -e "$settings" ] || fail "--mute wrote the settings file"

# S turns the effects on, for this run and the next; the question's sound opens the device.
xdotool key s
waitfor 15 test -s "$settings" || fail "S wrote no settings file"
grep -qx 'effects=on' "$settings" || fail "the settings file does not have the effects on"
grep -qx 'music=on' "$settings" || fail "--mute found its way into the settings file"
xdotool key ctrl+q
waitfor 15 dialogshown "$playing" "$bare" || fail "Ctrl+Q did not ask the question"
waitfor 15 mixerloaded || fail "the question's sound opened no sound device"
click 340 341
e2e_ended 'on "Oui"'
echo "keys: a party started, a hint, a pause and quit by keys; silent until S"

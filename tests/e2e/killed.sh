#!/usr/bin/env bash
# A record survives the game being killed: on the real program under a virtual X display, a
# party is started, its first tableau cleared by clicks (a record, since the tableau has none),
# and the moment the record's notice shows the game is killed with SIGKILL, so nothing at quit
# can write anything. The best-times file on disk must already hold the record, whole.
# Usage: killed.sh GAME PROBE CERTIFICATES
#        (without Xvfb or xdotool: fails under CI=true, else skipped)
source "$(dirname "$0")/lib.sh"
e2e_probe_test "$@"
e2e_display
best=$XDG_DATA_HOME/qxrscore/qxks32b/ksbestTime.dat
e2e_first_tableau anne
before=$(sed -n "$((first + 1))p" "$best")

last=$((${#pairs[@]} - 1))
for p in "${pairs[@]:0:last}"; do
  read -r x1 y1 x2 y2 <<<"$p"
  removepair "$x1" "$y1" "$x2" "$y2"
done
playing=$(waitfor 15 settled "${dialog[@]}") || fail "the tableau did not settle"
read -r x1 y1 x2 y2 <<<"${pairs[last]}"
click "$x1" "$y1"
sleep 0.15
click "$x2" "$y2"
waitfor 30 dialogshown "$playing" "$bare" || fail "the record's notice did not show"
kill -KILL "$pid"
wait "$pid" 2>/dev/null || true
pid=

[ "$(stat -c %s "$best")" -eq 10000 ] || fail "the best-times file is not 10000 bytes"
line=$(sed -n "$((first + 1))p" "$best")
[[ $line =~ ^\"[0-9]{5}ANNE\ {12}\"$'\r'$ ]] ||
  fail "tableau $first has no record on disk after the kill: $line (before: $before)"
echo "killed at the notice: tableau $first holds $line"

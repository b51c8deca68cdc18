# Shell helpers shared by the end-to-end scripts that drive the real program on a virtual X
# display: the display with scratch data folders, polling waits, the game's window, region
# checksums read through the probe, clicks and menus. Sourced, never run; it sets the scripts'
# strict mode (set -euo pipefail).
# Every wait polls for what it waits on and has a generous deadline: a sanitized build on a
# machine busy with other work is slow, and a wait that is met ends at once.
#   e2e_cannot_run WHY       the test cannot run, and says why: a failure under continuous
#                            integration (CI=true), where every test must run, else a skip (exit 77)
#   e2e_require TOOL...      e2e_cannot_run when a tool is missing
#   e2e_probe_test GAME PROBE CERTIFICATES [TOOL...]
#                            the start of a test driven with the probe beside the game: sets $game,
#                            $probe and $certificates, and requires Xvfb, xdotool and the tools given
#   e2e_display [WxH]        starts Xvfb (a 1024x768 screen unless told) and points DISPLAY, the
#                            data folder and the runtime folder at the scratch folder $work;
#                            a display started before ends first; everything ends on exit
#   e2e_window_manager       openbox on the display, back once it has named itself on the root
#   e2e_end_display          ends the window manager and the display, and waits until both are gone
#   e2e_folders              only the silent sound and the scratch data, configuration and
#                            runtime folders
#   e2e_display_or_dummy     e2e_display when Xvfb is there, else (never under continuous
#                            integration, and said) SDL's dummy video driver and e2e_folders
#   waitfor SECONDS CMD...   runs CMD every 0.1 s until it succeeds or the time is up
#   gone PID                 that process has ended
#   still FILE X Y W H [MX MY MW MH]   that part of the screen once it holds still, the part M
#                            (something that moves on, such as the clock bar) left out
#   findwindow               sets $win to the game's visible window
#   place, expect_place X Y WHY   the window's place on the screen; waits for it to reach X Y
#   expect_still X Y WHY     the window stays at X Y on every read over one and a half seconds
#   e2e_stop SIGNAL          sends SIGNAL to the game and waits for it to end
#   e2e_ended WHY            waits for the game to end by itself, with code 0
#   e2e_cpu_use LABEL        the game's processor time over ten seconds, and its threads'
#   compare_pictures METRIC A B   imagemagick's compare in $compared; pictures it cannot compare
#                            (missing, unreadable, of two sizes) fail the test
#   differing A B            how many pixels of two pictures differ, in $differ
#   peak_difference A B      the largest difference of two pictures in one channel, in levels,
#                            in $peak
#   hash X Y W H             a checksum of the window's pixels there (needs $probe), in the
#                            game's pixels like every place here: times $e2e_scale on the window
#   settled X Y W H          the region's checksum once two reads 0.15 s apart agree
#   click X Y, menu BUTTON_X ROW_Y, dialogshown LOOK...
#   readbackgrounds          with the window at rest, keeps the look of the cells of $pairs
#   removepair X1 Y1 X2 Y2   clicks a pair and waits until both cells show their background
#   e2e_start_seeded SEED [ARG...]  starts $game (with $probe and $certificates) with that seed
#                            and the arguments given, and waits for it to settle; sets $pid,
#                            $first, $pairs (the first tableau's clearing order), their
#                            backgrounds and $bare
#   e2e_first_tableau NAME   the same on a seed whose first two tableaux are small, then "Jeu",
#                            "Jouer" and NAME, and waits for the deal; sets the number's looks
#                            $number0 (before) and $number1 (dealt)
set -euo pipefail

e2e_cannot_run() {
  if [ "${CI:-}" = true ]; then
    echo "FAIL: $*; continuous integration runs every test (./setup.sh test installs what they need)"
    exit 1
  fi
  echo "SKIP: $* (./setup.sh test installs what the test needs)"
  exit 77
}
e2e_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || e2e_cannot_run "$tool is not installed"
  done
}
# shellcheck disable=SC2034  # the scripts read them
e2e_probe_test() {
  game=$1
  probe=$2
  certificates=$3
  e2e_require Xvfb xdotool "${@:4}"
}

work=$(mktemp -d)
pid=
xvfb=
wm=
e2e_cleanup_extra=
e2e_cleanup() {
  # shellcheck disable=SC2086  # the ids are words on purpose; empty ones vanish
  kill -9 $pid $e2e_cleanup_extra $wm $xvfb 2>/dev/null || true
  # The game is gone before its data folder is removed, so it cannot write there meanwhile.
  [ -z "$pid" ] || wait "$pid" 2>/dev/null || true
  rm -rf "$work"
}
trap e2e_cleanup EXIT

# A picture of the whole display, kept outside the scratch folder so that it outlives the test.
e2e_shot() {
  local shot
  command -v import >/dev/null || return 0
  shot=$(mktemp --tmpdir kestrano-e2e-XXXXXX.png)
  if import -window root "$shot" 2>/dev/null; then
    echo "last screen: $shot"
  else
    rm -f "$shot"
  fi
}

# Where a game that is still running stands: each thread's state and what it waits in, and its
# call stacks when gdb is there. A window that never comes is then seen from inside.
e2e_where() {
  [ -n "$pid" ] && kill -0 "$pid" 2>/dev/null || return 0
  local task
  for task in /proc/$pid/task/*; do
    echo "thread $(cat "$task/comm" 2>/dev/null): state $(awk '{print $3}' "$task/stat" 2>/dev/null)," \
      "waiting in $(cat "$task/wchan" 2>/dev/null), system call $(cut -d' ' -f1 "$task/syscall" 2>/dev/null)"
  done
  if command -v gdb >/dev/null; then
    timeout 30 gdb -p "$pid" -batch -nx -iex "set debuginfod enabled off" -ex "thread apply all bt 30" 2>/dev/null | grep -E '^(#|Thread)'
  fi
}

fail() {
  echo "FAIL: $*"
  e2e_where
  e2e_shot
  exit 1
}

e2e_folders() {
  export SDL_AUDIODRIVER=dummy XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data \
    XDG_CONFIG_HOME=$work/config
  mkdir -p "$XDG_RUNTIME_DIR"
}

displays=0
e2e_display() {
  e2e_end_display
  # -displayfd picks a free display and writes its number once the server is ready, into a file
  # of this display's own: the file of one before would give its number until the new server
  # wrote there. -noreset: by default the server starts over whenever its last client leaves,
  # and refuses the clients that come meanwhile; a waitfor's xdotool leaving as the game connects
  # would leave the game without a display.
  displays=$((displays + 1))
  local number=$work/display-$displays
  Xvfb -displayfd 3 -noreset -screen 0 "${1:-1024x768}x24" 3>"$number" >/dev/null 2>&1 &
  xvfb=$!
  disown $xvfb
  waitfor 30 test -s "$number" || fail "no virtual display"
  unset SDL_VIDEODRIVER
  export DISPLAY=:$(cat "$number")
  e2e_folders
}

# The window manager: openbox with a scratch configuration. It is ready once it names itself on
# the root window: _NET_SUPPORTING_WM_CHECK there names a window of its own, which names itself
# back (a window manager's sign that it has taken the screen).
e2e_window_manager() {
  XDG_CONFIG_HOME=$work/config openbox --sm-disable >"$work/openbox.log" 2>&1 &
  wm=$!
  disown "$wm"
  waitfor 30 wmready || fail "the window manager did not start: $(cat "$work/openbox.log")"
}
wmready() {
  local check
  ! gone "$wm" || fail "the window manager ended at its start: $(cat "$work/openbox.log")"
  check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null) || return 1
  [[ $check =~ \#\ (0x[0-9a-f]+)$ ]] || return 1
  check=${BASH_REMATCH[1]}
  [[ $(xprop -id "$check" _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"# $check" ]]
}

# The window manager and the display end, and only once both are gone does the test go on: a
# display started next, and its window manager, meet nothing of the old ones.
e2e_end_display() {
  local p
  # shellcheck disable=SC2086  # the ids are words on purpose; empty ones vanish
  kill $wm $xvfb 2>/dev/null || true
  for p in $wm $xvfb; do
    waitfor 30 gone "$p" || fail "process $p of the last display did not end"
  done
  wm=
  xvfb=
}

# A virtual display when Xvfb is there. Without it SDL's dummy video driver (which cannot wait for
# events) stands in with the scratch folders, on a developer's machine only and said aloud: under
# continuous integration a missing Xvfb fails the test.
e2e_display_or_dummy() {
  if [ "${CI:-}" = true ] || command -v Xvfb >/dev/null; then
    e2e_require Xvfb
    e2e_display
  else
    echo "NOTE: Xvfb is not installed: SDL's dummy video driver stands in for the display"
    export SDL_VIDEODRIVER=dummy
    e2e_folders
  fi
}

# Whether the game is still running, for a message when its window does not come.
e2e_alive() {
  if kill -0 "$pid" 2>/dev/null; then echo "the game is running"; else echo "the game has ended"; fi
}
waitfor() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}
gone() { ! kill -0 "$1" 2>/dev/null; }

# still FILE X Y W H [MX MY MW MH]: that part of the screen, in screen pixels, once two shots of
# it 0.2 s apart agree (within thirty seconds), as a picture in FILE (imagemagick's import and
# compare). MX MY MW MH, in the same pixels from the part's corner, is left out of the comparison:
# what moves on there meanwhile (the clock bar while a tableau runs) does not keep the rest from
# being found still, however long a shot takes on a busy machine.
still() {
  local end=$((SECONDS + 30)) last=$work/still-last.ppm
  stillshot() {
    import -window root -crop "$4x$5+$2+$3" +repage "$1"
    if [ $# -gt 5 ]; then
      convert "$1" -fill black -draw "rectangle $6,$7 $(($6 + $8 - 1)),$(($7 + $9 - 1))" \
        "$1.compared.ppm"
    else
      cp "$1" "$1.compared.ppm"
    fi
  }
  stillshot "$last" "${@:2}"
  while :; do
    sleep 0.2
    stillshot "$1" "${@:2}"
    differing "$1.compared.ppm" "$last.compared.ppm"
    [ "$differ" = 0 ] && return 0
    [ "$SECONDS" -lt "$end" ] || fail "the window's picture does not hold still"
    mv "$1" "$last"
    mv "$1.compared.ppm" "$last.compared.ppm"
  done
}

win=
findwindow() {
  win=$(xdotool search --onlyvisible --name '^Kestrano$' 2>/dev/null | head -n 1)
  [ -n "$win" ]
}

# The window's top left corner on the screen, "X Y".
place() {
  xdotool getwindowgeometry --shell "$win" | awk -F= '$1=="X"{x=$2} $1=="Y"{y=$2} END{print x, y}'
}
# Waits (at most fifteen seconds: a sanitizer build on a busy machine is slow) for the window to
# reach "$1 $2"; says where it is otherwise.
expect_place() {
  local now end=$((SECONDS + 15))
  while :; do
    now=$(place)
    [ "$now" = "$1 $2" ] && return 0
    [ "$SECONDS" -lt "$end" ] || break
    sleep 0.05
  done
  echo "the window is at $now, not at $1 $2 ($3)"
  exit 1
}
# The window stays at "$1 $2" on every read over one and a half seconds: a wrong move that comes
# late shows too, where a wait for the place would be met by the first read.
expect_still() {
  local now end=$((${EPOCHREALTIME/./} + 1500000))
  while :; do
    now=$(place)
    [ "$now" = "$1 $2" ] || { echo "the window moved to $now from $1 $2 ($3)"; exit 1; }
    [ "${EPOCHREALTIME/./}" -lt "$end" ] || return 0
    sleep 0.05
  done
}

# Ends the game as the desktop does, with a signal, and gives it fifteen seconds; then $code
# holds its exit code. Returns 1, the game left running, when it is still there.
code=
# shellcheck disable=SC2034  # the scripts read $code
e2e_stop() {
  kill -"$1" "$pid"
  waitfor 15 gone "$pid" || return 1
  code=0
  wait "$pid" || code=$?
  pid=
}

# The game ends by itself (after "Oui" to the question of "Quitter"), with exit code 0; "$1" says
# what should have ended it.
e2e_ended() {
  waitfor 30 gone "$pid" || fail "the program did not end $1"
  code=0
  wait "$pid" || code=$?
  pid=
  [ "$code" -eq 0 ] || fail "exit code $code"
}

# The processor time the game uses over the next ten seconds, in clock ticks and as a share of
# one core, then each thread's own total since the game started.
e2e_cpu_use() {
  local hz before after task
  hz=$(getconf CLK_TCK)
  before=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  sleep 10
  after=$(awk '{print $14 + $15}' "/proc/$pid/stat")
  echo "$1 over 10 s: $((after - before)) ticks of 1/$hz s ($(awk -v t=$((after - before)) -v hz="$hz" 'BEGIN{printf "%.2f", 100 * t / hz / 10}') % of one core)"
  for task in /proc/$pid/task/*; do
    echo "  thread $(cat "$task/comm"): $(awk '{print $14 + $15}' "$task/stat") ticks since start"
  done
}

# compare_pictures METRIC A B: imagemagick's compare of two pictures of one size by that metric,
# what it prints in $compared. Two pictures it cannot compare fail the test, never reading as
# "alike" or "they differ": a file missing or unreadable, or two sizes (compare would then measure
# only the part they share).
compared=
compare_pictures() {
  local size_a size_b status=0
  size_a=$(identify -format '%w x %h' "$2" 2>&1) || fail "the picture $2 cannot be read: $size_a"
  size_b=$(identify -format '%w x %h' "$3" 2>&1) || fail "the picture $3 cannot be read: $size_b"
  [ "$size_a" = "$size_b" ] || fail "$2 is $size_a and $3 is $size_b: they cannot be compared"
  # Its code: 0 alike, 1 they differ, 2 it could not compare them.
  compared=$(compare -metric "$1" "$2" "$3" null: 2>&1) || status=$?
  [ "$status" -le 1 ] || fail "$2 and $3 could not be compared: $compared"
}
# differing A B: how many pixels of two pictures of one size differ, in $differ.
differ=
differing() {
  compare_pictures AE "$1" "$2"
  # A large count comes in exponent form (1.92e+06).
  [[ $compared =~ ^[0-9.]+(e[+][0-9]+)?$ ]] || fail "compare counted \"$compared\" pixels"
  differ=$(awk -v n="$compared" 'BEGIN {printf "%d", n}')
}
# peak_difference A B: the largest difference of two pictures of one size in one colour channel,
# in levels (0 to 255), in $peak.
peak=
peak_difference() {
  compare_pictures PAE "$1" "$2"
  # "the difference in the picture's own levels (the same as a fraction of the largest)"
  [[ $compared =~ \(([0-9.]+(e-[0-9]+)?)\)$ ]] || fail "compare gave \"$compared\" as the peak"
  peak=$(awk -v p="${BASH_REMATCH[1]}" 'BEGIN {printf "%d", p * 255 + 0.5}')
}
# The pictures' own tolerance: a picture drawn at 2x, shrunk by averaging each 2 x 2 square, is
# its 1x twin within this many levels in every channel; one shifted by a pixel of its own is not.
shrunk_tolerance=64

# The places below are the game's own pixels; on a window at a scale (e2e_scale, 1 unless set),
# each is that many window pixels, from the window pixel where the game's frame starts
# (e2e_origin_x, e2e_origin_y: 0 unless the game fills the screen, the frame in its middle).
e2e_scale=${e2e_scale:-1}
e2e_origin_x=${e2e_origin_x:-0}
e2e_origin_y=${e2e_origin_y:-0}
hash() {
  "$probe" hash "$win" $((e2e_origin_x + $1 * e2e_scale)) $((e2e_origin_y + $2 * e2e_scale)) \
    $(($3 * e2e_scale)) $(($4 * e2e_scale))
}
settled() {
  local a b
  a=$(hash "$@")
  sleep 0.15
  b=$(hash "$@")
  [ "$a" = "$b" ] && echo "$a"
}
click() {
  xdotool mousemove --window "$win" $((e2e_origin_x + $1 * e2e_scale)) \
    $((e2e_origin_y + $2 * e2e_scale))
  sleep 0.1
  xdotool click 1
}
# Where the menus open, below the title strip's buttons.
menus=(0 24 324 125)
lookschanged() { [ "$(hash "${@:2}")" != "$1" ]; }  # lookschanged LOOK X Y W H
# Opens a menu and waits for it, moves onto a row and waits for its highlight, and clicks it.
menu() {
  local look
  look=$(waitfor 15 settled "${menus[@]}") || fail "the window did not settle before a menu"
  click "$1" 12
  waitfor 15 lookschanged "$look" "${menus[@]}" || fail "the menu at $1 did not open"
  look=$(waitfor 15 settled "${menus[@]}") || fail "the menu at $1 did not settle"
  xdotool mousemove --window "$win" $((e2e_origin_x + ($1 + 46) * e2e_scale)) \
    $((e2e_origin_y + $2 * e2e_scale))
  waitfor 15 lookschanged "$look" "${menus[@]}" || fail "the menu's row at $2 did not light up"
  xdotool click 1
}
# The centred 320 by 320 dialog: waits until its place shows something else than the looks given
# (the tableau, the bare background, the previous dialog) and keeps the new look in $shown.
dialog=(240 140 320 320)
shown=
dialogshown() {
  local now seen
  now=$(settled "${dialog[@]}") || return 1
  for seen in "$@"; do [ "$now" = "$seen" ] && return 1; done
  shown=$now
}

# The pairs of a tableau, "X1 Y1 X2 Y2" in window pixels, as the probe's plan gives them; the look
# of each of their cells with no tableau in play.
pairs=()
declare -A background
readbackgrounds() {
  local p x1 y1 x2 y2
  for p in "${pairs[@]}"; do
    read -r x1 y1 x2 y2 <<<"$p"
    background[$x1,$y1]=$(hash $((x1 - 20)) $((y1 - 30)) 40 60)
    background[$x2,$y2]=$(hash $((x2 - 20)) $((y2 - 30)) 40 60)
  done
}
cellbare() {  # cellbare X Y BACKGROUND: the cell around (X, Y) shows its background again
  [ "$(hash $(($1 - 20)) $(($2 - 30)) 40 60)" = "$3" ]
}
removepair() {
  local bg1 bg2
  bg1=${background[$1,$2]}
  bg2=${background[$3,$4]}
  click "$1" "$2"
  sleep 0.15
  click "$3" "$4"
  waitfor 15 cellbare "$1" "$2" "$bg1" || fail "the pair at $1,$2 stayed"
  waitfor 15 cellbare "$3" "$4" "$bg2" || fail "the pair at $3,$4 stayed"
}

numberchanged() { [ "$(hash 28 578 48 20)" != "$1" ]; }
e2e_start_seeded() {
  # The first tableau's clearing order in window pixels.
  local plan
  plan=$("$probe" plan "$1" "$certificates")
  first=$(awk '$1 == "first" {print $2}' <<<"$plan")
  mapfile -t pairs < <(awk '$1 == "pair" {print $2, $3, $4, $5}' <<<"$plan")
  echo "seed $1: first tableau $first, ${#pairs[@]} pairs"

  KESTRANO_SEED=$1 "$game" "${@:2}" &
  pid=$!
  waitfor 30 findwindow || fail "no window ($(e2e_alive))"
  # At rest: no tableau, so every cell shows the window's background.
  waitfor 15 settled 0 0 800 600 >/dev/null || fail "the window never settled"
  readbackgrounds
  bare=$(hash "${dialog[@]}")
}
e2e_first_tableau() {
  # A seed whose first two tableaux are small.
  e2e_start_seeded "$("$probe" seed 0 24)"
  number0=$(hash 28 578 48 20)

  # "Jeu", "Jouer", the name, the deal: its number is drawn when it ends.
  menu 50 36
  waitfor 15 dialogshown "$bare" || fail "frmNom did not show"
  xdotool type --delay 50 "$1"
  click 400 380
  waitfor 30 numberchanged "$number0" || fail "the first tableau was not dealt"
  number1=$(hash 28 578 48 20)
}

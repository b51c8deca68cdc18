# Shell helpers shared by the end-to-end scripts that drive the real program on a virtual X
# display: the display with scratch data folders, polling waits, the game's window, region
# checksums read through the probe, clicks and menus. Sourced, never run.
#   e2e_require TOOL...      skips the script (exit 77) when a tool is missing
#   e2e_display              starts Xvfb in a scratch folder $work and points DISPLAY, the data
#                            folder and the runtime folder there; everything ends on exit
#   waitfor SECONDS CMD...   runs CMD every 0.1 s until it succeeds or the time is up
#   findwindow               sets $win to the game's visible window
#   hash X Y W H             a checksum of the window's pixels there (needs $probe)
#   settled X Y W H          the region's checksum once two reads 0.15 s apart agree
#   click X Y, menu BUTTON_X ROW_Y, dialogshown LOOK...

e2e_require() {
  local tool
  for tool in "$@"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
  done
}

work=$(mktemp -d)
pid=
xvfb=
e2e_cleanup_extra=
e2e_cleanup() {
  # shellcheck disable=SC2086  # the ids are words on purpose; empty ones vanish
  kill -9 $pid $e2e_cleanup_extra $xvfb 2>/dev/null || true
  rm -rf "$work"
}
trap e2e_cleanup EXIT

# A picture of the whole display, kept outside the scratch folder so that it outlives the test.
e2e_shot() {
  local shot
  command -v import >/dev/null || return 0
  shot=$(mktemp --tmpdir kestrano-e2e-XXXXXX.png)
  import -window root "$shot" 2>/dev/null && echo "last screen: $shot"
}

fail() {
  echo "FAIL: $*"
  e2e_shot
  exit 1
}

e2e_display() {
  # -displayfd picks a free display and writes its number once the server is ready.
  Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$work/display" >/dev/null 2>&1 &
  xvfb=$!
  disown $xvfb
  for _ in $(seq 100); do
    [ -s "$work/display" ] && break
    sleep 0.05
  done
  [ -s "$work/display" ] || fail "no virtual display"
  unset SDL_VIDEODRIVER
  export DISPLAY=:$(cat "$work/display") SDL_AUDIODRIVER=dummy
  export XDG_RUNTIME_DIR=$work/run XDG_DATA_HOME=$work/data
  mkdir -p "$XDG_RUNTIME_DIR"
}

waitfor() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.1
  done
}

win=
findwindow() {
  win=$(xdotool search --onlyvisible --name '^Kestrano$' 2>/dev/null | head -n 1)
  [ -n "$win" ]
}

hash() { "$probe" hash "$win" "$@"; }
settled() {
  local a b
  a=$(hash "$@")
  sleep 0.15
  b=$(hash "$@")
  [ "$a" = "$b" ] && echo "$a"
}
click() {
  xdotool mousemove --window "$win" "$1" "$2"
  sleep 0.1
  xdotool click 1
}
# Opens a menu, moves onto a row (which highlights it) and clicks it.
menu() {
  click "$1" 12
  sleep 0.2
  xdotool mousemove --window "$win" "$(($1 + 46))" "$2"
  sleep 0.2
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

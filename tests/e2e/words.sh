#!/usr/bin/env bash
# Every word the real program prints is in the player's language, chosen as for the window: the
# usage text, the version, the refusals of the command line and a line on standard error at start,
# each on a French and on an English desktop, and with --lang over the desktop's, even when --lang
# stands after the mistake or is itself the mistake; a --lang the game does not have leaves the
# desktop's language, which says both that and the mistake. The expected texts are the catalogue's:
# the French of the sources and its English translation, their slots filled.
# Usage: words.sh GAME VERSION
source "$(dirname "$0")/lib.sh"
game=$1
version=$2

# speak LANG ARG...: the program run on a desktop in that locale alone, its output in $work/out
# and $work/err, its exit code in $code.
speak() {
  local locale=$1
  shift
  code=0
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$locale" "$game" "$@" \
    >"$work/out" 2>"$work/err" </dev/null || code=$?
}
# expect WHAT CODE OUT ERR: the run just made ended with CODE and printed exactly OUT and ERR.
expect() {
  [ "$code" -eq "$2" ] || fail "$1: exit code $code, not $2"
  [ "$(cat "$work/out")" = "$3" ] || fail "$1: standard output was: $(cat "$work/out")"
  [ "$(cat "$work/err")" = "$4" ] || fail "$1: standard error was: $(cat "$work/err")"
}

fr=fr_FR.UTF-8
en=en_US.UTF-8
de=de_DE.UTF-8
try_fr='Essayez « kestrano --help ».'
try_en='Try "kestrano --help".'
try_de='Versuchen Sie „kestrano --help“.'

speak $fr --version
expect "--version in French" 0 "Kestrano $version
Un jeu de patience avec des tuiles de mahjong, contre la montre." ""
speak $en --version
expect "--version in English" 0 "Kestrano $version
A patience game with mahjong tiles, played against the clock." ""

speak $fr --bogus
expect "a bad option in French" 2 "" "Kestrano : argument inconnu « --bogus ».
$try_fr"
speak $en --bogus
expect "a bad option in English" 2 "" "Kestrano: unknown argument \"--bogus\".
$try_en"
# --lang chooses over the desktop, even standing after the mistake.
speak $fr --bogus --lang en
expect "a bad option, --lang en on a French desktop" 2 "" "Kestrano: unknown argument \"--bogus\".
$try_en"
speak $en --lang=fr --bogus
expect "a bad option, --lang=fr on an English desktop" 2 "" "Kestrano : argument inconnu « --bogus ».
$try_fr"

# A language the game does not have, then a mistake: both said, in the desktop's language.
speak $de --lang es --bogus
expect "--lang es --bogus on a German desktop" 2 "" "Kestrano: keine Sprache „es“ hier (das Spiel hat fr, de, en); es spricht die des Desktops, de.
Kestrano: unbekanntes Argument „--bogus“.
$try_de"

speak $fr --scale 9
expect "a bad scale in French" 2 "" "Kestrano : --scale prend un nombre entier de 1 à 8, pas « 9 ».
$try_fr"
speak $en --scale 9
expect "a bad scale in English" 2 "" "Kestrano: --scale takes a whole number from 1 to 8, not \"9\".
$try_en"
# A --lang without its code is the mistake: it is said in the desktop's language.
speak $fr --lang=
expect "an empty --lang in French" 2 "" "Kestrano : --lang attend un code de langue, comme « en » ou « fr ».
$try_fr"
speak $en --lang
expect "an empty --lang in English" 2 "" "Kestrano: --lang needs a language code, such as \"en\" or \"fr\".
$try_en"

# help LANG FIRST_TWO_LINES VERSION_LINE: the usage, on standard output alone, begins with those
# lines, names --version with that line, and keeps within 79 columns, so that a terminal of 80
# wraps none of its lines.
help() {
  speak "$1" --help
  if [ "$code" -ne 0 ] || [ -s "$work/err" ]; then
    fail "--help in $1: code $code, $(cat "$work/err")"
  fi
  [ "$(head -2 "$work/out")" = "$2" ] || fail "--help in $1: $(cat "$work/out")"
  grep -qxF -- "$3" "$work/out" || fail "--help in $1 does not name --version: $(cat "$work/out")"
  widest=$(LC_ALL=C.UTF-8 wc -L <"$work/out")
  [ "$widest" -le 79 ] || fail "--help in $1 has a line of $widest columns: $(cat "$work/out")"
}
help $fr "Usage : kestrano [--scale N] [--fullscreen] [--mute] [--lang CODE]
Kestrano, un jeu de patience avec des tuiles de mahjong, contre la montre." \
  "  --version    affiche la version du jeu"
help $en "Usage: kestrano [--scale N] [--fullscreen] [--mute] [--lang CODE]
Kestrano, a patience game with mahjong tiles, played against the clock." \
  "  --version    prints the game's version"
help $de "Aufruf: kestrano [--scale N] [--fullscreen] [--mute] [--lang CODE]
Kestrano, ein Patience-Spiel mit Mahjong-Steinen, gegen die Uhr gespielt." \
  "  --version    gibt die Version des Spiels aus"

# A damaged settings file, said on standard error as the game starts.
e2e_display_or_dummy
settings=$XDG_CONFIG_HOME/kestrano/settings
mkdir -p "$(dirname "$settings")"
damaged() {  # damaged LANG EXPECTED
  printf 'music=loud\n' >"$settings"
  rm -rf "$XDG_DATA_HOME"
  env -u LANGUAGE -u LC_ALL -u LC_MESSAGES LANG="$1" "$game" 2>"$work/err" &
  pid=$!
  waitfor 30 test -f "$XDG_DATA_HOME/qxrscore/qxks32b/ksbestTime.dat" ||
    fail "$1: no best-times file"
  e2e_stop TERM || fail "$1: the game did not end when the desktop closed it"
  [ "$code" -eq 0 ] || fail "$1: exit code $code"
  [ "$(cat "$work/err")" = "$2" ] || fail "$1: standard error was: $(cat "$work/err")"
}
damaged $fr "Kestrano : le fichier des réglages $settings est abîmé ; le son est en marche."
damaged $en "Kestrano: the settings file $settings is damaged; sound is on."
echo "words test passed"

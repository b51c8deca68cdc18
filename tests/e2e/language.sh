#!/usr/bin/env bash
# The language of the real program: --lang and the desktop's variables choose it by name, even
# where the locale is not installed, with nothing said; a language the game lacks, or a damaged
# catalogue, is said in French on one line of standard error and the game plays in French; the
# best-times file it makes is the same bytes in every language.
source "$(dirname "$0")/lib.sh"
game=$1
e2e_display_or_dummy

# run NAME PROGRAM ARG... (with the environment given before it): starts the program with a data
# folder of its own, waits for its best-times file, closes it as the desktop does; its standard
# error is kept in $work/NAME.err.
run() {
  local name=$1
  shift
  XDG_DATA_HOME=$work/$name "$@" 2>"$work/$name.err" &
  pid=$!
  waitfor 15 test -f "$work/$name/qxrscore/qxks32b/ksbestTime.dat" ||
    fail "$name: no best-times file"
  sleep 0.3
  kill -0 "$pid" || fail "$name: the game did not stay up"
  e2e_stop TERM || fail "$name: the game did not end when the desktop closed it"
  [ "$code" -eq 0 ] || fail "$name: exit code $code"
}
silent() {
  [ ! -s "$work/$1.err" ] || fail "$1 said: $(cat "$work/$1.err")"
}
one_line() {  # one_line NAME TEXT...: exactly one line, holding each TEXT
  local line
  [ "$(wc -l <"$work/$1.err")" -eq 1 ] || fail "$1 said: $(cat "$work/$1.err")"
  line=$(cat "$work/$1.err")
  for text in "${@:2}"; do
    [[ $line == *"$text"* ]] || fail "$1 said \"$line\", without \"$text\""
  done
}
same_scores() {
  cmp "$work/french/qxrscore/qxks32b/ksbestTime.dat" "$work/$1/qxrscore/qxks32b/ksbestTime.dat" ||
    fail "$1: the best-times file differs from the French game's"
}

run french env LANG=fr_FR.UTF-8 "$game"
silent french
run option env LANG=fr_FR.UTF-8 "$game" --lang en
silent option
run option_equals "$game" --lang=en
silent option_equals
# Locales that this machine most likely lacks: the catalogue is chosen by the language's name.
run language env LANGUAGE=en LANG=C.UTF-8 "$game"
silent language
run locale env -u LANGUAGE LANG=en_NZ.ISO-8859-15@euro "$game"
silent locale
run german env -u LANGUAGE LANG=de_DE.UTF-8 "$game"
silent german
run german_option env LANG=fr_FR.UTF-8 "$game" --lang de
silent german_option
run unknown "$game" --lang xx
one_line unknown '« xx »' de en fr français
for name in option option_equals language locale german german_option unknown; do
  same_scores "$name"
done

# The program copied beside the build's files but for a damaged English catalogue.
copy=$work/copy
mkdir -p "$copy/locale"
for entry in "$(dirname "$game")"/*; do
  [ "$(basename "$entry")" = locale ] || ln -s "$entry" "$copy/"
done
rm "$copy/$(basename "$game")"
cp "$game" "$copy/"
head -c 100 /dev/urandom >"$copy/locale/en.mo"
run damaged "$copy/$(basename "$game")" --lang en
one_line damaged en.mo français
same_scores damaged
# Chosen by the desktop's variables, the same catalogue is read, and found damaged.
run damaged_desktop env LANGUAGE=en:fr LANG=C.UTF-8 "$copy/$(basename "$game")"
one_line damaged_desktop en.mo français
echo "language test passed"

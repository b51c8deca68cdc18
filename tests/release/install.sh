#!/usr/bin/env bash
# The install as a player gets it: `cmake --install` into a scratch prefix lays out every file the
# game and the desktop need, the metadata agrees with the tree, the game stays under 6 MB in
# French and 3.5 MB more for each other language (its pictures with words at 1x, 2x and 3x), and
# the installed program starts on a virtual display, reads its data from the installed folder and
# its catalogue from the system's locale folder, writes its best-times file into the player's data
# folder, changes nothing under the prefix, and ends when the desktop closes it.
#   install.sh <build folder> <software-centre id> <ON when the build has the sanitizers>
set -euo pipefail
build=$1
appstream_id=$2
sanitized=$3

source "$(dirname "$0")/../e2e/lib.sh"
# Plain messages, with no picture of the screen: most checks here are of files.
fail() {
  echo "$*"
  exit 1
}

prefix=$work/prefix
# Stripped as the package ships it, so the size is the player's.
cmake --install "$build" --prefix "$prefix" --strip >"$work/install.log" ||
  { cat "$work/install.log"; fail "the install failed"; }

data=$prefix/share/games/kestrano
expected=(
  games/kestrano
  share/games/kestrano/pictures/background.webp
  share/games/kestrano/pictures/sheet.webp
  share/games/kestrano/pictures/icon.webp
  share/games/kestrano/pictures/hand.webp
  share/games/kestrano/pictures/frmQuit.webp
  share/games/kestrano/aidekestrano/aide.htm
  share/games/kestrano/aidekestrano/images/tuiles.png
  share/games/kestrano/catalogue.htm
  share/games/kestrano/pictures/2x/sheet.webp
  share/games/kestrano/pictures/3x/hand.webp
  share/applications/kestrano.desktop
  share/icons/hicolor/scalable/apps/kestrano.svg
  "share/metainfo/$appstream_id.metainfo.xml"
  share/man/man6/kestrano.6.gz
  share/doc/kestrano/copyright
)
# Each language of the sources (po/<language>.po) with its pictures with words at
# every scale and its pages; each translated manual page (dist/kestrano.<language>.6) where man
# looks for that language.
sources=$(dirname "$0")/../..
for po in "$sources"/po/*.po; do
  language=$(basename "$po" .po)
  expected+=(
    "share/games/kestrano/pictures/$language/frmQuit.webp"
    "share/games/kestrano/pictures/$language/menu_jeu_idle.webp"
    "share/games/kestrano/pictures/$language/2x/frmQuit.webp"
    "share/games/kestrano/pictures/$language/3x/background.webp"
    "share/games/kestrano/aidekestrano/$language/aide.htm"
    "share/games/kestrano/aidekestrano/images/$language/menu-jeu.png"
    "share/games/kestrano/$language/catalogue.htm"
  )
done
languages=$(find "$sources/po" -maxdepth 1 -name '*.po' | wc -l)
max_bytes=$((6000000 + 3500000 * languages))
for page in "$sources"/dist/kestrano.*.6; do
  language=${page##*/kestrano.}
  expected+=("share/man/${language%.6}/man6/kestrano.6.gz")
done
for n in 03 04 05 06 07 08 09 10 11; do
  expected+=("share/games/kestrano/ks32b$n.dat")
done
# Every catalogue the build made, where the system keeps every program's, and none in the data.
for mo in "$build"/locale/*.mo; do
  expected+=("share/locale/$(basename "$mo" .mo)/LC_MESSAGES/kestrano.mo")
done
[ ! -e "$data/locale" ] || fail "the data folder still holds catalogues: $(ls "$data/locale")"
for file in "${expected[@]}"; do
  [ -f "$prefix/$file" ] && [ -s "$prefix/$file" ] || fail "the install has no $file"
done

# The software-centre metadata finds its desktop entry and its icon in the installed tree.
appstreamcli validate-tree --no-net "$prefix" >"$work/appstream.log" 2>&1 ||
  { cat "$work/appstream.log"; fail "the installed metadata does not match the installed tree"; }

# The metadata names the catalogues by the name they are installed under.
grep -q '<translation type="gettext">kestrano</translation>' \
  "$prefix/share/metainfo/$appstream_id.metainfo.xml" ||
  fail "the metadata names no gettext translation called kestrano"

# The fonts are links that reach the system's copy.
for font in LiberationSans-Bold.ttf LiberationSans-Regular.ttf; do
  [ -L "$data/fonts/$font" ] || fail "fonts/$font is not a link to the system's font"
  [ -r "$data/fonts/$font" ] || fail "fonts/$font leads nowhere: $(readlink "$data/fonts/$font")"
done

# Each icon is a PNG of the size its folder names: width and height stand at bytes 16 to 23.
for size in 16 32 48 64 128 256; do
  icon=$prefix/share/icons/hicolor/${size}x${size}/apps/kestrano.png
  [ -f "$icon" ] || fail "no ${size}x${size} icon"
  read -r width height < <(od -An -tu1 -j16 -N8 "$icon" |
    awk '{print $1*16777216 + $2*65536 + $3*256 + $4, $5*16777216 + $6*65536 + $7*256 + $8}')
  [ "$width" -eq "$size" ] && [ "$height" -eq "$size" ] ||
    fail "the ${size}x${size} icon is ${width}x${height}"
done

# The program is the only thing that runs: no tool of the build is installed.
executables=$(cd "$prefix" && find . -type f -perm -u+x | sort)
[ "$executables" = "./games/kestrano" ] || fail "installed executables: $executables"

# The sanitizers' checks make the program several times larger than the one players get: in such
# a build the data alone is measured.
counted=(find "$prefix" -type f)
[ "$sanitized" = ON ] && counted+=(! -path "$prefix/games/kestrano")
bytes=$("${counted[@]}" -printf '%s\n' | awk '{s += $1} END {print s + 0}')
[ "$bytes" -lt "$max_bytes" ] || fail "the installed game takes $bytes bytes, over $max_bytes"
echo "installed: $bytes bytes"

# What the tree holds before the game runs, with sizes, times and rights.
snapshot() { (cd "$prefix" && find . -printf '%p %s %T@ %m\n' | sort); }
snapshot >"$work/before"

e2e_display
scores=$XDG_DATA_HOME/qxrscore/qxks32b/ksbestTime.dat

# Started from elsewhere, as the desktop's menu starts it, in English: a catalogue not found in
# the system's locale folder would be said on standard error.
(cd / && exec "$prefix/games/kestrano" --lang en 2>"$work/stderr") &
pid=$!
waitfor 5 test -f "$scores" || fail "the installed game made no best-times file"
sleep 0.5
kill -0 $pid || fail "the installed game did not stay up"

# At rest the game plays its idle music: the mixer reads it from the installed data folder.
music=$data/ks32b04.dat
found=
for _ in $(seq 40); do
  for fd in /proc/$pid/fd/*; do
    [ "$(readlink "$fd" 2>/dev/null)" = "$music" ] && found=yes
  done
  [ -n "$found" ] && break
  sleep 0.05
done
[ -n "$found" ] || fail "the installed game is not playing $music"

e2e_stop TERM || fail "the installed game did not end when the desktop closed it"
[ "$code" -eq 0 ] || fail "the installed game ended with code $code"

! grep "^Kestrano:" "$work/stderr" || fail "the installed game did not find its English catalogue"

snapshot >"$work/after"
diff "$work/before" "$work/after" || fail "the game changed the installed tree"
echo "install test passed"

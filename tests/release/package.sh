#!/usr/bin/env bash
# The Debian packages as the maintainers build them and a player installs them:
# scripts/build-deb.sh builds them with dpkg-buildpackage (and fails when lintian or blhc finds
# anything); kestrano holds the program and the desktop's files, kestrano-data (for every
# architecture) the pictures, sounds, help pages and catalogues, each only its own; the
# program's dependencies name each library the game opens late with the package that brings its
# file here; then apt installs both, the game starts from the path on a virtual display and
# speaks English from the installed catalogue, and apt removes them and dpkg purges them, leaving
# nothing.
#   package.sh <source folder> <file=package,...: the late libraries' list>
set -euo pipefail
source_dir=$1
late=$2

source "$source_dir/tests/e2e/lib.sh"
e2e_require dpkg-buildpackage dh lintian blhc apt-get Xvfb
as_root=()
if [ "$(id -u)" -ne 0 ]; then
  sudo -n true 2>/dev/null || e2e_cannot_run "installing the packages needs root or sudo without a password"
  as_root=(sudo -n)
fi
# A kestrano the machine's owner installed is not the test's to replace and purge.
if dpkg-query -W -f='${db:Status-Status}' kestrano kestrano-data 2>/dev/null | grep -q installed; then
  e2e_cannot_run "kestrano is installed on this machine: the test would replace and purge it"
fi
# Messages only: most checks here are of files.
fail() {
  echo "FAIL: $*"
  exit 1
}

"$source_dir/scripts/build-deb.sh" >"$work/build-deb.log" 2>&1 ||
  { cat "$work/build-deb.log"; fail "scripts/build-deb.sh failed"; }
out=$source_dir/build/package
version=$(cd "$source_dir" && dpkg-parsechangelog -S Version)
program_deb=$out/kestrano_${version}_$(dpkg --print-architecture).deb
data_deb=$out/kestrano-data_${version}_all.deb
for deb in "$program_deb" "$data_deb"; do
  [ -f "$deb" ] || fail "no $(basename "$deb"); the build wrote: $(cd "$out" && ls ./*.deb)"
done

field() { dpkg-deb -f "$1" "$2"; }
[ "$(field "$program_deb" Section)" = games ] || fail "section $(field "$program_deb" Section)"
[ "$(field "$data_deb" Architecture)" = all ] || fail "kestrano-data is not for every architecture"
depends=$(field "$program_deb" Depends)
late_packages=()
IFS=, read -ra late_libraries <<<"$late"
for library in "${late_libraries[@]}"; do
  file=${library%%=*}
  package=${library#*=}
  # The package named for a library is the one that brings its file on this machine.
  owners=$({ dpkg-query -S "*/$file" 2>/dev/null || true; } | sed 's/:.*//' | sort -u | tr '\n' ' ')
  owners=${owners% }
  [[ " $owners " == *" $package "* ]] || fail "$file comes from ${owners:-no package}, not $package"
  late_packages+=("$package")
done
for needed in libc6 libsdl2-2.0-0 "${late_packages[@]}" "kestrano-data (= $version)"; do
  [[ ",$depends," == *[,\ ]"$needed"[\ ,]* ]] || fail "Depends lacks $needed: $depends"
done
# Every picture is read by the WebP library: the picture decoder of a dozen formats is not needed.
[[ $depends != *libsdl2-image* ]] || fail "Depends names the picture decoder: $depends"
[[ ",$(field "$data_deb" Depends)," == *[,\ ]fonts-liberation[\ ,]* ]] ||
  fail "kestrano-data, which links to the system's fonts, does not depend on fonts-liberation"

# Each package holds its own part, and no file is in both.
dpkg-deb -c "$program_deb" >"$work/program.list"
dpkg-deb -c "$data_deb" >"$work/data.list"
holds() { grep -q " $2\( \|$\)" "$work/$1.list" || fail "$1's package has no $2"; }
for path in ./usr/games/kestrano ./usr/share/applications/kestrano.desktop \
  ./usr/share/icons/hicolor/48x48/apps/kestrano.png ./usr/share/man/man6/kestrano.6.gz \
  ./usr/share/man/fr/man6/kestrano.6.gz ./usr/share/doc/kestrano/copyright; do
  holds program "$path"
done
grep -q " ./usr/share/metainfo/.*\.metainfo\.xml$" "$work/program.list" ||
  fail "the program's package has no metadata"
for path in ./usr/share/games/kestrano/pictures/sheet.webp ./usr/share/games/kestrano/ks32b04.dat \
  ./usr/share/games/kestrano/aidekestrano/aide.htm ./usr/share/locale/en/LC_MESSAGES/kestrano.mo \
  ./usr/share/doc/kestrano-data/copyright; do
  holds data "$path"
done
! grep -E " ./usr/share/(games|locale)/" "$work/program.list" ||
  fail "the program's package holds data, which belongs to kestrano-data"
! grep -E " ./usr/(games/|share/(man|applications|icons|metainfo)/)" "$work/data.list" ||
  fail "kestrano-data holds the program's files"
grep -q " ./usr/share/games/kestrano/fonts/LiberationSans-Regular.ttf -> \
../../../fonts/truetype/liberation/LiberationSans-Regular.ttf$" "$work/data.list" ||
  fail "the fonts are not relative links to fonts-liberation's copy: $(grep fonts/ "$work/data.list")"

# Installed as a player installs them, with whatever they depend on.
installed=()
cleanup_packages() {
  [ ${#installed[@]} -eq 0 ] || "${as_root[@]}" dpkg --purge kestrano kestrano-data >/dev/null 2>&1 || true
}
trap 'cleanup_packages; e2e_cleanup' EXIT
installed=(kestrano kestrano-data)
DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 install -y -q \
  "$program_deb" "$data_deb" >"$work/apt.log" 2>&1 || { cat "$work/apt.log"; fail "apt could not install the packages"; }

# Started from the path a player's shell has (/usr/games on it), in English.
e2e_display
player_path=/usr/local/bin:/usr/bin:/bin:/usr/local/games:/usr/games
[ "$(PATH=$player_path command -v kestrano)" = /usr/games/kestrano ] ||
  fail "kestrano on the path is $(PATH=$player_path command -v kestrano || echo missing)"
(cd / && PATH=$player_path exec kestrano --lang en 2>"$work/stderr") &
pid=$!
waitfor 10 test -f "$XDG_DATA_HOME/qxrscore/qxks32b/ksbestTime.dat" ||
  fail "the installed game made no best-times file: $(cat "$work/stderr")"
kill -0 "$pid" || fail "the installed game did not stay up: $(cat "$work/stderr")"
e2e_stop TERM || fail "the installed game did not end when the desktop closed it"
[ "$code" -eq 0 ] || fail "the installed game ended with code $code"
! grep "^Kestrano:" "$work/stderr" || fail "the installed game did not find its English catalogue"

# Removed, then purged: nothing of either package is left.
"${as_root[@]}" apt-get -o DPkg::Lock::Timeout=600 remove -y -q kestrano kestrano-data >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "apt could not remove the packages"; }
# apt finds a package it no longer has only while its configuration is kept: dpkg purges either way.
"${as_root[@]}" dpkg --purge kestrano kestrano-data >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log"; fail "dpkg could not purge the packages"; }
installed=()
for package in kestrano kestrano-data; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || echo not-installed)
  [ "$status" = not-installed ] || fail "$package is still $status after the purge"
done
for path in /usr/games/kestrano /usr/share/games/kestrano /usr/share/locale/en/LC_MESSAGES/kestrano.mo \
  /usr/share/doc/kestrano /usr/share/doc/kestrano-data /usr/share/applications/kestrano.desktop; do
  [ ! -e "$path" ] || fail "$path is left after the purge"
done
echo "package test passed: $(basename "$program_deb") and $(basename "$data_deb"), Depends: $depends"

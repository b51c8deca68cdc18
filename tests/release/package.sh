#!/usr/bin/env bash
# The Debian package as the maintainers build it: CPack writes kestrano_<version>_<arch>.deb, its
# dependencies come from the program's libraries and name the fonts, it lays the game out in the
# games folders with relative links to the system's fonts, and lintian finds no error in it.
#   package.sh <build folder> <lintian>
set -euo pipefail
build=$1
lintian=$2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "$*"
  exit 1
}

cpack -G DEB -B "$work" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  { cat "$work/cpack.log"; fail "cpack failed"; }
version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$build/CPackConfig.cmake")
deb=$work/kestrano_${version}_$(dpkg --print-architecture).deb
[ -f "$deb" ] || fail "no $(basename "$deb"); cpack wrote: $(cd "$work" && ls ./*.deb)"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Section)" = games ] || fail "section $(field Section)"
depends=$(field Depends)
for needed in libc6 libsdl2-2.0-0 libsdl2-mixer-2.0-0 libsdl2-ttf-2.0-0 libwebp7 fonts-liberation; do
  [[ ",$depends," =~ [,\ ]$needed[\ ,] ]] || fail "Depends lacks $needed: $depends"
done
# Every picture is read by the WebP library: the picture decoder of a dozen formats is not needed.
[[ $depends != *libsdl2-image* ]] || fail "Depends names the picture decoder: $depends"

listing=$(dpkg-deb -c "$deb")
for path in ./usr/games/kestrano ./usr/share/games/kestrano/pictures/sheet.webp \
  ./usr/share/games/kestrano/ks32b04.dat ./usr/share/applications/kestrano.desktop \
  ./usr/share/icons/hicolor/48x48/apps/kestrano.png ./usr/share/man/man6/kestrano.6.gz \
  ./usr/share/man/fr/man6/kestrano.6.gz ./usr/share/games/kestrano/locale/en.mo \
  ./usr/share/doc/kestrano/copyright; do
  grep -q " $path\( \|$\)" <<<"$listing" || fail "the package has no $path"
done
grep -q " ./usr/share/games/kestrano/fonts/LiberationSans-Regular.ttf -> \
../../../fonts/truetype/liberation/LiberationSans-Regular.ttf$" <<<"$listing" ||
  fail "the fonts are not relative links to fonts-liberation's copy: $(grep fonts/ <<<"$listing")"

"$lintian" --fail-on error --tag-display-limit 0 "$deb" | tee "$work/lintian.log" ||
  fail "lintian found errors"
echo "package test passed: $(basename "$deb"), Depends: $depends"

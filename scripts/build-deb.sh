#!/usr/bin/env bash
# Builds the game's Debian packages as Debian builds them, with dpkg-buildpackage from the
# debian/ folder, and checks them: build/package/kestrano_<version>_<arch>.deb (the program, its
# menu entry, icons, metadata and manual pages) and kestrano-data_<version>_all.deb (pictures,
# sounds, help pages, catalogues). lintian finds no error, warning or note that is not overridden
# with its reason, and blhc finds every compiler and linker line with Debian's build flags.
# Installs what is missing first (Debian 12, as root or with sudo).
# Then: sudo apt install ./build/package/kestrano_*.deb ./build/package/kestrano-data_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
out=$PWD/build/package

packages=(
  build-essential debhelper cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcairo2-dev libvorbis-dev libwebp-dev fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  gettext dpkg-dev file lintian blhc
)
scripts/install-packages.sh "${packages[@]}"

# dpkg-buildpackage writes its packages beside the source folder: it builds a copy of the sources
# inside build/package, which leaves the checkout as it was and gathers the packages there.
version=$(dpkg-parsechangelog -S Version)
source=$out/kestrano-$version
rm -rf "$out"
mkdir -p "$source"
if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  git ls-files -z --cached --others --exclude-standard | tar --null -T - -cf - | tar -xf - -C "$source"
else
  tar --exclude=./build --exclude=./.git -cf - . | tar -xf - -C "$source"
fi

(cd "$source" && dpkg-buildpackage -us -uc -b) >"$out/build.log" 2>&1 ||
  { tail -n 40 "$out/build.log"; echo "dpkg-buildpackage failed: $out/build.log"; exit 1; }
rm -rf "$source"

changes=$(ls "$out"/kestrano_"${version}"_*.changes)
lintian --pedantic -I --fail-on error,warning,info,pedantic --tag-display-limit 0 "$changes"
# blhc prints each line that lacks a flag, and ends with a failure when it finds one. Position-
# independent code is the compiler's own default on Debian, so dpkg-buildflags adds no flag for
# it and blhc is left to tell the hardening flags of the architecture; immediate binding is
# asked for by debian/rules and checked.
blhc --bindnow "$out/build.log"
ls "$out"/*.deb

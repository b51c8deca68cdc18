#!/usr/bin/env bash
# Builds the game's Debian package, build/package/kestrano_<version>_<arch>.deb, from a release
# build of its own, and checks it with lintian. Installs what is missing first (Debian 12, as root
# or with sudo). Then: sudo apt install ./build/package/kestrano_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
build=build/package

packages=(
  build-essential cmake ninja-build pkg-config
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcairo2-dev libvorbis-dev libwebp-dev fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  gettext dpkg-dev file lintian
)
scripts/install-packages.sh "${packages[@]}"

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKESTRANO_TESTS=OFF \
  -DKESTRANO_BENCHMARKS=OFF
cmake --build "$build" -j "$(nproc 2>/dev/null || echo 2)"
rm -f "$build"/kestrano_*.deb
(cd "$build" && cpack -G DEB)
deb=$(ls "$build"/kestrano_*.deb)
lintian --fail-on error "$deb"
echo "$deb"

#!/usr/bin/env bash
# Installs what Kestrano needs on Debian 12, builds it, and either starts the game or runs the
# whole test suite.
#   ./setup.sh play   install, build in release mode, start the game
#   ./setup.sh test   install, check the formatting, build, run every test (release, then
#                     AddressSanitizer and UndefinedBehaviorSanitizer, then a short run of each
#                     fuzzer)
set -euo pipefail
cd "$(dirname "$0")"

mode=${1:-play}
jobs=$(nproc 2>/dev/null || echo 2)

packages=(
  build-essential cmake ninja-build pkg-config git
  libsdl2-dev libsdl2-mixer-dev libsdl2-ttf-dev
  libcairo2-dev libvorbis-dev libwebp-dev fonts-liberation fonts-dejavu-core fonts-dejavu-extra
  libgtest-dev libbenchmark-dev
  xdg-utils gettext
)
if [ "$mode" = test ]; then
  packages+=(clang clang-format libclang-rt-14-dev xvfb xauth xdotool openbox x11-utils)
  # The game is run natively on a Wayland compositor, nested in the virtual X display.
  packages+=(weston)
  # The end-to-end tests' probe reads the X display.
  packages+=(libx11-dev)
  # A game that fails an end-to-end test while still running shows its call stacks.
  packages+=(gdb)
  # The install's checks: the desktop's validators, the manual page, the Debian packages (built
  # with debhelper, checked with lintian and, for their build flags, blhc).
  packages+=(desktop-file-utils appstream man-db dpkg-dev debhelper file lintian blhc)
  # The window's scale is checked on screenshots of the real program.
  packages+=(imagemagick)
  # The words on the pictures and the tooltips are read back from their pixels: a model of each
  # of the game's languages.
  packages+=(tesseract-ocr tesseract-ocr-fra tesseract-ocr-eng tesseract-ocr-deu)
fi

scripts/install-packages.sh "${packages[@]}"

build() {  # build <folder> <cmake options...>
  local dir=$1
  shift
  cmake -S . -B "$dir" -G Ninja "$@"
  cmake --build "$dir" -j "$jobs"
}

case "$mode" in
  play)
    build build/release -DCMAKE_BUILD_TYPE=Release -DKESTRANO_TESTS=OFF -DKESTRANO_BENCHMARKS=OFF
    exec build/release/kestrano
    ;;
  test)
    # Style never drifts: every tracked source must already be as the committed .clang-format says.
    if [ -d .git ]; then
      git ls-files -z '*.cpp' '*.h' | xargs -0 clang-format --dry-run -Werror
    fi
    build build/release -DCMAKE_BUILD_TYPE=Release -DKESTRANO_TESTS=ON -DKESTRANO_BENCHMARKS=ON
    # One test more than the cores: the Debian package's build (its own compiler jobs, started
    # first) and the end-to-end tests (one at a time, mostly waiting on the screen) each hold a
    # place, and the rest still keep every core busy beside them.
    (cd build/release && ctest --output-on-failure -j $((jobs + 1)))
    # The sanitizers' build copies the pictures the release build drew from the same sources: it
    # would only draw them again, several times slower.
    build build/sanitize -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANO_SANITIZE=ON \
      -DKESTRANO_BENCHMARKS=OFF -DKESTRANO_PICTURES_FROM="$PWD/build/release/pictures"
    # The end-to-end tests labelled e2e run the same code as the release run, through the same
    # window; those labelled e2e-sanitized are the real program's own (tests/e2e/CMakeLists.txt).
    (cd build/sanitize && ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
      ctest --output-on-failure -j "$jobs" -LE '^e2e$')
    if [ -x scripts/run-fuzzers.sh ]; then
      scripts/run-fuzzers.sh 20
    fi
    ;;
  *)
    echo "usage: $0 play|test" >&2
    exit 2
    ;;
esac

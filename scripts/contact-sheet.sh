#!/bin/sh
# Draws a contact sheet of every picture of the game (sheet, background, menu states, dialog
# faces and the small pictures) into docs/contact-sheet.png.
# Usage: scripts/contact-sheet.sh [build folder]   (default: build/release)
set -eu
root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-"$root/build/release"}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S "$root" -B "$build" -DCMAKE_BUILD_TYPE=Release
fi
cmake --build "$build" --target kestrano_pictures
mkdir -p "$root/docs"
"$build/kestrano_pictures" --contact-sheet "$root/docs/contact-sheet.png"
echo "wrote $root/docs/contact-sheet.png"

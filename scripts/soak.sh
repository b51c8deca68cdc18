#!/bin/sh
# The seeded player for N tableaux on a release build: scripts/soak.sh N [SEED] [BUILD_FOLDER]
# (build/release by default, the folder of the set-up commands).
# Prints "soak: N tableaux, M steps, 0 faults"; on a fault, the seed and step to replay, and fails.
set -eu
count=${1:-1000}
seed=${2:-1}
build=${3:-build/release}
cd "$(dirname "$0")/.."
cmake --build "$build" -j2 --target kestrano_soak >/dev/null
exec "$build/kestrano_soak" "$seed" "$count"

#!/usr/bin/env bash
# Builds the fuzz targets of the file readers with clang and runs each for SECONDS seconds under
# AddressSanitizer on a copy of its seed corpus. Exits non-zero when a target finds a crash.
# Usage: scripts/run-fuzzers.sh SECONDS
set -euo pipefail

if [[ $# -ne 1 || ! $1 =~ ^[0-9]+$ ]]; then
  echo "usage: $0 SECONDS" >&2
  exit 2
fi
seconds=$1
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="$root/build-fuzz"
targets=(fuzz_best_times fuzz_saved_party fuzz_settings fuzz_catalogue fuzz_pasted_name)

generator=()
if command -v ninja >/dev/null; then
  generator=(-G Ninja)
fi
CC=clang CXX=clang++ cmake -S "$root" -B "$build" "${generator[@]}" \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKESTRANO_FUZZERS=ON -DKESTRANO_TESTS=OFF \
  -DKESTRANO_BENCHMARKS=OFF >/dev/null
cmake --build "$build" --target "${targets[@]}"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
status=0
for target in "${targets[@]}"; do
  corpus="$work/$target"
  mkdir -p "$corpus" "$build/crashes"
  cp "$root/fuzz/corpus/$target/." "$corpus/" -R
  echo "== $target for ${seconds}s"
  if ! "$build/$target" -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 \
      -artifact_prefix="$build/crashes/$target-" "$corpus"; then
    echo "== $target failed; the input that did it is in $build/crashes/" >&2
    status=1
  fi
done
exit $status

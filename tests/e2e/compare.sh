#!/usr/bin/env bash
# The end-to-end tests' picture comparisons, on pictures made here: alike pictures give 0, two
# that differ give the count of pixels and the largest difference, and two that cannot be
# compared (a file missing or unreadable, two sizes) fail the test that compares them rather than
# reading as "alike" or as "they differ".
# Usage: compare.sh   (without imagemagick: fails under CI=true, else skipped)
source "$(dirname "$0")/lib.sh"
e2e_require convert compare identify
# No display: the failures below are meant, and take no picture of the screen.
unset DISPLAY

convert -size 40x30 xc:'#336699' "$work/plain.ppm"
cp "$work/plain.ppm" "$work/same.ppm"
# Three pixels 40 levels brighter in blue.
convert "$work/plain.ppm" -fill '#3366c1' -draw 'point 0,0' -draw 'point 5,7' -draw 'point 39,29' \
  "$work/three.ppm"
convert -size 30x40 xc:'#336699' "$work/turned.ppm"
convert -size 40x30 xc:'#336699' -crop 20x30+0+0 +repage "$work/narrow.ppm"
printf 'P6\n40 30\n255\n' >"$work/cut.ppm"  # its pixels missing

differing "$work/plain.ppm" "$work/same.ppm"
[ "$differ" = 0 ] || fail "alike pictures differ by $differ pixels"
differing "$work/plain.ppm" "$work/three.ppm"
[ "$differ" = 3 ] || fail "three pixels changed are counted as $differ"
peak_difference "$work/plain.ppm" "$work/same.ppm"
[ "$peak" = 0 ] || fail "alike pictures are $peak levels apart"
peak_difference "$work/plain.ppm" "$work/three.ppm"
[ "$peak" = 40 ] || fail "pixels 40 levels apart are measured $peak levels apart"

# Each comparison that cannot be made ends its test with a failure (in a subshell here, which it
# ends alone) and says why.
for check in differing peak_difference; do
  for other in missing.ppm narrow.ppm turned.ppm cut.ppm; do
    if out=$("$check" "$work/plain.ppm" "$work/$other" 2>&1); then
      fail "$check of a picture and $other passed: $out"
    fi
    grep -q '^FAIL: ' <<<"$out" || fail "$check of a picture and $other did not say why: $out"
    echo "$check with $other: $(grep '^FAIL: ' <<<"$out")"
  done
done
echo "compare test passed"

#!/usr/bin/env bash
# Drives kestrano-tool as maintainers and outside tests do, and checks what it prints and its exit
# codes. Usage: tool_test.sh PATH_TO_KESTRANO_TOOL COMMITTED_CATALOGUE_DIR
set -u
tool=$1
committed=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
passes=0

fail() { echo "FAIL: $*"; failures=$((failures + 1)); }
pass() { passes=$((passes + 1)); }

# A 20 by 10 board of zeros with the given "col row code" triples set.
board() {
  local -a cells
  local i
  for ((i = 0; i < 200; i++)); do cells[i]=0; done
  while (($# >= 3)); do
    cells[$2 * 20 + $1]=$3
    shift 3
  done
  for ((i = 0; i < 10; i++)); do echo "${cells[*]:i*20:20}"; done
}

# expect NAME EXPECTED_STDOUT COMMAND... (standard input from $work/in)
expect() {
  local name=$1 want=$2
  shift 2
  local got status
  got=$("$tool" "$@" < "$work/in" 2> "$work/err")
  status=$?
  if [[ $status -ne 0 ]]; then
    fail "$name: exit $status, stderr: $(cat "$work/err")"
  elif [[ "$got" != "$want" ]]; then
    fail "$name: got '$got', want '$want'"
  else
    pass
  fi
}

# refuse NAME COMMAND... : exit 2, nothing on standard output, one line on standard error.
refuse() {
  local name=$1
  shift
  "$tool" "$@" < "$work/in" > "$work/out" 2> "$work/err"
  local status=$?
  if [[ $status -ne 2 ]]; then
    fail "$name: exit $status, want 2"
  elif [[ -s "$work/out" ]]; then
    fail "$name: printed '$(cat "$work/out")' on standard output"
  elif [[ $(wc -l < "$work/err") -ne 1 || ! -s "$work/err" ]]; then
    fail "$name: standard error is not one line: '$(cat "$work/err")'"
  else
    pass
  fi
}

: > "$work/in"

# The catalogue the game embeds.
"$tool" catalogue dump > "$work/dump" < "$work/in"
if cmp -s "$work/dump" "$committed/catalogue.bin" && [[ $(wc -c < "$work/dump") -eq 57600 ]]; then
  pass
else
  fail "catalogue dump: not the 57600 committed bytes"
fi

verify=$("$tool" catalogue verify < "$work/in")
status=$?
if [[ $status -eq 0 && "$verify" == "catalogue: 400 layouts checked, 0 faults" ]]; then
  pass
else
  fail "catalogue verify: exit $status, output '$verify'"
fi

show0=$("$tool" catalogue show 0 < "$work/in")
if [[ $(echo "$show0" | wc -l) -eq 8 &&
      $(echo "$show0" | sed -n 3p) == "0 0 0 0 0 0 0 108 103 97 53 0 0 0 0 0 0 0" &&
      $(echo "$show0" | sed -n 6p) == "0 0 0 0 0 0 0 78 41 86 41 0 0 0 0 0 0 0" &&
      $(echo "$show0" | awk '{ n += NF } END { print n }') -eq 144 ]]; then
  pass
else
  fail "catalogue show 0: '$show0'"
fi
row6=$("$tool" catalogue show 240 < "$work/in" | sed -n 6p)
if [[ "$row6" == "0 0 0 0 0 0 21 198 5 73 198 148 0 0 0 0 0 0" ]]; then
  pass
else
  fail "catalogue show 240, row 6: '$row6'"
fi

# The path rule. Neighbours with free cells above go over the top.
board 8 3 5 9 3 5 > "$work/in"
expect "path over neighbours" "1 8 2 9 2" path 8 3 9 3
# The same column, nothing between: a straight line.
board 5 2 5 5 6 5 > "$work/in"
expect "path straight" "1 -1 -1 -1 -1" path 5 6 5 2
# Up one, right three, up one.
board 5 6 5 8 4 5 > "$work/in"
expect "path two turns" "1 5 5 8 5" path 5 6 8 4
# Walled in by obstacles.
board 8 3 5 7 2 198 8 2 198 9 2 198 7 3 198 9 3 198 7 4 198 8 4 198 9 4 198 14 6 5 > "$work/in"
expect "path walled in" "0" path 8 3 14 6
# Whitespace of any kind between numbers, blank lines skipped.
{ echo; board 8 3 5 9 3 5 | tr ' ' '\t'; echo; } > "$work/in"
expect "path with tabs and blank lines" "1 8 2 9 2" path 8 3 9 3

# The hint: the first tile in reading order with a joinable partner.
board 4 2 1 10 1 2 15 2 2 3 4 1 > "$work/in"
expect "hint" "10 1 15 2 10 0 15 0" hint
board 8 3 1 9 3 2 8 4 2 9 4 1 > "$work/in"
expect "hint none" "none" hint

# solve 0: every pair is joinable when its turn comes, and the field ends empty.
: > "$work/in"
"$tool" catalogue show 0 > "$work/show0" < "$work/in"
declare -a cells
for ((i = 0; i < 200; i++)); do cells[i]=0; done
row=1
while read -r -a numbers; do
  for ((col = 1; col <= 18; col++)); do cells[row * 20 + col]=${numbers[col - 1]}; done
  row=$((row + 1))
done < "$work/show0"
solve_ok=1
pairs=0
while read -r c1 r1 c2 r2; do
  pairs=$((pairs + 1))
  for ((i = 0; i < 10; i++)); do echo "${cells[*]:i*20:20}"; done > "$work/board"
  a=${cells[r1 * 20 + c1]}
  b=${cells[r2 * 20 + c2]}
  answer=$("$tool" path "$c1" "$r1" "$c2" "$r2" < "$work/board")
  if [[ $a -eq 0 || $a -ne $b || ${answer:0:1} != 1 ]]; then
    solve_ok=0
    fail "solve 0: pair $pairs ($c1 $r1 $c2 $r2) cannot go: faces $a $b, path '$answer'"
    break
  fi
  cells[r1 * 20 + c1]=0
  cells[r2 * 20 + c2]=0
done < <("$tool" solve 0 < "$work/in")
left=0
for v in "${cells[@]}"; do ((v != 0)) && left=$((left + 1)); done
if ((solve_ok && pairs == 8 && left == 0)); then pass; else fail "solve 0: $pairs pairs, $left tiles left"; fi

# Bad input: one line on standard error, exit code 2.
: > "$work/in"
refuse "no command"
refuse "unknown command" shuffle
refuse "catalogue without a verb" catalogue
refuse "unknown catalogue verb" catalogue print
refuse "dump with an extra word" catalogue dump 3
refuse "show without a tableau" catalogue show
refuse "show past the last tableau" catalogue show 400
refuse "show before the first tableau" catalogue show -1
refuse "show a word" catalogue show first
refuse "solve past the last tableau" solve 400
refuse "solve a number with a tail" solve 12x
refuse "path with three numbers" path 1 1 2
board 1 1 5 2 1 5 > "$work/in"
refuse "path to a cell outside the grid" path 1 1 20 1
refuse "path from a negative row" path 1 -1 2 1
refuse "path with a word for a column" path one 1 2 1
board 1 1 5 2 1 5 | head -n 9 > "$work/in"
refuse "board of nine rows" path 1 1 2 1
{ board 1 1 5 2 1 5; echo "0 0"; } > "$work/in"
refuse "board with an eleventh row" path 1 1 2 1
board 1 1 5 2 1 5 | sed '4s/^0 //' > "$work/in"
refuse "row of nineteen numbers" path 1 1 2 1
board 1 1 5 2 1 5 | sed '4s/$/ 0/' > "$work/in"
refuse "row of twenty-one numbers" path 1 1 2 1
board 1 1 256 2 1 5 > "$work/in"
refuse "value above 255" path 1 1 2 1
board 1 1 -1 2 1 5 > "$work/in"
refuse "negative value" hint
board 1 1 5 2 1 5 | sed '5s/^0/x/' > "$work/in"
refuse "word in the board" hint
: > "$work/in"
refuse "empty board" hint
for ((i = 0; i < 10; i++)); do printf '\x01\xff\x80 7 \x00 9\n'; done > "$work/in"
refuse "binary noise for a board" hint

echo "$passes passed, $failures failed"
((failures == 0))

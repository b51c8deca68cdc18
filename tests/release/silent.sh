#!/bin/sh
# Runs a checker and fails when it fails or says anything at all: these checkers print nothing
# on a clean file, and their warnings count.
out=$("$@" 2>&1)
code=$?
[ -n "$out" ] && printf '%s\n' "$out"
[ "$code" -eq 0 ] && [ -z "$out" ]

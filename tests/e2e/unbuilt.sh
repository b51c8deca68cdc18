#!/usr/bin/env bash
# Stands in for an end-to-end test that could not be built on this machine, so that it is not
# quietly left out: it says why, and fails under continuous integration (skipped elsewhere).
# Usage: unbuilt.sh WHY
source "$(dirname "$0")/lib.sh"
e2e_cannot_run "$1"

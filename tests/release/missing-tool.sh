#!/bin/sh
# Stands in for a checking tool the configure did not find, so its test fails and says so.
echo "the tool for this check is not installed (./setup.sh test installs it)" >&2
exit 1

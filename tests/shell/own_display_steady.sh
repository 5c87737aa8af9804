#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# The X server of the display session every check starts takes every
# client, also while another client keeps connecting and leaving, as the
# checks do when they poll for the program's window. An X server that resets
# when its last client leaves refuses a few in a hundred connections under
# that pattern, and a program refused at start aborts. Exits with 77 where
# Xvfb, xwininfo or xdpyinfo is missing.
set -euo pipefail

for tool in xwininfo xdpyinfo; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not found"; exit 77; }
done
[ -n "${ROOTS_DISPLAY_SESSION:-}" ] \
    || exec "$(dirname "$0")/../../tools/session/display_session.py" --screen 640x480x24 "$0" "$@"

work=$(mktemp -d)
poller=
cleanup() {
    if [ -n "$poller" ]; then kill "$poller" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

( while :; do xwininfo -root >/dev/null 2>&1 || true; done ) &
poller=$!
connections=400 refused=0
for _ in $(seq "$connections"); do
    xdpyinfo >/dev/null 2>"$work/refusal" || { refused=$((refused + 1)); cat "$work/refusal"; }
done
echo "$refused of $connections connections refused"
[ "$refused" -eq 0 ] || { echo "FAILED"; exit 1; }
echo "PASSED"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# The window on a full-HD screen at a scale factor of 2, under Xvfb: twice
# its designed size, it no longer fits at twice its designed position, and
# must lie wholly on the screen. Exits with 77 where Xvfb or xwininfo is
# missing.
#   placement_at_scale_two.sh PROGRAM
set -euo pipefail

program=${1:?usage: placement_at_scale_two.sh PROGRAM}
for tool in xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not found"; exit 77; }
done

[ -n "${ROOTS_DISPLAY_SESSION:-}" ] \
    || exec "$(dirname "$0")/../../tools/session/display_session.py" --screen 1920x1080x24 "$0" "$@"
source "$(dirname "$0")/../../tools/check/window.sh"
pid=
cleanup() {
    if [ -n "$pid" ]; then kill "$pid" 2>/dev/null || true; fi
}
trap cleanup EXIT

# xwininfo prints the Cyrillic caption as it is only under a UTF-8 locale.
export LC_ALL=C.UTF-8
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$program" &
pid=$!
# The window is listed as soon as it is made, unmapped; what counts is
# where it is once shown.
info=
for _ in $(seq 600); do
    window=
    read -r window _ < <(xwininfo -root -tree 2>/dev/null | grep -F "$window_caption") || true
    if [ -n "${window:-}" ]; then
        info=$(xwininfo -id "$window" 2>/dev/null || true)
        grep -q "Map State: IsViewable" <<<"$info" && break
    fi
    info=
    sleep 0.1
done
if [ -z "$info" ]; then
    echo "FAILED: no window was shown"
    exit 1
fi
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
w=$(field Width) h=$(field Height) x=$(field "Absolute upper-left X") y=$(field "Absolute upper-left Y")
echo "window ${w}x${h} at ($x, $y) on 1920x1080"
if [ "${w}x$h" != "$((2 * ${client_size%x*}))x$((2 * ${client_size#*x}))" ]; then echo "FAILED: not twice the designed $client_size"; exit 1; fi
if (( x < 0 || y < 0 || x + w > 1920 || y + h > 1080 )); then echo "FAILED: off the screen"; exit 1; fi
# Twice the designed position fits across but not down: x stays.
if (( x != 2 * ${window_place%,*} )); then echo "FAILED: moved across though it fitted"; exit 1; fi
echo "PASSED"

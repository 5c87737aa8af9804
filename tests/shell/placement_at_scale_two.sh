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
for tool in Xvfb xwininfo; do
    command -v "$tool" >/dev/null || { echo "SKIPPED: $tool not found"; exit 77; }
done

# An X server of our own. It writes its display number to the pipe once it
# accepts clients, so the read below returns exactly when it is ready, on a
# number it has claimed (xvfb-run picks one before its server holds it, and
# a server another test starts at that moment can take it).
work=$(mktemp -d)
xvfb=
pid=
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
    [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null && wait "$xvfb" 2>/dev/null
    rm -rf "$work"
}
trap cleanup EXIT
mkfifo "$work/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/display" >"$work/xvfb.log" 2>&1 &
xvfb=$!
read -r display <"$work/display"
export DISPLAY=:$display

# xwininfo prints the Cyrillic caption as it is only under a UTF-8 locale.
export LC_ALL=C.UTF-8
QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=2 "$program" &
pid=$!
# The window is listed as soon as it is made, unmapped; what counts is
# where it is once shown.
info=
for _ in $(seq 600); do
    window=
    read -r window _ < <(xwininfo -root -tree 2>/dev/null | grep "Переходная характеристика") || true
    if [ -n "${window:-}" ]; then
        info=$(xwininfo -id "$window" 2>/dev/null || true)
        grep -q "Map State: IsViewable" <<<"$info" && break
    fi
    info=
    sleep 0.1
done
[ -n "$info" ] || { echo "FAILED: no window was shown"; exit 1; }
field() { sed -n "s/^ *$1: *//p" <<<"$info"; }
w=$(field Width) h=$(field Height) x=$(field "Absolute upper-left X") y=$(field "Absolute upper-left Y")
echo "window ${w}x${h} at ($x, $y) on 1920x1080"
if (( w != 1586 || h != 904 )); then echo "FAILED: not twice the designed 793x452"; exit 1; fi
if (( x < 0 || y < 0 || x + w > 1920 || y + h > 1080 )); then echo "FAILED: off the screen"; exit 1; fi
# Twice the designed position fits across but not down: x stays.
if (( x != 304 )); then echo "FAILED: moved across though it fitted"; exit 1; fi
echo "PASSED"

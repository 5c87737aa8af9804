#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Uses the program as a user of an X11 desktop would, on an Xvfb screen of
# its own with a window manager (openbox): its window shows with its
# caption; two typed roots are plotted where their values put them, as the
# chart's picture that its menu copies to the clipboard shows when read
# back; a bad cell brings up the error box; closing the window ends the
# program with status 0.
#   tools/check/x11_session.sh PROGRAM [ARGS...]
# PROGRAM may be an emulator and its arguments followed by the program
# (qemu-aarch64 -L ROOT ROOT/usr/bin/roots); the waits allow for one.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${ROOTS_DISPLAY_SESSION:-}" ] || exec "$here/../session/display_session.py" --wm "$here/x11_session.sh" "$@"
source "$here/steps.sh"

work=$(mktemp -d)
roots_pid=
# Under `set -e` a step that fails would end the trap early and leave the
# program behind: every step here succeeds.
cleanup() {
    if [ -n "$roots_pid" ]; then kill "$roots_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT

# The decimal separator is '.'; nothing of the user's Qt settings, caches
# or configuration reaches the program, nor does it leave any behind.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE WAYLAND_DISPLAY
export LC_ALL=C.UTF-8
export XDG_CACHE_HOME=$work/cache XDG_CONFIG_HOME=$work/config

# The id of the visible window named exactly $1, if there is one.
window_of() { xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1; }
has_window() { [ -n "$(window_of "$1")" ]; }
has_no_window() { [ -z "$(window_of "$1")" ]; }
has_keyboard() { [ "$(xdotool getwindowfocus getwindowname 2>/dev/null)" = "$1" ]; }
clipboard() { xclip -selection clipboard -o "$@" 2>/dev/null; }

"$@" >"$work/roots.log" 2>&1 &
roots_pid=$!
if ! wait_for 120 has_window "$window_caption"; then
    fail "the program shows its window with its caption"
    cat "$work/roots.log"
    finish_checks x11
fi
pass "the program shows its window with its caption"
eval "$(xdotool getwindowgeometry --shell "$(window_of "$window_caption")")"
client_x=$X client_y=$Y
wait_for 60 has_keyboard "$window_caption" || fail "the window has the keyboard once shown"

# Two roots, one left of the imaginary axis and above the real one, the
# other right and below it. Tab leaves the table for the button, where Enter
# plots; the Menu key opens the chart's menu, and Enter on its one item
# copies the chart.
click_cell 0 1; type_text "-1"
click_cell 1 1; type_text "1"
click_cell 0 2; type_text "0.5"
click_cell 1 2; type_text "-1"
xdotool key Tab Return
xdotool key Menu Down Return
has_png() { output_has -x image/png clipboard -t TARGETS; }
if wait_for 60 has_png && clipboard -t image/png >"$work/chart.png"; then
    "$here/describe_chart.py" "$work/chart.png" >"$work/chart"
    expect_two_plotted_stars "$work/chart" "$chart_size"
else
    fail "the chart's menu item puts a PNG picture on the clipboard (the clipboard offers: $(clipboard -t TARGETS | tr '\n' ' '))"
fi

# A bad cell: the box captioned "Roots" takes the keyboard, and Enter closes
# it. (Its text is the error display's tests' business: Qt copies a message
# box's text with Ctrl+C on Windows only.)
click_cell 0 3; type_text "1.5-"
click_cell 1 3; type_text "1"
xdotool key Tab Return
if wait_for 60 has_keyboard "$error_caption"; then
    pass "a bad cell brings up an error box captioned '$error_caption'"
    xdotool key Return
    wait_for 30 has_no_window "$error_caption" && pass "Enter closes the box" || fail "Enter closes the box"
    wait_for 30 has_keyboard "$window_caption" || fail "the main window has the keyboard again"
else
    fail "a bad cell brings up an error box captioned '$error_caption' (the keyboard is with '$(xdotool getwindowfocus getwindowname 2>/dev/null)')"
fi

# The window manager's close (Alt+F4 in openbox) ends the program.
xdotool key alt+F4
status=0
wait "$roots_pid" || status=$?
roots_pid=
expect "the program ends with status 0 when its window is closed" "$status" 0
[ "$failed" -eq 0 ] || { echo "x11: the program said:"; cat "$work/roots.log"; }
finish_checks x11

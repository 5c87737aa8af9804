# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by the checks that use the program from outside, as a user would
# (the packages' checks on X11 and under Wine), inside a display session
# with a window manager (tools/session/display_session.py --wm): counted
# results, waits on states that can be seen, clicks and typing in the main
# window, and what a copied chart must show.

passed=0
failed=0
pass() { passed=$((passed + 1)); echo "ok - $1"; }
fail() { failed=$((failed + 1)); echo "FAILED - $1"; }
# expect NAME ACTUAL WANTED
expect() {
    if [ "$2" = "$3" ]; then pass "$1"; else fail "$1: got '$2', wanted '$3'"; fi
}
# finish_checks NAME: prints the counts and exits, with 1 when any failed.
finish_checks() {
    echo "$1: $passed passed, $failed failed"
    [ "$failed" -eq 0 ]
    exit
}

# wait_for SECONDS COMMAND...: waits for COMMAND to succeed; the checks wait
# on states they can see, never on a fixed delay.
wait_for() {
    local seconds=$1; shift
    local deadline=$((SECONDS + seconds))
    until "$@"; do
        [ $SECONDS -lt $deadline ] || return 1
        sleep 0.2
    done
}

# output_has [-GREP_OPTIONS] PATTERN COMMAND...: whether a line of COMMAND's
# output matches PATTERN, the output read to its end first. These checks run
# under pipefail, where `COMMAND | grep -q` can fail on a match: grep stops
# at the first one, and COMMAND, if it is still writing, dies of SIGPIPE.
output_has() {
    local options=(-q) output
    if [[ $1 == -* ]]; then options+=("$1"); shift; fi
    local pattern=$1; shift
    output=$("$@") || return 1
    grep "${options[@]}" -e "$pattern" <<<"$output"
}

# Clicks at (x, y) of the main window's client area, whose origin on the
# screen the check keeps in client_x and client_y; button $3, 1 unless given.
client_x=0
client_y=0
click() { xdotool mousemove $((client_x + $1)) $((client_y + $2)) click "${3:-1}"; }
# Table cell (column, row), the header row being row 0, at its middle.
source "$(dirname "${BASH_SOURCE[0]}")/window.sh"
click_cell() { click $((table_left + table_frame + column_width * $1 + column_width / 2)) "${row_middle[$2]}"; }
type_text() { xdotool type --delay 60 -- "$1"; }

# expect_two_plotted_stars DESCRIPTION SIZE: DESCRIPTION is what the probe
# of the chart's copied picture printed (image, axes, green per quarter)
# after the roots (-1, 1) and (0.5, -1) were plotted; SIZE is the picture's
# width x height.
expect_two_plotted_stars() {
    local width height axis_x axis_y n1 x1 y1 n2 x2 y2 n3 n4 ratios
    read -r _ width height _ <<<"$(grep '^image' "$1")"
    expect "the copied chart is a picture of the chart's size" "${width}x$height" "$2"
    read -r _ axis_x axis_y <<<"$(grep '^axes' "$1")"
    quarter() { grep "^green $1 " "$2" | awk '{ print $3, $5, $6 }'; }
    read -r n1 x1 y1 <<<"$(quarter upper-left "$1")"
    read -r n2 x2 y2 <<<"$(quarter lower-right "$1")"
    read -r n3 _ <<<"$(quarter upper-right "$1")"
    read -r n4 _ <<<"$(quarter lower-left "$1")"
    # A star is a '+' and an 'x' of half size 4: 33 pixels.
    expect "one green star left of and above the axes' crossing (-1, 1)" "$n1" 33
    expect "one green star right of and below it (0.5, -1)" "$n2" 33
    expect "no green elsewhere" "$n3,$n4" "0,0"
    # Where they lie: (-1, 1) is twice as far from the imaginary axis as
    # (0.5, -1), and both are as far from the real axis.
    ratios=$(awk -v ax="$axis_x" -v ay="$axis_y" -v x1="${x1:-0}" -v y1="${y1:-0}" -v x2="${x2:-0}" -v y2="${y2:-0}" \
        'BEGIN { if (x2 == ax || y2 == ay) { print "none"; exit }
                 rx = (ax - x1) / (x2 - ax); ry = (ay - y1) / (y2 - ay)
                 print (rx > 1.9 && rx < 2.1 && ry > 0.95 && ry < 1.05) ? "right" : "off " rx " " ry }')
    expect "the stars lie where their values put them" "$ratios" right
}

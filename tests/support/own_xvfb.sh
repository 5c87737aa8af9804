# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by the shell checks that need an X server of their own.
#   start_own_xvfb SCREEN WORKDIR   e.g. start_own_xvfb 1920x1080x24 "$work"
# starts Xvfb, exports DISPLAY and leaves the server's pid in own_xvfb_pid
# (stop it with: kill "$own_xvfb_pid"). The display number is a random high
# one, asked for by name, so that the server's own lock refuses it when
# taken: the low numbers are where other servers on the machine look first
# (xvfb-run and Xvfb -displayfd count up from them), and two servers picking
# one at the same moment can leave it broken for both. Xvfb writes the number
# to a pipe once it takes clients, so nothing waits on a guess.
start_own_xvfb() {
    local screen=$1 work=$2 attempt number display
    own_xvfb_pid=
    mkfifo "$work/own-xvfb-display"
    for attempt in 1 2 3 4 5; do
        number=$((1000 + RANDOM % 29000))
        Xvfb ":$number" -displayfd 3 -screen 0 "$screen" -nolisten tcp \
            3>"$work/own-xvfb-display" >"$work/own-xvfb.log" 2>&1 &
        own_xvfb_pid=$!
        display=
        read -r display <"$work/own-xvfb-display" || true
        if [ -n "$display" ] && kill -0 "$own_xvfb_pid" 2>/dev/null; then
            export DISPLAY=:$display
            return 0
        fi
        wait "$own_xvfb_pid" 2>/dev/null || true
        own_xvfb_pid=
    done
    echo "no display could be started for Xvfb (see $work/own-xvfb.log)" >&2
    return 1
}

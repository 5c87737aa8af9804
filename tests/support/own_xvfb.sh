# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by the shell checks that need an X server of their own.
#   start_own_xvfb SCREEN WORKDIR   e.g. start_own_xvfb 1920x1080x24 "$work"
# starts Xvfb, exports DISPLAY and leaves the server's pid in own_xvfb_pid
# (stop it with stop_own_xvfb). The display number is a random high one,
# asked for by name, so that the server's own lock refuses it when taken:
# the low numbers are where other servers on the machine look first
# (xvfb-run and Xvfb -displayfd count up from them). In a chroot the lock
# files of the host's servers are out of sight, but their abstract sockets
# are not: a server that cannot bind one ends, and the next number is tried.
# Xvfb writes the number to a pipe once it takes clients, so nothing waits
# on a guess.
#
# -noreset: an X server resets itself whenever its last client disconnects,
# and refuses whoever connects while it does. A check that polls the server
# (xwininfo, xprop) while the program starts is exactly that pattern: each
# poll that ends alone on the server resets it, and a program that connects
# in that moment dies with "could not connect to display". Without resets
# the server accepts every connection from the moment it reports ready.
start_own_xvfb() {
    local screen=$1 work=$2 attempt number display
    own_xvfb_pid=
    mkfifo "$work/own-xvfb-display"
    for attempt in 1 2 3 4 5; do
        number=$((1000 + RANDOM % 29000))
        Xvfb ":$number" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset \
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

# Stops the server start_own_xvfb started, if it runs; never fails, so that
# it can stand in an exit trap under `set -e`.
stop_own_xvfb() {
    if [ -n "${own_xvfb_pid:-}" ]; then
        kill "$own_xvfb_pid" 2>/dev/null || true
        wait "$own_xvfb_pid" 2>/dev/null || true
        own_xvfb_pid=
    fi
}

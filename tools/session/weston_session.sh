#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Runs a command as a client of Weston with its headless backend, which needs
# no GPU and no screen, in a runtime folder of its own; Weston stops when the
# command ends, and the command's exit status is the script's.
#   weston_session.sh COMMAND [ARGS...]
set -euo pipefail

runtime=$(mktemp -d)
chmod 700 "$runtime"
socket=wayland-check
log=$runtime/weston.log
weston_pid=
cleanup() {
    # Every step succeeds, so that under `set -e` the trap runs to its end.
    if [ -n "$weston_pid" ]; then
        kill "$weston_pid" 2>/dev/null || true
        wait "$weston_pid" 2>/dev/null || true
    fi
    rm -rf "$runtime"
}
trap cleanup EXIT

# --no-config keeps the user's weston.ini out; --idle-time=0 keeps the screen
# from locking while the command runs.
env -u WAYLAND_DISPLAY -u DISPLAY XDG_RUNTIME_DIR="$runtime" \
    weston --backend=headless-backend.so --socket="$socket" --no-config --idle-time=0 \
    >"$log" 2>&1 &
weston_pid=$!

# The socket's file appears when Weston binds it, a moment before Weston
# listens on it: a client connecting in between is refused. Weston is ready
# once a connection to it is accepted.
accepts_clients() {
    [ -S "$1" ] && python3 -c 'import socket, sys; socket.socket(socket.AF_UNIX).connect(sys.argv[1])' "$1" 2>/dev/null
}
ready=
for _ in $(seq 100); do
    accepts_clients "$runtime/$socket" && { ready=1; break; }
    kill -0 "$weston_pid" 2>/dev/null || break
    sleep 0.1
done
if [ -z "$ready" ]; then
    echo "weston_session: Weston did not start:" >&2
    cat "$log" >&2
    exit 1
fi

status=0
env -u DISPLAY XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" "$@" || status=$?
exit "$status"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Runs a command on an X server of its own (see own_xvfb.sh) and stops the
# server when the command ends, whatever way it ends.
#   with_own_xvfb.sh SCREEN COMMAND [ARGS...]   e.g. with_own_xvfb.sh 1280x1024x24 xdpyinfo
set -euo pipefail

screen=${1:?usage: with_own_xvfb.sh SCREEN COMMAND [ARGS...]}
shift
source "$(dirname "$(readlink -f "$0")")/own_xvfb.sh"
work=$(mktemp -d)
cleanup() {
    stop_own_xvfb
    rm -rf "$work"
}
trap cleanup EXIT
start_own_xvfb "$screen" "$work"
"$@"

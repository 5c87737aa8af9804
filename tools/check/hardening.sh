#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Checks that a packaged Linux program carries the hardening a Debian
# package gets, with Debian's own tools:
# - hardening-check (devscripts) on the program: position-independent,
#   stack protected, read-only relocations and immediate binding must be
#   "yes". Its fortify line is printed, not judged: it says "yes" only where
#   some call could be fortified, and every memcpy, memmove and memset of
#   this program comes from the standard containers, with sizes known only
#   at run time, so it says "no, only unprotected functions found" (its
#   manual page calls that a false alarm). That the fortified functions were
#   asked for is checked in the build instead:
# - blhc on every compiler command of the build (compile_commands.json):
#   each has the flags dpkg-buildflags gives for the architecture built,
#   -D_FORTIFY_SOURCE and an optimisation level among them.
#   tools/check/hardening.sh PROGRAM BUILD_DIR [ARCH]
set -euo pipefail

program=${1:?usage: tools/check/hardening.sh PROGRAM BUILD_DIR [ARCH]}
build_dir=${2:?usage: tools/check/hardening.sh PROGRAM BUILD_DIR [ARCH]}
arch=${3:-$(dpkg --print-architecture)}
failed=0

report=$(hardening-check --verbose "$program" || true)
echo "$report"
for property in "Position Independent Executable" "Stack protected" "Read-only relocations" "Immediate binding"; do
    if ! grep -q "^ $property: yes" <<<"$report"; then
        echo "hardening: FAILED: $property is not 'yes'"
        failed=1
    fi
done

# blhc reads build logs as dpkg-buildpackage writes them, known by their
# first line; the build's compiler commands stand in for the log's.
commands=$build_dir/compile_commands.json
[ -f "$commands" ] || { echo "hardening: FAILED: no $commands"; exit 1; }
log=$(mktemp)
trap 'rm -f "$log"' EXIT
{
    echo "dpkg-buildpackage: info: source package roots"
    echo "dpkg-buildpackage: info: host architecture $arch"
    python3 -c 'import json, sys
for entry in json.load(open(sys.argv[1])):
    print(entry["command"])' "$commands"
} >"$log"
if blhc --arch="$arch" "$log"; then
    echo "hardening: blhc: every one of $(($(wc -l <"$log") - 2)) compiler commands has dpkg-buildflags' flags for $arch"
else
    echo "hardening: FAILED: blhc found compiler commands without dpkg-buildflags' flags"
    failed=1
fi
[ "$failed" -eq 0 ] && echo "hardening: passed"
exit "$failed"

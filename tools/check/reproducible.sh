#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Builds the shipped files twice from the commit checked out and checks that
# they are the same, byte for byte: two clones in folders of other names and
# depths, built one after the other (so at other times), the second with
# another umask (077 against 022), time zone (UTC+14 against UTC) and
# locale (Russian against C); the packager is the same. Where two files
# differ, diffoscope says how.
#   tools/check/reproducible.sh [deb] [arm64] [windows]   (all three unless told)
# deb: ./dev package; arm64: ./dev package --arch arm64; windows: ./dev
# windows (the zip and the installer). The caches of ./dev (Qt for Windows,
# the arm64 sysroot) are inputs, shared by both builds.
set -euo pipefail

repo=$(git -C "$(dirname "$(readlink -f "$0")")" rev-parse --show-toplevel)
# Both builds are of the commit checked out now, whatever is committed while
# they run.
commit=$(git -C "$repo" rev-parse HEAD)
[ $# -gt 0 ] || set -- deb arm64 windows
for kind in "$@"; do
    case $kind in
        deb|arm64|windows) ;;
        *) echo "reproducible: no '$kind' (deb, arm64, windows)" >&2; exit 2 ;;
    esac
done

work=$(mktemp -d /var/tmp/roots-reproducible.XXXXXX)
# Kept when the builds differ, for whoever looks into why.
trap '[ "${differ:-1}" -eq 0 ] && rm -rf "$work" || echo "reproducible: the builds and their logs are kept in $work"' EXIT
# A locale other than the first build's, made here: the machine may have
# none but C.
mkdir "$work/locales"
localedef -i ru_RU -f UTF-8 "$work/locales/ru_RU.UTF-8" 2>/dev/null \
    || { echo "reproducible: cannot make a Russian locale (the locales package has its sources)"; exit 1; }

# build NAME FOLDER SETTINGS...: clones the tree into FOLDER and makes each
# kind there, with the environment SETTINGS; the files made are listed in
# $work/NAME.files.
build() {
    local name=$1 folder=$2 kind
    shift 2
    git clone -q --no-checkout "$repo" "$folder"
    git -C "$folder" checkout -q "$commit"
    # The shipped files alone: ./dev configures a build folder only once,
    # and the tests and benchmarks it would otherwise build are not packed.
    cmake -S "$folder" -B "$folder/build" -G Ninja -DBUILD_TESTING=OFF -DROOTS_BENCH=OFF >/dev/null
    : >"$work/$name.files"
    for kind in "${kinds[@]}"; do
        echo "reproducible: $name build of $kind in $folder"
        case $kind in
            deb) (cd "$folder" && env "$@" ./dev package) >"$work/$name-$kind.log" 2>&1 ;;
            arm64) (cd "$folder" && env "$@" ./dev package --arch arm64) >"$work/$name-$kind.log" 2>&1 ;;
            windows) (cd "$folder" && env "$@" ./dev windows) >"$work/$name-$kind.log" 2>&1 ;;
        esac || { tail -n 30 "$work/$name-$kind.log"; echo "reproducible: the $name build of $kind failed"; exit 1; }
        case $kind in
            deb) ls "$folder"/build/roots_*_"$(dpkg --print-architecture)".deb ;;
            arm64) ls "$folder"/build-arm64/roots_*_arm64.deb ;;
            windows) ls "$folder"/build-windows/roots-*-windows-x86_64.zip "$folder"/build-windows/roots-*-setup.exe ;;
        esac >>"$work/$name.files"
    done
}

kinds=("$@")
build first "$work/a/roots" TZ=UTC LC_ALL=C.UTF-8
(umask 077 && build second "$work/elsewhere/deeper/roots" TZ=Pacific/Kiritimati \
    LOCPATH="$work/locales" LC_ALL=ru_RU.UTF-8)

differ=0
while read -r first; do
    second=$(grep -F "/$(basename "$first")" "$work/second.files")
    if cmp -s "$first" "$second"; then
        echo "reproducible: the same bytes: $(basename "$first") ($(sha256sum <"$first" | cut -c1-16))"
    else
        echo "reproducible: FAILED: $(basename "$first") differs between the two builds:"
        diffoscope --text - --no-progress "$first" "$second" 2>>"$work/diffoscope.log" | head -n 200 || true
        differ=1
    fi
done <"$work/first.files"
[ "$differ" -eq 0 ] && echo "reproducible: passed"
exit "$differ"

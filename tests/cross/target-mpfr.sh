#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Unpacks GNU MPFR and GMP as Debian builds them for another architecture
# (their -dev packages: headers and static archives), so that the cross-built
# tests compare the conversion with an exact reference there too. Prints the
# folder they are in; the packages come once, through a private apt state
# made from the system's own Debian entries, and stay in the cache.
#   tests/cross/target-mpfr.sh ARCH      (a Debian architecture: arm64, ...)
set -euo pipefail
arch=$1
cache=${XDG_CACHE_HOME:-$HOME/.cache}/roots
packages=(libmpfr-dev libgmp-dev)
root=$cache/cross-mpfr-$arch
if [ -f "$root/.complete" ]; then
    echo "$root"
    exit 0
fi

work=$cache/work-cross-mpfr-$arch
rm -rf "$work" "$root"
mkdir -p "$work/sources.list.d" "$work/lists/partial" "$work/archives/partial" "$root"
touch "$work/status"
found_entry=no
for list in /etc/apt/sources.list.d/*.sources; do
    [ -f "$list" ] || continue
    grep -q '^URIs:.*debian' "$list" || continue
    cp "$list" "$work/sources.list.d/"
    found_entry=yes
done
if [ -f /etc/apt/sources.list ] && grep -q '^deb .*debian' /etc/apt/sources.list; then
    grep '^deb .*debian' /etc/apt/sources.list > "$work/sources.list.d/system.list"
    found_entry=yes
fi
if [ "$found_entry" = no ]; then
    echo "target-mpfr.sh: no Debian entry found in /etc/apt" >&2
    exit 1
fi
apt_options=(-o "APT::Architecture=$arch" -o "APT::Architectures=$arch"
             -o Dir::Etc::SourceList=/dev/null -o "Dir::Etc::SourceParts=$work/sources.list.d"
             -o "Dir::State=$work" -o "Dir::State::Lists=$work/lists" -o "Dir::State::status=$work/status"
             -o "Dir::Cache=$work" -o "Dir::Cache::Archives=$work/archives"
             -o Acquire::Languages=none -o APT::Sandbox::User=root)
apt-get "${apt_options[@]}" update -qq >&2
(cd "$work/archives" && apt-get "${apt_options[@]}" download "${packages[@]/%/:$arch}" >&2)
for deb in "$work"/archives/*.deb; do
    dpkg-deb -x "$deb" "$root"
done
rm -rf "$work"
touch "$root/.complete"
echo "$root"

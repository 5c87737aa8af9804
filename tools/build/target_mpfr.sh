#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Unpacks GNU MPFR and GMP as Debian builds them for another architecture
# (their -dev packages: headers and static archives), so that the cross-built
# tests compare the conversion with an exact reference there too. Prints the
# folder they are in; the packages come once, through a private apt state
# made from the system's own Debian entries, and stay in the cache.
#   tools/build/target_mpfr.sh ARCH      (a Debian architecture: arm64, ...)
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
mkdir -p "$root"
source "$(dirname "$(readlink -f "$0")")/private_apt.sh"
private_apt "$work" deb "$arch"
apt-get update -qq >&2
(cd "$work/archives" && apt-get download "${packages[@]/%/:$arch}" >&2)
for deb in "$work"/archives/*.deb; do
    dpkg-deb -x "$deb" "$root"
done
rm -rf "$work"
touch "$root/.complete"
echo "$root"

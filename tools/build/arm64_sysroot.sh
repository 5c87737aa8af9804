#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Makes the sysroot the arm64 build compiles and links against: Debian's
# arm64 qt6-base-dev and everything it depends on, fetched through an apt
# state of its own (tools/build/private_apt.sh) and unpacked with dpkg -x, so
# that this machine's packages stay as they are. The sysroot lands in the
# cache, named after the packages' versions, and is reused until Debian
# publishes other versions; its path is printed last.
#   tools/build/arm64_sysroot.sh              brings the package lists up to date
#                                           and makes the sysroot if needed
#   tools/build/arm64_sysroot.sh --existing   prints the newest sysroot made before,
#                                           without the network (status 1: none)
#   tools/build/arm64_sysroot.sh --root DEB DIR
#                                           unpacks the arm64 package DEB and the
#                                           packages it depends on into DIR, a root
#                                           to run it in under qemu
# The apt state stays beside the sysroots with the packages it fetched, so a
# root needs the network only for packages the sysroot does not hold.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
cache=${XDG_CACHE_HOME:-$HOME/.cache}/roots
state=$cache/apt-arm64
prefix=sysroot-arm64-qt6-base-dev_

newest_existing() {
    local marker
    marker=$(ls -t "$cache"/"$prefix"*/.complete 2>/dev/null | head -n 1)
    [ -n "$marker" ] && dirname "$marker"
}

# The downloaded file of package $1 at version $2.
archive_of() { ls "$state/archives/${1}_${2//:/%3a}_"*.deb; }

# unpack DIR: unpacks the packages named on standard input ("name version"
# lines) from the apt state's downloads into DIR. Absolute links would point
# into this machine's own tree: they are made to point into DIR's.
unpack() {
    local dir=$1 name version link target
    while read -r name version; do
        dpkg -x "$(archive_of "$name" "$version")" "$dir"
    done
    find "$dir" -type l -lname '/*' -print0 | while IFS= read -r -d '' link; do
        target=$(readlink "$link")
        ln -sfn "$(realpath -m -s --relative-to="$(dirname "$link")" "$dir$target")" "$link"
    done
    # Since Debian 13 the packages put everything under /usr and leave /lib,
    # /bin and /sbin to be links the system makes (where the program's
    # loader, /lib/ld-linux-aarch64.so.1, is looked for): made here too.
    local top
    for top in bin lib sbin; do
        if [ ! -e "$dir/$top" ] && [ -d "$dir/usr/$top" ]; then
            ln -s "usr/$top" "$dir/$top"
        fi
    done
}

# What apt would install for "$@" where nothing is installed yet: the name
# and version of every package, in one order whatever the caller's locale,
# since the list names the sysroot.
resolve() {
    apt-get install -s -qq "$@" | awk '$1 == "Inst" { print $2, substr($3, 2) }' | LC_ALL=C sort
}

if [ "${1:-}" = "--existing" ]; then
    newest_existing
    exit
fi

source "$here/private_apt.sh"
private_apt "$state" deb arm64

if [ "${1:-}" = "--root" ]; then
    deb=$(readlink -f "${2:?usage: sysroot.sh --root DEB DIR}") root=${3:?usage: sysroot.sh --root DEB DIR}
    name=$(dpkg-deb -f "$deb" Package)
    ls "$state/lists/"*Packages* >/dev/null 2>&1 \
        || { echo "sysroot.sh: no package lists yet: make the sysroot first" >&2; exit 1; }
    apt-get install --download-only -y -qq "$deb" >"$state/download.log" 2>&1 \
        || { cat "$state/download.log" >&2; exit 1; }
    mkdir -p "$root"
    dpkg -x "$deb" "$root"
    resolve "$deb" | awk -v self="$name" '$1 != self' | unpack "$root"
    exit 0
fi
if ! apt-get update -qq >"$state/update.log" 2>&1; then
    if sysroot=$(newest_existing); then
        echo "sysroot.sh: the package lists could not be brought up to date (see $state/update.log); using $sysroot" >&2
        echo "$sysroot"
        exit 0
    fi
    cat "$state/update.log" >&2
    exit 1
fi

# What apt would install where nothing is installed yet: name and version of
# every package, which name the sysroot.
packages=$(resolve qt6-base-dev)
qt_version=$(awk '$1 == "qt6-base-dev" { print $2 }' <<<"$packages")
[ -n "$qt_version" ] || { echo "sysroot.sh: apt finds no arm64 qt6-base-dev" >&2; exit 1; }
sysroot=$cache/$prefix${qt_version//:/%3a}-$(sha256sum <<<"$packages" | cut -c1-12)
if [ -f "$sysroot/.complete" ]; then
    echo "$sysroot"
    exit 0
fi

echo "sysroot.sh: fetching $(wc -l <<<"$packages") arm64 packages for $sysroot" >&2
apt-get install --download-only -y -qq qt6-base-dev >"$state/download.log" 2>&1 \
    || { cat "$state/download.log" >&2; exit 1; }
rm -rf "$sysroot"
mkdir -p "$sysroot/DEBIAN"
unpack "$sysroot" <<<"$packages"
# The libraries' symbols and shlibs files, gathered where dpkg-shlibdeps
# looks for those of a library found in a tree with a DEBIAN folder: the
# package's dependencies are computed from the arm64 libraries' own.
control=$(mktemp -d)
trap 'rm -rf "$control"' EXIT
while read -r name version; do
    rm -rf "${control:?}"/*
    dpkg-deb -e "$(archive_of "$name" "$version")" "$control"
    for kind in symbols shlibs; do
        [ -f "$control/$kind" ] && cat "$control/$kind" >>"$sysroot/DEBIAN/$kind"
    done
done <<<"$packages"
echo "$packages" >"$sysroot/packages"
touch "$sysroot/.complete"
# Sysroots of older versions, and the packages no longer in the lists, go.
for old in "$cache"/"$prefix"*; do
    [ "$old" = "$sysroot" ] || rm -rf "$old"
done
apt-get autoclean -qq >/dev/null
echo "$sysroot"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# The README's test command as a new user meets it on a chosen Debian
# release: in a clean root made with debootstrap (minbase with git, sudo and
# ca-certificates), the committed tree cloned into it, `./dev test` and then
# `./dev check deb` run there as root (--check: those platforms' checks
# instead of deb alone, e.g. "deb arm64 windows"). With --package, a package
# built elsewhere (on this machine's release, say) is then installed there
# with apt and started. Prints the result and the tests that failed; exits
# with the status of what ran in the root.
#   tools/check/fresh_root.sh RELEASE [--package DEB] [--check "PLATFORM..."]
# RELEASE: 12 or bookworm, 13 or trixie, testing. Needs root (or sudo),
# debootstrap and a Debian mirror in this machine's apt sources.
#
# The bare root is kept as a tarball in ~/.cache/roots/ and made again once
# it is a week old; every run unpacks a copy, so each starts clean.
set -euo pipefail

usage="usage: tools/check/fresh_root.sh RELEASE [--package DEB] [--check \"PLATFORM...\"]"
release=${1:?$usage}
shift
package=
checks=deb
while [ $# -gt 0 ]; do
    case $1 in
        --package)
            [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
            package=$(readlink -f "$2")
            [ -f "$package" ] || { echo "fresh_root: no package at $2" >&2; exit 2; }
            shift 2
            ;;
        --check)
            [ $# -ge 2 ] || { echo "$usage" >&2; exit 2; }
            checks=$2
            shift 2
            ;;
        *) echo "$usage" >&2; exit 2 ;;
    esac
done
case $release in
    12|bookworm) suite=bookworm ;;
    13|trixie) suite=trixie ;;
    testing) suite=testing ;;
    *) echo "fresh_root: unknown release '$release' (12, 13 or testing)" >&2; exit 2 ;;
esac
if [ "$(id -u)" -ne 0 ]; then
    exec sudo --preserve-env=XDG_CACHE_HOME,DEBFULLNAME,DEBEMAIL -- "$(readlink -f "$0")" "$release" \
        ${package:+--package "$package"} --check "$checks"
fi
# Run through sudo, git would take the tree for another user's and refuse
# to read it; it is only read here.
export GIT_CONFIG_COUNT=1 GIT_CONFIG_KEY_0=safe.directory GIT_CONFIG_VALUE_0='*'
repo=$(git -C "$(dirname "$(readlink -f "$0")")" rev-parse --show-toplevel)
command -v debootstrap >/dev/null || { echo "fresh_root: skipped: debootstrap is not installed"; exit 77; }

# The mirrors this machine's apt already uses for Debian and its security
# updates: the root fetches from the same places.
targets=$(apt-get indextargets --format '$(LABEL) $(REPO_URI)' 2>/dev/null | sort -u)
mirror=$(awk '$1 == "Debian" { print $2; exit }' <<<"$targets")
security=$(awk '$1 == "Debian-Security" { print $2; exit }' <<<"$targets")
[ -n "$mirror" ] || { echo "fresh_root: skipped: this machine's apt sources name no Debian mirror"; exit 77; }

cache=${XDG_CACHE_HOME:-$HOME/.cache}/roots
arch=$(dpkg --print-architecture)
tarball=$cache/debian-$suite-$arch-minbase.tar
mkdir -p "$cache"
work=$(mktemp -d /var/tmp/roots-fresh-$suite.XXXXXX)
root=$work/root

# Ends every process still running inside the root, unmounts what was
# mounted there and removes it; never fails, so that it can be the exit trap.
cleanup() {
    local proc mount
    for proc in /proc/[0-9]*; do
        if [ "$(readlink "$proc/root" 2>/dev/null)" = "$root" ]; then
            kill -9 "${proc#/proc/}" 2>/dev/null || true
        fi
    done
    for mount in dev/pts dev sys proc; do
        umount -l "$root/$mount" 2>/dev/null || true
    done
    rm -rf --one-file-system "$work"
}
trap cleanup EXIT

# The sources a new machine of that release has. A stable release gets its
# updates and security suites; testing has none of its own, and a mirror's
# testing Release file can outlive its Valid-Until, which apt would refuse.
sources_for() {
    local components="main"
    echo "Types: deb"
    echo "URIs: $mirror"
    if [ "$suite" = testing ]; then
        echo "Suites: testing"
    else
        echo "Suites: $suite $suite-updates"
    fi
    echo "Components: $components"
    echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    if [ "$suite" != testing ] && [ -n "$security" ]; then
        printf '\nTypes: deb\nURIs: %s\nSuites: %s-security\nComponents: %s\n' "$security" "$suite" "$components"
        echo "Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg"
    fi
}

make_tarball() {
    local bare=$work/bare
    echo "fresh_root: making a bare Debian $suite root from $mirror"
    # sid's script serves every release since bookworm, also those this
    # debootstrap is older than.
    debootstrap --variant=minbase --include=git,sudo,ca-certificates \
        "$suite" "$bare" "$mirror" /usr/share/debootstrap/scripts/sid >"$work/debootstrap.log" 2>&1 \
        || { tail -n 20 "$work/debootstrap.log"; echo "fresh_root: debootstrap failed"; exit 1; }
    rm -f "$bare/etc/apt/sources.list"
    sources_for >"$bare/etc/apt/sources.list.d/debian.sources"
    if [ "$suite" = testing ]; then
        echo 'Acquire::Check-Valid-Until "false";' >"$bare/etc/apt/apt.conf.d/50roots-testing"
    fi
    rm -f "$bare"/var/cache/apt/archives/*.deb "$bare"/var/lib/apt/lists/*_Packages
    tar -C "$bare" -cf "$tarball.new" .
    mv "$tarball.new" "$tarball"
    rm -rf --one-file-system "$bare"
}

if [ ! -f "$tarball" ] || [ -n "$(find "$tarball" -mtime +6)" ]; then
    make_tarball
fi
mkdir "$root"
tar -C "$root" -xf "$tarball"
mount -t proc proc "$root/proc"
mount --bind /sys "$root/sys"
mount --bind /dev "$root/dev"
mount --bind /dev/pts "$root/dev/pts"
cp /etc/resolv.conf "$root/etc/resolv.conf"
git clone -q "$repo" "$root/root/roots"
echo "fresh_root: Debian $(cat "$root/etc/debian_version") root, $(git -C "$repo" log -1 --format='%h %s' | cut -c1-72)"

steps="./dev test && ./dev check $checks"
if [ -n "$package" ]; then
    cp "$package" "$root/root/"
    # As a user installs a downloaded package; then it is used as on a desktop.
    steps+=" && apt-get install -y -qq /root/$(basename "$package") >/dev/null"
    steps+=" && tools/check/x11_session.sh /usr/bin/roots"
fi
# A package names who made it. In the root that is whoever runs this, as
# DEBFULLNAME and DEBEMAIL or git knows them here; a new user there sets them.
packager=()
name=${DEBFULLNAME:-$(git -C "$repo" config user.name || true)}
email=${DEBEMAIL:-$(git -C "$repo" config user.email || true)}
if [ -n "$name" ] && [ -n "$email" ]; then
    packager=(DEBFULLNAME="$name" DEBEMAIL="$email")
fi
installed() { chroot "$root" dpkg-query -W -f '${Package}:${Architecture} ${Installed-Size}\n' | sort; }
installed >"$work/packages-before"
started=$SECONDS
status=0
chroot "$root" /usr/bin/env -i HOME=/root TERM=dumb CI=true "${packager[@]}" \
    PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin \
    bash -c "cd /root/roots && $steps" 2>&1 | tee "$work/log" || status=$?
minutes=$(( (SECONDS - started) / 60 )) seconds=$(( (SECONDS - started) % 60 ))
echo "fresh_root: Debian $suite: $steps"
# What the first run cost: the packages ./dev installed, what apt downloaded
# (it keeps the files) and what they take installed.
installed | comm -13 "$work/packages-before" - >"$work/packages-new"
echo "fresh_root: $(wc -l <"$work/packages-new") packages installed," \
    "$(du -cm "$root"/var/cache/apt/archives/*.deb 2>/dev/null | tail -n 1 | cut -f1) MB downloaded," \
    "$(awk '{ kb += $2 } END { print int(kb / 1024) }' "$work/packages-new") MB installed"
grep -E 'tests passed|tests failed' "$work/log" || true
sed -n '/The following tests FAILED:/,/^Errors while running/p' "$work/log"
if [ "$status" -eq 0 ]; then
    echo "fresh_root: passed in ${minutes} min ${seconds} s"
else
    echo "fresh_root: FAILED (status $status) after ${minutes} min ${seconds} s"
fi
exit "$status"

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Checks the built Debian package the way a fresh machine would meet it:
# lintian finds nothing to report; every dependency it declares can be
# installed; it unpacks, with the packages it depends on, into a scratch
# root, where the installed desktop files and copyright file are valid and
# the program has the hardening Debian's packages have
# (tools/check/hardening.sh);
# the installed program is used on an X11 screen of its own
# (tools/check/x11_session.sh) and, on this machine's own architecture,
# started again as a native Wayland client of Weston (headless), where it
# must show its window and end with status 0 when the compositor closes it.
# A package for another architecture (arm64) runs under qemu-user, in a
# root made of it and the arm64 packages it depends on
# (tools/build/arm64_sysroot.sh --root).
#   tools/check/deb.sh BUILD_DIR
set -euo pipefail

here=$(dirname "$(readlink -f "$0")")
build_dir=${1:?usage: tools/check/deb.sh BUILD_DIR}
source "$here/window.sh"
start_timeout=60

fail() {
    echo "check: FAILED: $*" >&2
    exit 1
}

# The newest package wins when older versions are still lying around.
deb=$(ls -t "$build_dir"/roots_*.deb 2>/dev/null | head -n 1 || true)
[ -n "$deb" ] || fail "no roots_*.deb in $build_dir (run ./dev package first)"
echo "check: $deb"
dpkg-deb -I "$deb"

# version_ok HAVE OP WANT: OP is empty when the dependency names no version.
version_ok() {
    [ -z "$2" ] || dpkg --compare-versions "$1" "$2" "$3"
}

# Prints how one alternative "name (op version)" is met: installed,
# installable, or nothing when neither.
alternative_state() {
    local name op="" want="" have candidate
    if [[ $1 =~ ^([^[:space:]\(]+)[[:space:]]*(\(([<>=]+)[[:space:]]*([^\)]+)\))?$ ]]; then
        name=${BASH_REMATCH[1]} op=${BASH_REMATCH[3]} want=${BASH_REMATCH[4]}
    else
        fail "cannot read dependency '$1'"
    fi
    have=$(dpkg-query -W -f '${db:Status-Abbrev} ${Version}' "$name" 2>/dev/null || true)
    if [[ $have == "ii "* ]] && version_ok "${have#ii }" "$op" "$want"; then
        echo installed
        return
    fi
    candidate=$(apt-cache policy "$name" 2>/dev/null | awk '/Candidate:/ { print $2 }')
    if [ -n "$candidate" ] && [ "$candidate" != "(none)" ] && version_ok "$candidate" "$op" "$want"; then
        echo installable
    fi
}

arch=$(dpkg-deb -f "$deb" Architecture)
native=no
[ "$arch" = "$(dpkg --print-architecture)" ] && native=yes

# Debian's own tools find nothing to say, not even a warning. One tag is
# left to the metainfo check below: lintian on Debian 13 and later
# reports any warning of appstreamcli as this tag, and AppStream 1.0 warns
# that Roots names no homepage, which it has none of (appstream.sh says why
# that warning stays a note). Older lintian knows no such tag.
quiet=()
if lintian-explain-tags appstream-metadata-validation-failed >/dev/null 2>&1; then
    quiet=(--suppress-tags appstream-metadata-validation-failed)
fi
lintian --fail-on error,warning "${quiet[@]}" "$deb" || fail "lintian has something to say"
echo "check: lintian passed"

depends=$(dpkg-deb -f "$deb" Depends)
for required in libqt6widgets6 fonts-liberation2 fonts-dejavu-core; do
    [[ ", $depends," == *", $required"[\ ,]* ]] || fail "Depends does not name $required: $depends"
done

# Whether each dependency is installed or installable here, for a package
# of this machine's architecture; for another, apt resolves them in that
# architecture's package lists when the root is made below.
check_installable() {
    local unmet=0 group groups alternative alternatives state
    IFS=',' read -ra groups <<< "$1"
    for group in "${groups[@]}"; do
        group=$(echo "$group" | xargs)
        state=""
        IFS='|' read -ra alternatives <<< "$group"
        for alternative in "${alternatives[@]}"; do
            state=$(alternative_state "$(echo "$alternative" | xargs)")
            [ -n "$state" ] && break
        done
        if [ -n "$state" ]; then
            echo "check: depends $group: $state"
        else
            echo "check: depends $group: NOT AVAILABLE" >&2
            unmet=1
        fi
    done
    [ "$unmet" -eq 0 ] || fail "some dependencies can be neither found installed nor installed"
}
[ "$native" = no ] || check_installable "$depends"
# Without Qt's Wayland platform the program still runs on a Wayland desktop,
# but through XWayland.
recommends=$(dpkg-deb -f "$deb" Recommends)
[[ ", $recommends," == *", qt6-wayland"[\ ,]* ]] || fail "Recommends does not name qt6-wayland: $recommends"
echo "check: recommends $recommends"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
root=$scratch/root
if [ "$native" = yes ]; then
    # apt resolves the whole tree, as `apt install ./roots_*.deb` would,
    # without changing the system.
    apt-get install --simulate -qq "$(readlink -f "$deb")" >/dev/null \
        || fail "apt cannot install the package with its dependencies"
    dpkg -x "$deb" "$root"
else
    sysroot_script=$here/../build/${arch}_sysroot.sh
    [ -x "$sysroot_script" ] || fail "no way here to run a package for $arch"
    "$sysroot_script" --root "$deb" "$root" || fail "the $arch packages it depends on cannot be found"
fi
echo "check: unpacked into $root:"
dpkg-deb -c "$deb" | awk '$1 !~ /^d/ { print $NF }'

program=$root/usr/bin/roots
desktop=$root/usr/share/applications/roots.desktop
[ -x "$program" ] || fail "no program at /usr/bin/roots"
[ -f "$desktop" ] || fail "no desktop entry at /usr/share/applications/roots.desktop"
[ -f "$root/usr/share/icons/hicolor/scalable/apps/roots.svg" ] || fail "no icon"
grep -qx 'Exec=roots' "$desktop" || fail "the desktop entry does not start roots"
copyright=$root/usr/share/doc/roots/copyright
[ -f "$copyright" ] || fail "no copyright file at /usr/share/doc/roots/copyright"
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "the copyright file is not in the machine-readable format"
grep -qx 'License: MIT' "$copyright" || fail "the copyright file does not name the MIT licence"
desktop-file-validate "$desktop"
"$here/appstream.sh" validate-tree --no-net --strict "$root"

"$here/hardening.sh" "$program" "$build_dir" "$arch" || fail "the program lacks the hardening Debian's packages have"

if [ "$native" = yes ]; then
    missing=$(ldd "$program" | grep 'not found' || true)
    [ -z "$missing" ] || fail "libraries not found: $missing"
    run=("$program")
else
    # qemu-user finds the program's libraries in the root (-L), but looks
    # there only when a file is opened, not when Qt asks whether its
    # plugins' folder exists: Qt is told where that is.
    gnu_cpu=$(dpkg-architecture -a"$arch" -qDEB_HOST_GNU_CPU 2>/dev/null)
    multiarch=$(dpkg-architecture -a"$arch" -qDEB_HOST_MULTIARCH 2>/dev/null)
    export QT_PLUGIN_PATH=$root/usr/lib/$multiarch/qt6/plugins
    run=("qemu-$gnu_cpu" -L "$root" "$program")
fi

# The offscreen platform would start without any X connection; the real
# xcb platform is what a user gets.
echo "check: using ${run[*]} on X11"
"$here/x11_session.sh" "${run[@]}" || fail "the installed program did not work on X11 as a user would use it"

if [ "$native" = yes ]; then
    echo "check: starting $program under Weston as a Wayland client"
    QT_QPA_PLATFORM=wayland "$here/../session/weston_session.sh" \
        "$here/wayland_window.py" "$start_timeout" "$window_caption" "$program" \
        || fail "the installed program did not show its window on Wayland or did not end on a close"
else
    echo "check: the Wayland start is not checked for $arch: Qt's Wayland platform is only recommended, so not in the root"
fi
echo "check: passed"

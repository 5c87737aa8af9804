#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Cross-builds the part of Qt that Roots needs for 64-bit Windows, from the
# qtbase source Debian ships at the host Qt's own version, with Debian's
# patches applied. The result lands in a cache folder named after everything
# that shapes it (Qt's version, the compiler's, this script and the toolchain
# file), so it is built once and reused; the folder's path is printed last.
#   tools/build/windows_qt.sh [--print-prefix]
# --print-prefix only prints where the build is (or would be) and exits 0
# whether it exists or not.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
triplet=x86_64-w64-mingw32
cache=${XDG_CACHE_HOME:-$HOME/.cache}/roots

# Only Core, Gui, Widgets, the windows platform and the Vista style are
# needed. Debian's +dfsg tarball lacks wintab, so tablet events are off;
# OpenGL off needs INPUT_opengl=no, since the feature alone leaves dynamic GL
# on; with Direct2D off, the windows platform links only without DirectWrite 3.
# These options and the toolchain file name the cache folder.
qt_options=(
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_opengl=OFF
    -DFEATURE_tabletevent=OFF -DFEATURE_direct2d=OFF -DFEATURE_directwrite3=OFF
    -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF -DFEATURE_testlib=OFF
    -DFEATURE_vulkan=OFF -DFEATURE_jpeg=OFF -DFEATURE_gif=OFF -DFEATURE_ico=OFF
    -DFEATURE_sql_sqlite=OFF -DFEATURE_icu=OFF
)

qt_version=$(dpkg-query -W -f='${Version}' qt6-base-dev)
compiler_version=$(dpkg-query -W -f='${Version}' g++-mingw-w64-x86-64-posix)
# Qt 6.8's sources build neither without DirectWrite nor with DirectWrite
# but without Direct2D (the loader of a program's own fonts is declared with
# the one and defined only with both). So from 6.8 Direct2D is on, but not
# its platform plugin (Direct2D 1.1), which is not shipped. DirectWrite 3
# stays off: fonts are found through GDI as on 6.4, where 6.8 would default
# to DirectWrite's font database; with Direct2D, Qt then draws text with
# DirectWrite at scales other than 100 % and with GDI at 100 %.
if dpkg --compare-versions "$qt_version" ge 6.8~; then
    qt_options=("${qt_options[@]/#-DFEATURE_direct2d=OFF/-DFEATURE_direct2d=ON}" -DFEATURE_direct2d1_1=OFF)
fi
recipe=$({ printf '%s\n' "${qt_options[@]}"; cat "$here/mingw-toolchain.cmake"; } | sha256sum | cut -c1-12)
upstream=${qt_version%%+*}
key="qt-$upstream-mingw-${compiler_version%%+*}-$recipe"
prefix=$cache/$key
if [ "${1:-}" = "--print-prefix" ]; then
    echo "$prefix"
    exit 0
fi
if [ -f "$prefix/.complete" ]; then
    echo "$prefix"
    exit 0
fi

work=$cache/work-$key
rm -rf "$work"
mkdir -p "$work"
log=$work/build.log
echo "qt.sh: building Qt $upstream for Windows in $work (about 40 minutes on two cores); log: $log" >&2
# A step that fails shows the end of the log: where the build runs in a
# throwaway root, the log goes with it.
trap 'status=$?; [ "$status" -eq 0 ] || { echo "qt.sh: the build failed (status $status); the end of $log:"; tail -n 40 "$log"; } >&2' EXIT

# An apt state of our own whose only source is the system's own Debian entry
# with deb-src as its type: the source comes from wherever this machine
# already gets its packages, and the system's apt state is left as it was.
source "$here/private_apt.sh"
private_apt "$work/apt" deb-src "$(dpkg --print-architecture)"
apt-get update -qq >>"$log" 2>&1
(cd "$work" && apt-get source -qq "qt6-base=$qt_version" >>"$log" 2>&1)
source_dir=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n 1)
[ -d "$source_dir" ] || { echo "qt.sh: apt-get source left no qt6-base folder; see $log" >&2; exit 1; }

cmake -S "$source_dir" -B "$work/build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$here/mingw-toolchain.cmake" \
    -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr \
    -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
    "${qt_options[@]}" >>"$log" 2>&1
cmake --build "$work/build" >>"$log" 2>&1
cmake --install "$work/build" --strip >>"$log" 2>&1
# Qt's licence, the GPL it builds on, and Debian's record of every file's
# licence (the libraries bundled into Qt among them) go along with the
# libraries that are shipped.
mkdir -p "$prefix/licenses"
cp "$source_dir"/LICENSES/LGPL-3.0-only.txt "$source_dir"/LICENSES/GPL-3.0-only.txt "$prefix/licenses/"
cp "$source_dir/debian/copyright" "$prefix/licenses/debian-copyright"
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"

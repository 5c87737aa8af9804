#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Checks Roots for Windows end to end under Wine, as a Windows user meets it:
# in a fresh prefix, on an Xvfb screen with a window manager, the installer
# refuses Windows 7; then, set to Windows 10, the Qt-free tests run, the
# installer installs silently, the installed program is typed into, plots,
# copies its chart, reports a busy clipboard and a bad cell in its error box,
# renamed copies of the portable folder show their own title, every run ends
# with status 0, and the uninstaller takes everything away again; the
# installer's and the uninstaller's pages read as they should, and the
# prefix's registry and files end as they began.
#   tools/check/windows/check.sh BUILD_DIR
# BUILD_DIR is a build folder of ./dev windows: the packages, the Qt-free
# tests and winprobe.exe, the check's eyes on the Windows desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
[ -n "${ROOTS_DISPLAY_SESSION:-}" ] || exec "$here/../../session/display_session.py" --wm "$here/check.sh" "$@"
build=$(cd "${1:?usage: check.sh BUILD_DIR}" && pwd)
export PATH=/usr/lib/wine:$PATH

work=$(mktemp -d)
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    rm -rf "$work"
}
trap cleanup EXIT

# The parts, one job each, run in the order below.
source "$here/../steps.sh"
source "$here/desktop.sh"
source "$here/installer.sh"
source "$here/program.sh"
source "$here/uninstaller.sh"

# Nothing of this machine's Qt settings reaches the Windows programs, and the
# prefix's language is English whatever this machine's is; UTF-8 carries the
# captions and paths between the two sides.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE QT_DEBUG_PLUGINS
export LC_ALL=C.UTF-8
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko: nothing here needs them, and Wine would offer to fetch them.
# No menu builder either: it would copy the Start-menu shortcut into this
# machine's own menus (~/.local/share/applications), for a prefix about to
# be removed.
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
wine64 wineboot --init >"$work/wineboot.log" 2>&1
# Wine names "MS Shell Dlg" as the font of message boxes and menus, which it
# maps to Tahoma, its own stand-in for the Windows interface font; Debian's
# Wine 8 does not load its own fonts (fonts-wine) by itself, and without
# Tahoma the boxes and menus of every program fall back to a serif face. On
# Windows that font is Segoe UI, always there. Installed into the prefix as
# on Windows, it is found.
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine64 winecfg -v win7 >/dev/null 2>&1
wineserver -w

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/roots-$version-windows-x86_64.zip
setup=$build/roots-$version-windows-x86_64-setup.exe
program_files=$WINEPREFIX/drive_c/Program\ Files/Roots
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Roots.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Roots'

# Set to Windows 7 first: the installer must refuse.
check_refusal_on_windows7

wine64 winecfg -v win10 >/dev/null 2>&1
# A user who chose ',' as the decimal separator in an English locale, whose
# own separator is '.': the program must follow the choice.
wine64 reg add 'HKCU\Control Panel\International' /v sDecimal /d ',' /f >/dev/null
wineserver -w
check_wine_glyphs

# The portable folder, unpacked: the Qt-free tests run with its runtime
# libraries, and renamed copies of its program are started.
portable=$work/portable
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$zip")
portable=$portable/roots-$version-windows-x86_64
check_core_tests
snapshot before
check_silent_install
check_installed_program
check_renamed_copies
check_uninstaller
check_installer_pages
check_silent_uninstall
check_nothing_left
finish_checks windows

#!/usr/bin/env bash

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Checks Roots for Windows end to end under Wine, as a Windows user meets it:
# in a fresh prefix set to Windows 10, on an Xvfb screen with a window
# manager, the Qt-free tests run, the installer installs silently, the
# installed program is typed into, plots, copies its chart, reports a busy
# clipboard and a bad cell in its error box, renamed copies of the portable
# folder show their own title, every run ends with status 0, and the
# uninstaller takes everything away again.
#   packaging/windows/check.sh BUILD_DIR
# BUILD_DIR is a build folder of ./dev windows: the packages, the Qt-free
# tests and winprobe.exe, the check's eyes on the Windows desktop.
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "${1:?usage: check.sh BUILD_DIR}" && pwd)
export PATH=/usr/lib/wine:$PATH

work=$(mktemp -d)
cleanup() {
    wineserver -k >/dev/null 2>&1 || true
    [ -n "${wm_pid:-}" ] && kill "$wm_pid" 2>/dev/null || true
    stop_own_xvfb
    rm -rf "$work"
}
trap cleanup EXIT

# The whole check runs on a screen of its own with a window manager: without
# one Wine moves the keyboard focus only on a click, unlike Windows.
source "$here/../../tests/support/own_xvfb.sh"
source "$here/../../tests/support/check_steps.sh"
start_own_xvfb 1280x1024x24 "$work"
start_openbox "$work"

# Nothing of this machine's Qt settings reaches the Windows programs, and the
# prefix's language is English whatever this machine's is; UTF-8 carries the
# captions and paths between the two sides.
unset QT_QPA_PLATFORM QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_FONT_DPI QT_STYLE_OVERRIDE QT_DEBUG_PLUGINS
export LC_ALL=C.UTF-8
export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEARCH=win64
# No Mono or Gecko: nothing here needs them, and Wine would offer to fetch them.
export WINEDLLOVERRIDES="mscoree,mshtml="
wine64 wineboot --init >"$work/wineboot.log" 2>&1
# Wine names "MS Shell Dlg" as the font of message boxes and menus, which it
# maps to Tahoma, its own stand-in for the Windows interface font; Debian's
# Wine 8 does not load its own fonts (fonts-wine) by itself, and without
# Tahoma the boxes and menus of every program fall back to a serif face. On
# Windows that font is Segoe UI, always there. Installed into the prefix as
# on Windows, it is found.
cp /usr/share/wine/fonts/tahoma*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
wine64 winecfg -v win10 >/dev/null 2>&1
# A user who chose ',' as the decimal separator in an English locale, whose
# own separator is '.': the program must follow the choice.
wine64 reg add 'HKCU\Control Panel\International' /v sDecimal /d ',' /f >/dev/null
wineserver -w

probe() { wine64 "$build/winprobe.exe" "$@"; }
win_path() { wine64 winepath -w "$1" 2>/dev/null; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/roots-$version-windows-x86_64.zip
setup=$build/roots-$version-windows-x86_64-setup.exe
program_files=$WINEPREFIX/drive_c/Program\ Files/Roots
start_menu=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Roots
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Roots'
caption="Переходная характеристика"

# The Qt-free tests, compiled for Windows, with the runtime libraries the
# portable folder ships.
portable=$work/portable
mkdir -p "$portable"
(cd "$portable" && cmake -E tar xf "$zip")
portable=$portable/roots-$version-windows-x86_64
log=$work/roots_core_tests.log
if WINEPATH=$(win_path "$portable") wine64 "$build/roots_core_tests.exe" --gtest_brief=1 >"$log" 2>&1; then
    pass "roots_core_tests under Wine: $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log" | head -n 1)"
else
    fail "roots_core_tests under Wine"
    grep -v '^\[ *OK *\]' "$log" | tail -n 30
fi

# Silent installation, as an administrator would run it.
if wine64 "$setup" /S; then pass "the installer ran with /S"; else fail "the installer ran with /S"; fi
wait_for 60 test -f "$program_files/roots.exe" && pass "roots.exe installed in Program Files" \
    || fail "roots.exe installed in Program Files"
[ -f "$start_menu/Roots.lnk" ] && pass "Start-menu shortcut" || fail "Start-menu shortcut: $(ls "$start_menu" 2>&1)"
registered=$(wine64 reg query "$uninstall_key" 2>/dev/null | tr -d '\r' || true)
reg_value() { awk -v name="$1" '$1 == name { $1 = ""; $2 = ""; sub(/^ +/, ""); print }' <<<"$registered"; }
expect "uninstaller registered: publisher" "$(reg_value Publisher)" "The Roots developers"
expect "uninstaller registered: version" "$(reg_value DisplayVersion)" "$version"
expect "uninstaller registered: icon" "$(reg_value DisplayIcon)" 'C:\Program Files\Roots\roots.exe'
expect "uninstaller registered: name" "$(reg_value DisplayName)" "Roots"
# What Explorer shows of the program file, and no console window with it.
about=$(probe about 'C:\Program Files\Roots\roots.exe' | tr -d '\r')
about_value() { sed -n "s/^$1: //p" <<<"$about"; }
expect "roots.exe's version information: product" "$(about_value ProductName)" Roots
expect "roots.exe's version information: version" "$(about_value ProductVersion)" "$version"
expect "roots.exe's version information: company" "$(about_value CompanyName)" "The Roots developers"
case $(about_value LegalCopyright) in
    *"The Roots developers"*MIT*) pass "roots.exe's version information: copyright and licence" ;;
    *) fail "roots.exe's version information: copyright and licence: '$(about_value LegalCopyright)'" ;;
esac
[ "$(about_value icons)" -ge 1 ] 2>/dev/null && pass "roots.exe carries its icon" || fail "roots.exe carries its icon"
subsystem=$(x86_64-w64-mingw32-objdump -p "$program_files/roots.exe" | awk '/^Subsystem/ { print $3, $4 }')
expect "roots.exe is a window program, with no console" "$subsystem" "(Windows GUI)"

# The window of CAPTION as `winprobe windows` lists it: outer left, top,
# width, height, client left, top, width, height.
window_of() {
    probe windows | tr -d '\r' | awk -v caption="$1" '{
        shown = $13; for (i = 14; i <= NF; i++) shown = shown " " $i
        if (shown == caption) { print $2, $3, $4, $5, $7, $8, $9, $10; exit }
    }'
}
has_window() { [ -n "$(window_of "$1")" ]; }
has_no_window() { [ -z "$(window_of "$1")" ]; }
has_keyboard() { [ "$(probe foreground | tr -d '\r')" = "$1" ]; }
# The box isolates a quoted cell from the sentence's direction with marks
# that cannot be seen (U+200E, U+2066 to U+2069); the check reads past them.
clipboard_text() { probe text 2>/dev/null | tr -d '\r' | LC_ALL=C sed 's/\xe2\x80\x8e//g; s/\xe2\x81[\xa6-\xa9]//g'; }
clipboard_holds() { clipboard_text | grep -qF -- "$1"; }

# start_roots PROGRAM: starts PROGRAM (a Windows path) and waits for its
# window, which then has the keyboard.
start_roots() {
    wine64 "$1" >"$work/roots.log" 2>&1 &
    roots_pid=$!
    if ! wait_for 60 has_window "$caption"; then
        fail "$1 shows its window"
        kill "$roots_pid" 2>/dev/null
        wait "$roots_pid" 2>/dev/null || true
        return 1
    fi
    read -r _ _ _ _ client_x client_y _ _ <<<"$(window_of "$caption")"
    # Typing goes where the keyboard is: the new window must have it.
    if ! wait_for 30 has_keyboard "$caption"; then
        fail "$1 has the keyboard once its window is shown"
        kill "$roots_pid" 2>/dev/null
        wait "$roots_pid" 2>/dev/null || true
        return 1
    fi
}

# close_roots NAME: closes the main window as a Windows user would (Alt+F4)
# and expects the program to end with status 0.
close_roots() {
    xdotool key alt+F4
    local status=0
    wait "$roots_pid" || status=$?
    expect "$1 ends with status 0 when its window is closed" "$status" 0
}

# error_box TITLE TEXT NAME: an error box captioned TITLE has the keyboard;
# Ctrl+C copies its text, as on any Windows message box, and the text must
# hold TEXT; Enter closes it.
error_box() {
    if wait_for 30 has_keyboard "$1"; then
        pass "$3: an error box captioned '$1'"
    else
        fail "$3: an error box captioned '$1' (the keyboard is with '$(probe foreground | tr -d '\r')')"
        return
    fi
    probe clear
    xdotool key ctrl+c
    if wait_for 20 clipboard_holds "$2"; then
        pass "$3: the box says \"$2\""
    else
        fail "$3: the box says \"$2\" (it says: $(clipboard_text | sed -n 4p))"
    fi
    xdotool key Return
    wait_for 20 has_no_window "$1" && pass "$3: Enter closes the box" || fail "$3: Enter closes the box"
    # What is typed next goes to the main window once it has the keyboard back.
    wait_for 20 has_keyboard "$caption" || fail "$3: the main window has the keyboard again"
}

if start_roots 'C:\Program Files\Roots\roots.exe'; then
    pass "the installed roots.exe shows its window with its caption"
    read -r _ outer_y _ _ client_x client_y client_w client_h <<<"$(window_of "$caption")"
    # On Windows 10 the side and bottom borders are invisible resize
    # handles: the corner a user sees is the title bar's, above the client
    # area's left edge. Wine draws those borders, so its outer rectangle is
    # wider than the one Windows shows.
    expect "the window's visible corner at its designed place" "$client_x,$outer_y" "152,154"
    expect "the window's client area as designed" "${client_w}x$client_h" "793x452"

    # Two roots, one left of the imaginary axis and above the real one, the
    # other right and below; '.' typed becomes the user's ','.
    click_cell 0 1; type_text "-1"
    click_cell 1 1; type_text "1"
    click_cell 0 2; type_text "0.5"
    click_cell 1 2; type_text "-1"
    # Tab leaves the table for the button, where Enter plots.
    xdotool key Tab Return
    probe clear
    # The Menu key opens the chart's menu (at the chart's centre); Enter on
    # its one item copies.
    xdotool key Menu Down Return
    if probe image 20 >"$work/image.txt"; then
        tr -d '\r' <"$work/image.txt" >"$work/image"
        expect_two_plotted_stars "$work/image" 609x425
    else
        fail "the chart's menu item puts a bitmap on the clipboard"
    fi

    # Another program holds the clipboard open: the copy, from the menu a
    # right-click opens at the pointer, must say so.
    release=$work/release-clipboard
    probe hold "$(win_path "$release")" 60 >"$work/hold.log" 2>&1 &
    hold_pid=$!
    wait_for 30 grep -qs held "$work/hold.log"
    click 300 380 3
    xdotool key Down Return
    if wait_for 30 has_keyboard Roots; then
        touch "$release"
        wait "$hold_pid" || true
        error_box Roots "Cannot open clipboard." "a copy while another program holds the clipboard"
    else
        touch "$release"
        wait "$hold_pid" || true
        fail "a copy while another program holds the clipboard shows an error box"
    fi

    # A bad cell, reached and plotted by the keyboard alone.
    click_cell 0 3; type_text "1.5-"
    click_cell 1 3; type_text "1"
    xdotool key Tab Return
    error_box Roots "'1,5-' is not a valid floating point value." "a bad cell"
    close_roots "the installed roots.exe"
fi

# Renamed copies of the portable folder's program: the title follows the file.
for renamed in MyRoots.exe:Myroots roots.v2.exe:Roots; do
    file=${renamed%%:*}
    title=${renamed##*:}
    cp "$portable/roots.exe" "$portable/$file"
    if start_roots "$(win_path "$portable/$file")"; then
        click_cell 0 1; type_text "1-2"
        click_cell 1 1; type_text "1"
        click 704 420
        error_box "$title" "'1-2' is not a valid floating point value." "a copy named $file"
        close_roots "a copy named $file"
    fi
done

# The uninstaller, silent too, takes away every file and the shortcut.
wine64 "C:\\Program Files\\Roots\\Uninstall.exe" /S
if wait_for 60 test ! -e "$program_files"; then
    pass "the uninstaller removed the program's folder"
else
    fail "the uninstaller removed the program's folder: left $(find "$program_files" | head -n 5)"
fi
# The uninstaller removes the shortcut and its registration after the files,
# in a process of its own: wait for each.
wait_for 60 test ! -e "$start_menu" && pass "the uninstaller removed the shortcut" \
    || fail "the uninstaller removed the shortcut"
unregistered() { ! wine64 reg query "$uninstall_key" >/dev/null 2>&1; }
wait_for 60 unregistered && pass "the uninstaller removed its registration" \
    || fail "the uninstaller removed its registration"

finish_checks windows

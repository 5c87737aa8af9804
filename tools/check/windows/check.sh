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

probe() { wine64 "$build/winprobe.exe" "$@"; }
win_path() { wine64 winepath -w "$1" 2>/dev/null; }

version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
zip=$build/roots-$version-windows-x86_64.zip
setup=$build/roots-$version-windows-x86_64-setup.exe
program_files=$WINEPREFIX/drive_c/Program\ Files/Roots
shortcut=$WINEPREFIX/drive_c/ProgramData/Microsoft/Windows/Start\ Menu/Programs/Roots.lnk
uninstall_key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\Roots'
caption="Переходная характеристика"

# The captions of the visible top-level windows, each exactly as Windows
# holds it (a trailing space included).
captions() {
    probe windows | tr -d '\r' | sed 's/^window \([-0-9]* \)\{4\}client \([-0-9]* \)\{4\}pid [0-9]* //'
}
has_caption() { captions | grep -qxF -- "$1"; }
has_keyboard() { [ "$(probe foreground | tr -d '\r')" = "$1" ]; }
# controls CAPTION: the visible controls of that window, "CLASS TEXT" a line.
controls() { probe controls "$1" 2>/dev/null | tr -d '\r' | sed 's/^control //'; }

# Windows 7: Qt 6 cannot run there, and the installer says so at once, in
# its language, and stops; a silent installation fails with status 2.
status=0
wine64 "$setup" /S || status=$?
expect "on Windows 7 the silent installer stops with status 2" "$status" 2
[ ! -e "$program_files" ] && pass "on Windows 7 the installer installs nothing" \
    || fail "on Windows 7 the installer installs nothing: $(ls "$program_files")"
# refusal LOCALE CAPTION TEXT
refusal() {
    local status=0 pid
    LC_ALL=$1 wine64 "$setup" >"$work/refusal.log" 2>&1 &
    pid=$!
    if wait_for 30 has_keyboard "$2"; then
        if controls "$2" | grep -qxF "Static $3"; then
            pass "on Windows 7 the installer says \"$3\""
        else
            fail "on Windows 7 the installer says \"$3\": $(controls "$2" | tr '\n' '|')"
        fi
        xdotool key Return
    else
        fail "on Windows 7 the installer shows a box captioned '$2'"
        kill "$pid" 2>/dev/null
    fi
    wait "$pid" || status=$?
    expect "the refused installer ($1) ends with status 2" "$status" 2
}
refusal C.UTF-8 "Roots Setup" "Roots needs Windows 10 or later."
refusal ru_RU.UTF-8 "Установка Roots" "Для Roots нужна Windows 10 или новее."

wine64 winecfg -v win10 >/dev/null 2>&1
# A user who chose ',' as the decimal separator in an English locale, whose
# own separator is '.': the program must follow the choice.
wine64 reg add 'HKCU\Control Panel\International' /v sDecimal /d ',' /f >/dev/null
wineserver -w

# Text at 125 % and 150 %: Qt as built here (without Direct2D) draws all
# text with its GDI font engine, and at a fractional scale draws each glyph
# with GDI, the scale as a world transform, into an image as large as
# GetGlyphOutline says the glyph is. Wine's GDI puts some glyphs' ink outside
# that box, so under Wine the error box's and the menu's text lose strokes
# at those scales (README, On Windows). Said on one line, not counted, while
# Wine does so; where its glyphs fit their boxes, that is checked.
for scale in 1.25 1.5; do
    if glyphs=$(probe glyphs "$scale" | tr -d '\r'); then
        pass "at a scale of $scale GDI draws the box's glyphs inside their boxes"
    else
        echo "known - Wine's GDI, not Roots: $glyphs"
    fi
done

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

# What the prefix holds, to compare before installing and after
# uninstalling: the whole of the machine's and the user's software keys, and
# every file and folder of drive C. reg export writes UTF-16. Left out: the
# keys under HKCU\Software\Wine\Temporary System Parameters, where Wine keeps
# the settings a program changes for the session only, which Windows keeps
# in no key at all.
snapshot() {
    local root
    for root in HKLM HKCU; do
        wine64 reg export "$root\\Software" "$(win_path "$work/$1-$root.reg")" /y >/dev/null 2>&1
        iconv -f UTF-16LE -t UTF-8 "$work/$1-$root.reg" | tr -d '\r' \
            | awk '/^\[/ { session = index($0, "[HKEY_CURRENT_USER\\Software\\Wine\\Temporary System Parameters") == 1 }
                   !session' >"$work/$1-$root"
    done
    (cd "$WINEPREFIX/drive_c" && find . | LC_ALL=C sort) >"$work/$1-files"
}
snapshot before

# Silent installation, as an administrator would run it.
if wine64 "$setup" /S; then pass "the installer ran with /S"; else fail "the installer ran with /S"; fi
wait_for 60 test -f "$program_files/roots.exe" && pass "roots.exe installed in Program Files" \
    || fail "roots.exe installed in Program Files"
# One shortcut, straight in the Start menu's programs, as Windows 10 and 11
# programs have it; the uninstaller is reached through Apps & features.
[ -f "$shortcut" ] && pass "Start-menu shortcut 'Roots'" || fail "Start-menu shortcut 'Roots'"
[ ! -e "${shortcut%.lnk}" ] && pass "no Start-menu folder" || fail "no Start-menu folder: $(ls "${shortcut%.lnk}")"
registered=$(wine64 reg query "$uninstall_key" 2>/dev/null | tr -d '\r' || true)
# reg_value NAME: the type and the data of a value of the registration.
reg_value() { awk -v name="$1" '$1 == name { $1 = ""; sub(/^ +/, ""); print }' <<<"$registered"; }
expect "uninstaller registered: publisher" "$(reg_value Publisher)" "REG_SZ The Roots developers"
expect "uninstaller registered: version" "$(reg_value DisplayVersion)" "REG_SZ $version"
expect "uninstaller registered: icon" "$(reg_value DisplayIcon)" 'REG_SZ C:\Program Files\Roots\roots.exe'
expect "uninstaller registered: name" "$(reg_value DisplayName)" "REG_SZ Roots"
expect "uninstaller registered: no modify, as a number" "$(reg_value NoModify)" "REG_DWORD 0x1"
expect "uninstaller registered: no repair, as a number" "$(reg_value NoRepair)" "REG_DWORD 0x1"
expect "uninstaller registered: no made-up contact" "$(reg_value Contact)" ""
# The size Apps & features shows, in KiB: the installed folder's.
read -r size_type size <<<"$(reg_value EstimatedSize)"
installed_kib=$(du -sk --apparent-size "$program_files" | cut -f1)
if [ "$size_type" = REG_DWORD ] && [ $((size)) -gt $((installed_kib * 9 / 10)) ] \
    && [ $((size)) -le $((installed_kib * 11 / 10)) ]; then
    pass "uninstaller registered: the installed size ($((size)) KiB)"
else
    fail "uninstaller registered: the installed size: got '$size_type $size', the folder holds $installed_kib KiB"
fi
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
# Made for Windows 10 and later, in its header and in its manifest.
header_version() { x86_64-w64-mingw32-objdump -p "$program_files/roots.exe" | awk -v f="$1" '$1 == f { print $2 }'; }
expect "roots.exe's header: the oldest Windows it runs on" \
    "$(header_version MajorOSystemVersion).$(header_version MinorOSystemVersion)" 10.0
expect "roots.exe's header: its subsystem's version" \
    "$(header_version MajorSubsystemVersion).$(header_version MinorSubsystemVersion)" 10.0
expect "roots.exe's manifest supports Windows 10 and 11" "$(about_value supportedOS)" \
    "{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"
# The installer and the uninstaller carry the program's icon, in its sizes.
icon_sizes() { probe about "$1" | tr -d '\r' | sed -n 's/^icon sizes: //p'; }
roots_icon=$(about_value "icon sizes")
expect "the installer carries the program's icon" "$(icon_sizes "$(win_path "$setup")")" "$roots_icon"
expect "the uninstaller carries the program's icon" \
    "$(icon_sizes 'C:\Program Files\Roots\Uninstall.exe')" "$roots_icon"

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
# The box's text as Ctrl+C copies it: a quote without right-to-left text
# comes with no marks of direction, so the message must be there as it reads.
clipboard_text() { probe text 2>/dev/null | tr -d '\r'; }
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
    # Marks of direction (U+200E, U+2066 to U+2069) cannot be seen, and
    # would go wherever the copied text is pasted.
    marks=$(clipboard_text | LC_ALL=C grep -c $'\xe2\x80\x8e\\|\xe2\x81[\xa6-\xa9]' || true)
    expect "the box's copied text holds no marks of direction" "$marks" 0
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

# uninstalled NAME: the uninstaller has taken away every file, the shortcut
# and its registration; it removes the last two after the files, in a
# process of its own, so each is waited for.
unregistered() { ! wine64 reg query "$uninstall_key" >/dev/null 2>&1; }
uninstalled() {
    if wait_for 60 test ! -e "$program_files"; then
        pass "$1 removed the program's folder"
    else
        fail "$1 removed the program's folder: left $(find "$program_files" | head -n 5)"
    fi
    wait_for 60 test ! -e "$shortcut" && pass "$1 removed the shortcut" || fail "$1 removed the shortcut"
    wait_for 60 unregistered && pass "$1 removed its registration" || fail "$1 removed its registration"
}

# The uninstaller as Apps & features starts it: its title is its name alone,
# and once done it says so in its title.
wine64 'C:\Program Files\Roots\Uninstall.exe' >"$work/uninstall.log" 2>&1
uninstaller_ready() { has_keyboard "Roots Uninstall" && controls "Roots Uninstall" | grep -qxF "Button &Uninstall"; }
if wait_for 30 uninstaller_ready; then
    pass "the uninstaller's title is 'Roots Uninstall'"
    xdotool key Return
    wait_for 60 has_caption "Roots Uninstall: Completed" && pass "the uninstaller's title once done" \
        || fail "the uninstaller's title once done: $(captions | grep Roots)"
    xdotool key Return
    uninstalled "the uninstaller"
else
    fail "the uninstaller's title is 'Roots Uninstall': $(captions | grep Roots | sed 's/$/|/')"
fi

# The installer as a user goes through it, page by page, each under the
# title "Roots Setup".
# installer_page NAME LINE: the page that shows LINE (a control: "CLASS
# TEXT") is there, under the installer's title.
installer_has() { controls "Roots Setup" | grep -qF -- "$1"; }
installer_page() {
    if wait_for 30 installer_has "$2"; then
        has_caption "Roots Setup" && pass "the installer's $1 page" \
            || fail "the installer's $1 page: its title is $(captions | grep Roots | sed 's/.*/"&"/')"
    else
        fail "the installer's $1 page: $(controls "Roots Setup" | tr '\n' '|')"
    fi
}
wine64 "$setup" >"$work/install.log" 2>&1 &
setup_pid=$!
installer_page welcome "Static Welcome to Roots Setup"
xdotool key Return
installer_page licence "Static License Agreement"
# The licence page names what is installed under which licence and where
# its text is, and the branding line is the program's own.
licence=$(controls "Roots Setup")
for words in "MIT License" "Qt 6." "GNU Lesser General Public License" 'licenses\Qt\LGPL-3.0-only.txt' \
    "GCC Runtime Library" 'licenses\GCC-runtime.txt'; do
    grep -qF -- "$words" <<<"$licence" && pass "the licence page says '$words'" \
        || fail "the licence page says '$words'"
done
grep -qxF "Static Roots $version" <<<"$licence" && pass "the installer's branding line is 'Roots $version'" \
    || fail "the installer's branding line is 'Roots $version': $(grep -i 'nullsoft\|Static Roots' <<<"$licence")"
xdotool key Return
installer_page folder "Button Destination Folder"
xdotool key Return
installer_page finish "Static Completing Roots Setup"
if installer_has "Button &Run Roots"; then
    pass "the finish page offers to start Roots"
    xdotool key Return
    if wait_for 60 has_window "$caption"; then
        pass "the finish page starts Roots"
        wait_for 30 has_keyboard "$caption" && xdotool key alt+F4
        wait_for 30 has_no_window "$caption" || fail "Roots started by the installer closes with Alt+F4"
    else
        fail "the finish page starts Roots"
    fi
else
    fail "the finish page offers to start Roots"
    xdotool key Return
fi
status=0
wait "$setup_pid" || status=$?
expect "the installer ends with status 0" "$status" 0

# The uninstaller, silent, as an administrator would run it.
wine64 'C:\Program Files\Roots\Uninstall.exe' /S
uninstalled "the silent uninstaller"

# Nothing is left: the registry and drive C are as they were before the
# first installation, after two installations, the program's runs and two
# uninstallations, and a restart: the uninstaller runs from a copy of itself
# in the Temp folder, which Windows deletes at the next restart.
wine64 wineboot -r >/dev/null 2>&1
snapshot after
for part in HKLM:"the machine's software keys" HKCU:"the user's software keys" files:"drive C's files"; do
    if diff "$work/before-${part%%:*}" "$work/after-${part%%:*}" >"$work/${part%%:*}.diff"; then
        pass "after uninstalling, ${part#*:} are as before installing"
    else
        fail "after uninstalling, ${part#*:} are as before installing:"
        head -n 20 "$work/${part%%:*}.diff"
    fi
done

finish_checks windows

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by tools/check/windows/check.sh: the uninstaller, as Apps &
# features starts it and silently, and the prefix as it was before.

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
check_uninstaller() {
    wine64 'C:\Program Files\Roots\Uninstall.exe' >"$work/uninstall.log" 2>&1
    uninstaller_ready() { has_keyboard "Roots Uninstall" && output_has -xF "Button &Uninstall" controls "Roots Uninstall"; }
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
}

# The uninstaller, silent, as an administrator would run it.
check_silent_uninstall() {
    wine64 'C:\Program Files\Roots\Uninstall.exe' /S
    uninstalled "the silent uninstaller"
}

# Nothing is left: the registry and drive C are as they were before the
# first installation, after two installations, the program's runs and two
# uninstallations, and a restart: the uninstaller runs from a copy of itself
# in the Temp folder, which Windows deletes at the next restart.
check_nothing_left() {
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
}

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by tools/check/windows/check.sh: the installer as Windows users
# meet it: refused on Windows 7, silent for an administrator, page by page
# for everybody else; what it registers and what it installs.

# Windows 7: Qt 6 cannot run there, and the installer says so at once, in
# its language, and stops; a silent installation fails with status 2.
check_refusal_on_windows7() {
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
            if output_has -xF "Static $3" controls "$2"; then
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
}

# Silent installation, as an administrator would run it.
check_silent_install() {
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
    # Its hardening: ASLR with high entropy (0x20) at any address (0x40) and
    # DEP (0x100) in its header; the stack protector linked in, as the build's
    # program, not yet stripped, shows.
    characteristics=$(header_version DllCharacteristics)
    expect "roots.exe's header: ASLR with high entropy and DEP" "$(( 0x${characteristics:-0} & 0x160 ))" $((0x160))
    if output_has ' T __stack_chk_fail$' x86_64-w64-mingw32-nm "$build/roots.exe"; then
        pass "roots.exe has the stack protector"
    else
        fail "roots.exe has the stack protector"
    fi
    # The installer and the uninstaller carry the program's icon, in its sizes.
    icon_sizes() { probe about "$1" | tr -d '\r' | sed -n 's/^icon sizes: //p'; }
    roots_icon=$(about_value "icon sizes")
    expect "the installer carries the program's icon" "$(icon_sizes "$(win_path "$setup")")" "$roots_icon"
    expect "the uninstaller carries the program's icon" \
        "$(icon_sizes 'C:\Program Files\Roots\Uninstall.exe')" "$roots_icon"
}

# The installer as a user goes through it, page by page, each under the
# title "Roots Setup".
# installer_page NAME LINE: the page that shows LINE (a control: "CLASS
# TEXT") is there, under the installer's title.
installer_has() { output_has -F "$1" controls "Roots Setup"; }
installer_page() {
    if wait_for 30 installer_has "$2"; then
        has_caption "Roots Setup" && pass "the installer's $1 page" \
            || fail "the installer's $1 page: its title is $(captions | grep Roots | sed 's/.*/"&"/')"
    else
        fail "the installer's $1 page: $(controls "Roots Setup" | tr '\n' '|')"
    fi
}
check_installer_pages() {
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
        if wait_for 60 has_window "$window_caption"; then
            pass "the finish page starts Roots"
            wait_for 30 has_keyboard "$window_caption" && xdotool key alt+F4
            wait_for 30 has_no_window "$window_caption" || fail "Roots started by the installer closes with Alt+F4"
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
}

# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by tools/check/windows/check.sh: roots.exe as a Windows user
# meets it, installed and as renamed copies of the portable folder, and the
# Qt-free tests compiled for Windows.

# The Qt-free tests, compiled for Windows, with the runtime libraries the
# portable folder ships.
check_core_tests() {
    log=$work/roots_core_tests.log
    if WINEPATH=$(win_path "$portable") wine64 "$build/roots_core_tests.exe" --gtest_brief=1 >"$log" 2>&1; then
        pass "roots_core_tests under Wine: $(grep -o '[0-9]* tests\? from [0-9]* test suites\? ran' "$log" | head -n 1)"
    else
        fail "roots_core_tests under Wine"
        grep -v '^\[ *OK *\]' "$log" | tail -n 30
    fi
}


# start_roots PROGRAM: starts PROGRAM (a Windows path) and waits for its
# window, which then has the keyboard.
start_roots() {
    wine64 "$1" >"$work/roots.log" 2>&1 &
    roots_pid=$!
    if ! wait_for 60 has_window "$window_caption"; then
        fail "$1 shows its window"
        kill "$roots_pid" 2>/dev/null
        wait "$roots_pid" 2>/dev/null || true
        return 1
    fi
    read -r _ _ _ _ client_x client_y _ _ <<<"$(window_of "$window_caption")"
    # Typing goes where the keyboard is: the new window must have it.
    if ! wait_for 30 has_keyboard "$window_caption"; then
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
    wait_for 20 has_keyboard "$window_caption" || fail "$3: the main window has the keyboard again"
}

check_installed_program() {
    if start_roots 'C:\Program Files\Roots\roots.exe'; then
        pass "the installed roots.exe shows its window with its caption"
        read -r _ outer_y _ _ client_x client_y client_w client_h <<<"$(window_of "$window_caption")"
        # On Windows 10 the side and bottom borders are invisible resize
        # handles: the corner a user sees is the title bar's, above the client
        # area's left edge. Wine draws those borders, so its outer rectangle is
        # wider than the one Windows shows.
        expect "the window's visible corner at its designed place" "$client_x,$outer_y" "$window_place"
        expect "the window's client area as designed" "${client_w}x$client_h" "$client_size"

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
            expect_two_plotted_stars "$work/image" "$chart_size"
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
}

# Renamed copies of the portable folder's program: the title follows the file.
check_renamed_copies() {
    for renamed in MyRoots.exe:Myroots roots.v2.exe:Roots; do
        file=${renamed%%:*}
        title=${renamed##*:}
        cp "$portable/roots.exe" "$portable/$file"
        if start_roots "$(win_path "$portable/$file")"; then
            click_cell 0 1; type_text "1-2"
            click_cell 1 1; type_text "1"
            click "${button_middle[@]}"
            error_box "$title" "'1-2' is not a valid floating point value." "a copy named $file"
            close_roots "a copy named $file"
        fi
    done

    # uninstalled NAME: the uninstaller has taken away every file, the shortcut
}

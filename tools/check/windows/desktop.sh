# SPDX-FileCopyrightText: 2026 The Roots developers
#
# SPDX-License-Identifier: MIT

# Sourced by tools/check/windows/check.sh: the Windows desktop as the check
# sees it through winprobe.exe, its eyes there (windows, their captions,
# controls and places, the keyboard's owner, the clipboard), and what Wine's
# own text drawing does at fractional scales.

probe() { wine64 "$build/winprobe.exe" "$@"; }
win_path() { wine64 winepath -w "$1" 2>/dev/null; }
# The captions of the visible top-level windows, each exactly as Windows
# holds it (a trailing space included).
captions() {
    probe windows | tr -d '\r' | sed 's/^window \([-0-9]* \)\{4\}client \([-0-9]* \)\{4\}pid [0-9]* //'
}
has_caption() { output_has -xF "$1" captions; }
has_keyboard() { [ "$(probe foreground | tr -d '\r')" = "$1" ]; }
# controls CAPTION: the visible controls of that window, "CLASS TEXT" a line.
controls() { probe controls "$1" 2>/dev/null | tr -d '\r' | sed 's/^control //'; }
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
clipboard_holds() { output_has -F "$1" clipboard_text; }

# Text at 125 % and 150 %: Qt 6.4 as built on Debian 12 (without Direct2D)
# draws all text with its GDI font engine, and at a fractional scale draws
# each glyph with GDI, the scale as a world transform, into an image as
# large as GetGlyphOutline says the glyph is. Wine's GDI puts some glyphs'
# ink outside that box, so under Wine the error box's and the menu's text
# lose strokes at those scales (docs/windows.md; Debian 13's Qt 6.8 has
# Direct2D and draws them with DirectWrite). Said on one line, not counted,
# while Wine does so; where its glyphs fit their boxes, that is checked.
check_wine_glyphs() {
    for scale in 1.25 1.5; do
        if glyphs=$(probe glyphs "$scale" | tr -d '\r'); then
            pass "at a scale of $scale GDI draws the box's glyphs inside their boxes"
        else
            echo "known - Wine's GDI, not Roots: $glyphs"
        fi
    done
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "DesignToQt.h"

#include "DesignFonts.h"

#include <QGuiApplication>
#include <QPalette>

// Turns design values into Qt ones: colours through the palette or their RGB channels, fonts
// through designFont's installed-family substitution, and UTF-8 views into QStrings.
QColor toQColor(TColor color)
{
    if (isSystemColor(color)) {
        const QPalette palette = QGuiApplication::palette();
        // Only clBtnFace maps to the button colour; every other system colour takes the palette's
        // window text colour.
        return color == clBtnFace ? palette.color(QPalette::Button) : palette.color(QPalette::WindowText);
    }
    return QColor(redOf(color), greenOf(color), blueOf(color));
}

QFont toQFont(const FontDesign& font)
{
    return designFont(toQString(font.family), font.pixelSize);
}

QString toQString(std::string_view utf8)
{
    return QString::fromUtf8(utf8.data(), qsizetype(utf8.size()));
}

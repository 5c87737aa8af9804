// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

/// Most characters of a quoted text (between a message's first and last
/// apostrophe, as the conversion message quotes a cell) that the error box
/// shows; a longer one is shown by its two ends joined by '…'.
inline constexpr qsizetype kShownQuoteLength = 200;
/// Most lines of a quoted text that the error box shows; a quote of more
/// lines is shown by its first and last lines joined by '…'.
inline constexpr qsizetype kShownQuoteLines = 9;
/// Longest run of shown characters with no place to break the line: a longer
/// run gets break opportunities (zero-width spaces) inserted, so a pasted
/// text without spaces wraps inside the box instead of running past its edge.
inline constexpr qsizetype kLongestUnbrokenRun = 24;

/// `message` with its quoted text, if any, shaped for the error box, so that
/// it fits any screen and reads as it is: shortened in the middle to at most
/// kShownQuoteLength characters and kShownQuoteLines lines, every line break
/// shown as one, each character that cannot be seen (a control or format
/// character, a space other than U+0020, a filler) shown as its code
/// "<U+XXXX>", long runs made breakable, and, when it holds right-to-left
/// text, each line isolated from the sentence's direction (FSI … PDI) so that
/// text cannot turn the sentence around. A quote without right-to-left text
/// gets no marks of direction, so that the box's text, copied, is the
/// message as it reads. The rest of the message stays as it is.
QString withQuoteShown(const QString& message);

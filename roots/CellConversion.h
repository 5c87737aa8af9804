// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "DecimalRounding.h"

#include <string>
#include <string_view>

/// What a cell's text says, before any rounding: the value is
/// ±digits × 10^scale. The digits are views into the text.
struct CellNumber {
    bool negative;
    DecimalDigits digits;
    long long scale;
};

/// Reads a cell's text in the form cellTextToFloat accepts; throws
/// EConvertError when it is not of that form.
CellNumber readCellNumber(std::string_view text, char decimalSeparator);

/// Converts the text of one cell to a number: spaces (only the space
/// character) around it, an optional sign, digits with at most one decimal
/// separator (the digits on either side of it may be missing, even on both:
/// a separator alone reads as 0; without a separator there must be a digit),
/// and an optional exponent 'e' or 'E' with optional sign and digits
/// (possibly none).
/// The value is rounded correctly in extended precision, then to float
/// (roundDecimalToFloat).
/// Throws EConvertError when the text is not of that form or its value does
/// not fit in a float; a value too small for a float becomes zero.
float cellTextToFloat(std::string_view text, char decimalSeparator);

/// The message of the error cellTextToFloat throws for `text`.
std::string notAFloatMessage(std::string_view text);

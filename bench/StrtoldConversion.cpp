// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "StrtoldConversion.h"

#ifdef ROOTS_HAVE_STRTOLD_CONVERSION

#include "CellConversion.h"
#include "Exception.h"

#include <cmath>
#include <cstdlib>
#include <string>

float cellTextToFloatThroughStrtold(std::string_view text, char decimalSeparator)
{
    // The text goes through the same reader as the integer conversion, so only the rounding
    // differs; its digits are rejoined into one run with a decimal exponent for strtold.
    const CellNumber number = readCellNumber(text, decimalSeparator);
    std::string normal;
    normal.reserve(number.digits.size() + 24);
    normal += number.digits.integer;
    normal += number.digits.fraction;
    // With no digits, a lone '0' still gives strtold a mantissa to read.
    if (number.digits.size() == 0)
        normal += '0';
    normal += 'e';
    normal += std::to_string(number.scale);

    char* end = nullptr;
    const long double value = std::strtold(normal.c_str(), &end);
    if (end != normal.c_str() + normal.size())
        throw EConvertError(notAFloatMessage(text));
    // This is halfway between the largest float, (2 - 2^-23)·2^127, and 2^128; at or above it, the
    // cast would round to infinity.
    static const long double kFloatOverflow = std::ldexp(2.0L - std::ldexp(1.0L, -24), 127);
    if (value >= kFloatOverflow)
        throw EConvertError(notAFloatMessage(text));
    const float result = static_cast<float>(value);
    return number.negative ? -result : result;
}

#endif

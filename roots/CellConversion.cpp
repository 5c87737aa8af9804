// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "CellConversion.h"

#include "Exception.h"

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <limits>

// A cell's value is read in x87 extended precision, a 64-bit significand,
// and only then rounded to float. For a few texts that double rounding gives
// another float than a direct reading, and the program plots the former on
// every system. Where long double is another format (the plain double of
// MSVC, the 113-bit quad of arm64 Linux) those texts would land elsewhere.
static_assert(std::numeric_limits<long double>::radix == 2
                  && std::numeric_limits<long double>::digits == 64,
              "the cell conversion needs long double to be the x87 extended format "
              "(64-bit significand), as GCC and Clang give it on x86 and x86-64, "
              "MinGW-w64 included; this compiler's long double would round some "
              "cells to another float");

namespace {

constexpr int kExponentLimit = 500;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipSpaces(std::string_view text, std::size_t i)
{
    while (i < text.size() && text[i] == ' ')
        ++i;
    return i;
}

std::size_t skipDigits(std::string_view text, std::size_t i)
{
    while (i < text.size() && isDigit(text[i]))
        ++i;
    return i;
}

// The halfway point between FLT_MAX and the next power of two: anything at or
// above it would round to infinity.
const long double kFloatOverflow = std::ldexp(2.0L - std::ldexp(1.0L, -24), 127);

} // namespace

std::string notAFloatMessage(std::string_view text)
{
    std::string message;
    message.reserve(text.size() + 40);
    message += '\'';
    message += text;
    message += "' is not a valid floating point value";
    return message;
}

float cellTextToFloat(std::string_view text, char decimalSeparator)
{
    const auto invalid = [text] { return EConvertError(notAFloatMessage(text)); };

    std::size_t i = skipSpaces(text, 0);
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';

    const std::size_t intBegin = i;
    i = skipDigits(text, i);
    const std::string_view intDigits = text.substr(intBegin, i - intBegin);

    std::string_view fracDigits;
    bool hasSeparator = false;
    if (i < text.size() && text[i] == decimalSeparator) {
        hasSeparator = true;
        const std::size_t fracBegin = ++i;
        i = skipDigits(text, i);
        fracDigits = text.substr(fracBegin, i - fracBegin);
    }
    if (intDigits.empty() && fracDigits.empty() && !hasSeparator)
        throw invalid();

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        // Reading stops once the exponent is this large; any further digit is
        // left over and makes the text invalid.
        while (i < text.size() && isDigit(text[i]) && exponent < kExponentLimit)
            exponent = exponent * 10 + (text[i++] - '0');
        if (negativeExponent)
            exponent = -exponent;
    }

    if (skipSpaces(text, i) != text.size())
        throw invalid();

    // Hand the accepted digits to the C library as "<all digits>e<exponent
    // less the fraction's length>": no decimal separator, so every locale
    // reads it alike. strtold rounds correctly to extended precision with
    // glibc and with MinGW-w64 alike, where from_chars on long double does
    // not everywhere: MinGW-w64's reads through double and loses the digits
    // past its 53 bits.
    std::string normal;
    normal.reserve(intDigits.size() + fracDigits.size() + 24);
    normal += intDigits;
    normal += fracDigits;
    if (intDigits.empty() && fracDigits.empty())
        normal += '0';
    const long long scale = exponent - static_cast<long long>(fracDigits.size());
    normal += 'e';
    normal += std::to_string(scale);

    char* end = nullptr;
    // Beyond extended precision's range it gives infinity, which the check
    // below rejects, or a value so small that it rounds to the float zero.
    const long double value = std::strtold(normal.c_str(), &end);
    if (end != normal.c_str() + normal.size())
        throw invalid();

    if (value >= kFloatOverflow)
        throw invalid();
    const float result = static_cast<float>(value);
    return negative ? -result : result;
}

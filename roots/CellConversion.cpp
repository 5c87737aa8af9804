// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "CellConversion.h"

#include "DecimalRounding.h"
#include "Exception.h"

#include <cstddef>
#include <optional>

namespace {

// Parses a cell's text into a sign, views of the integer and fraction digits, and a power-of-ten
// scale. cellTextToFloat then hands the digits and scale to roundDecimalToFloat and applies the
// sign to the rounded result. Every rejection, whether of the form or of a value too large, throws
// EConvertError carrying the message from notAFloatMessage.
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

CellNumber readCellNumber(std::string_view text, char decimalSeparator)
{
    const auto invalid = [text] { return EConvertError(notAFloatMessage(text)); };

    std::size_t i = skipSpaces(text, 0);
    bool negative = false;
    // A sign with no digits after it, such as "-", falls through to the check below and throws.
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
    // So "." and " -. " read as zero, while an empty text, "e5" or "+" throw.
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
        // An 'e' with no digits after it leaves the exponent at 0, so "1e" and "1e-" both read as
        // 1.
        if (negativeExponent)
            exponent = -exponent;
    }

    // Trailing spaces are allowed. Anything else left over throws, such as a second separator or
    // an exponent digit past the limit.
    if (skipSpaces(text, i) != text.size())
        throw invalid();

    // Each fraction digit lowers the scale by one. For "12.5e3", the digits are "12" and "5", the
    // exponent is 3 and the scale is 3 − 1 = 2, giving 125 × 10^2.
    return {negative, {intDigits, fracDigits}, exponent - static_cast<long long>(fracDigits.size())};
}

float cellTextToFloat(std::string_view text, char decimalSeparator)
{
    const CellNumber number = readCellNumber(text, decimalSeparator);
    const std::optional<float> value = roundDecimalToFloat(number.digits, number.scale);
    // No value means the text was too large for a float.
    if (!value)
        throw EConvertError(notAFloatMessage(text));
    // The sign is applied after rounding, so "-0" gives -0.0f.
    return number.negative ? -*value : *value;
}

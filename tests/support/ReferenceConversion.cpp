// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ReferenceConversion.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <sstream>

namespace {

// Reads a cell text with a state machine into sign, digit string and decimal scale, then asks each
// reference this build has for the float it must give, and compares and shows the results.
// Exponent digits stop being accepted once the value read so far reaches kExponentStop.
constexpr long kExponentStop = 500;

// Text ending in LeadingSpace or AfterSign has no digit or separator and is rejected; every other
// ending state is accepted.
enum class State {
    LeadingSpace,
    AfterSign,
    Integer,
    Fraction,
    ExponentMark,
    ExponentSign,
    ExponentDigits,
    TrailingSpace,
};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::optional<ReferenceNumber> referenceRead(std::string_view text, char separator)
{
    State state = State::LeadingSpace;
    ReferenceNumber number;
    bool negativeExponent = false;
    long fractionDigits = 0;
    long exponent = 0;

    for (const char c : text) {
        switch (state) {
        case State::LeadingSpace:
        case State::AfterSign:
            // Spaces are skipped only before a sign; after one, only a digit or the separator
            // continues.
            if (c == ' ' && state == State::LeadingSpace)
                continue;
            if ((c == '+' || c == '-') && state == State::LeadingSpace) {
                number.negative = c == '-';
                state = State::AfterSign;
            } else if (isDigit(c)) {
                number.digits += c;
                state = State::Integer;
            } else if (c == separator) {
                state = State::Fraction;
            } else {
                return std::nullopt;
            }
            break;
        case State::Integer:
        case State::Fraction:
            if (isDigit(c)) {
                number.digits += c;
                // The bool adds 0 or 1, counting just the digits after the separator; leading and
                // trailing zeros stay in digits.
                fractionDigits += state == State::Fraction;
            } else if (c == separator && state == State::Integer) {
                state = State::Fraction;
            } else if (c == 'e' || c == 'E') {
                state = State::ExponentMark;
            } else if (c == ' ') {
                state = State::TrailingSpace;
            } else {
                return std::nullopt;
            }
            break;
        case State::ExponentMark:
        case State::ExponentSign:
        case State::ExponentDigits:
            if ((c == '+' || c == '-') && state == State::ExponentMark) {
                negativeExponent = c == '-';
                state = State::ExponentSign;
            } else if (isDigit(c)) {
                // Once the exponent is this large no further digit is read,
                // so one more is text left over.
                if (exponent >= kExponentStop)
                    return std::nullopt;
                exponent = exponent * 10 + (c - '0');
                state = State::ExponentDigits;
            } else if (c == ' ') {
                state = State::TrailingSpace;
            } else {
                return std::nullopt;
            }
            break;
        case State::TrailingSpace:
            if (c != ' ')
                return std::nullopt;
            break;
        }
    }
    if (state == State::LeadingSpace || state == State::AfterSign)
        return std::nullopt;
    // "12.5e3" gives digits "125", one fraction digit and exponent 3, so scale is 3 - 1 = 2 and
    // the number is 125 × 10^2.
    number.scale = (negativeExponent ? -exponent : exponent) - fractionDigits;
    return number;
}

#ifdef ROOTS_HAVE_X87_STRTOLD
std::optional<float> strtoldValue(const ReferenceNumber& number)
{
    static_assert(std::numeric_limits<float>::is_iec559 && std::numeric_limits<long double>::is_iec559);
    // The number is rewritten as plain digits with an exponent, so strtold rounds once to the
    // extended format and the cast then rounds that to float.
    const std::string normal = (number.negative ? "-" : "") + (number.digits.empty() ? "0" : number.digits)
                               + "e" + std::to_string(number.scale);
    errno = 0;
    const long double value = std::strtold(normal.c_str(), nullptr);
    // Too large for extended precision is an error; too small is zero, which
    // strtold delivers (with ERANGE) on its own.
    if (errno == ERANGE && std::isinf(value))
        return std::nullopt;
    const float rounded = static_cast<float>(value);
    // A value within extended range but past float's is rejected too.
    if (std::isinf(rounded))
        return std::nullopt;
    return rounded;
}
#endif

std::vector<ReferenceValue> referenceValues(const ReferenceNumber& number)
{
    std::vector<ReferenceValue> values;
#ifdef ROOTS_HAVE_MPFR
    // MPFR comes first when both references are built in; with neither the vector is empty.
    values.push_back({"MPFR", mpfrValue(number)});
#endif
#ifdef ROOTS_HAVE_X87_STRTOLD
#ifdef __MINGW32__
    // MinGW-w64's strtold misreads more than 20,000 significant digits: ten
    // times too large for each one past that, then infinity. Such texts are
    // left to the other references.
    const std::size_t leadingZeros = std::min(number.digits.find_first_not_of('0'), number.digits.size());
    if (number.digits.size() - leadingZeros <= 20000)
#endif
        values.push_back({"strtold", strtoldValue(number)});
#endif
    (void)number;
    return values;
}

bool sameResult(std::optional<float> a, std::optional<float> b)
{
    // The signbit test tells -0 from +0, which == treats as equal.
    return a.has_value() == b.has_value()
           && (!a || (*a == *b && std::signbit(*a) == std::signbit(*b)));
}

std::string shownResult(std::optional<float> value)
{
    if (!value)
        return "rejected";
    std::ostringstream out;
    // Nine significant digits tell any two distinct floats apart.
    out.precision(9);
    out << *value;
    return out.str();
}

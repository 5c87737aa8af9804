// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "HardTexts.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdlib>

namespace {

// Decimal digit strings, most significant first.

void multiply(std::string& digits, std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (auto d = digits.rbegin(); d != digits.rend(); ++d) {
        const std::uint64_t v = std::uint64_t(*d - '0') * factor + carry;
        *d = char('0' + v % 10);
        carry = v / 10;
    }
    for (; carry != 0; carry /= 10)
        digits.insert(digits.begin(), char('0' + carry % 10));
}

// Adds or takes away a small amount; the result stays positive.
void add(std::string& digits, long amount)
{
    long carry = amount;
    for (auto d = digits.rbegin(); d != digits.rend() && carry != 0; ++d) {
        long v = (*d - '0') + carry;
        carry = v >= 0 ? v / 10 : -((9 - v) / 10);
        v -= carry * 10;
        *d = char('0' + v);
    }
    for (; carry > 0; carry /= 10)
        digits.insert(digits.begin(), char('0' + carry % 10));
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
}

void multiplyByPowerOfTwo(std::string& digits, long exponent)
{
    for (; exponent >= 28; exponent -= 28)
        multiply(digits, std::uint32_t(1) << 28);
    multiply(digits, std::uint32_t(1) << exponent);
}

void multiplyByPowerOfFive(std::string& digits, long exponent)
{
    constexpr std::uint32_t kFiveToThirteen = 1220703125;
    for (; exponent >= 13; exponent -= 13)
        multiply(digits, kFiveToThirteen);
    for (; exponent > 0; --exponent)
        multiply(digits, 5);
}

// (odd · 2^shift + offset) · 2^exponent written out exactly: 2^-k is 5^k · 10^-k.
std::string exactDigits(std::uint64_t odd, long shift, long offset, long exponent, long& decimalExponent)
{
    std::string digits = std::to_string(odd);
    multiplyByPowerOfTwo(digits, shift);
    add(digits, offset);
    if (exponent >= 0) {
        multiplyByPowerOfTwo(digits, exponent);
        decimalExponent = 0;
    } else {
        multiplyByPowerOfFive(digits, -exponent);
        decimalExponent = exponent;
    }
    return digits;
}

// The sum of two digit strings.
std::string sum(const std::string& a, const std::string& b)
{
    std::string digits;
    int carry = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || carry != 0; ++i) {
        const int v = (i < a.size() ? a[a.size() - 1 - i] - '0' : 0) + (i < b.size() ? b[b.size() - 1 - i] - '0' : 0)
                      + carry;
        digits.insert(digits.begin(), char('0' + v % 10));
        carry = v / 10;
    }
    return digits;
}

} // namespace

std::string textBorrowingAcrossEqualLimbs(int fractionDigits, int bit, int onesLimbs, char separator)
{
    std::string quotientTimesDivisor = "1";
    multiplyByPowerOfTwo(quotientTimesDivisor, 66 - bit);
    add(quotientTimesDivisor, 1);
    multiplyByPowerOfTwo(quotientTimesDivisor, bit);
    multiplyByPowerOfFive(quotientTimesDivisor, fractionDigits);
    std::string remainder = "1";
    multiplyByPowerOfTwo(remainder, 64L * onesLimbs);
    add(remainder, -1);
    std::string digits = sum(quotientTimesDivisor, remainder);
    if (digits.size() <= std::size_t(fractionDigits))
        digits.insert(0, std::size_t(fractionDigits) + 1 - digits.size(), '0');
    digits.insert(digits.size() - std::size_t(fractionDigits), 1, separator);
    return digits;
}

HardTexts::Decimal HardTexts::nearFloatMidpoint()
{
    // The float m · 2^q and the next one up have the midpoint
    // (2m + 1) · 2^(q - 1). Exponents and significands near the ends of the
    // range come up more often than their share; q = -149 takes in every
    // subnormal, m = 0 the midpoint under the least one, and the top float's
    // midpoint is the overflow point.
    const long q = chance(0.3) ? (chance(0.5) ? pick(-149, -146) : pick(101, 104)) : pick(-149, 104);
    const long lowest = q == -149 ? 0 : 1L << 23;
    const long m = chance(0.2) ? (chance(0.5) ? lowest + pick(0, 2) : (1L << 24) - 1 - pick(0, 2))
                               : pick(lowest, (1L << 24) - 1);
    const std::uint64_t odd = 2 * std::uint64_t(m) + 1;
    // An extended unit there is 2^(top - 63), for the leading bit's place top;
    // the offset counts eighths of it. Four eighths land on the midpoint
    // between two extended values, fewer stay nearer than half a unit.
    const long top = q - 1 + long(std::bit_width(odd)) - 1;
    long offset = 0;
    const long kind = pick(0, 9);
    if (kind < 3)
        offset = 0;
    else if (kind < 5)
        offset = chance(0.5) ? 4 : -4;
    else if (kind < 7)
        offset = pick(1, 3) * (chance(0.5) ? 1 : -1);
    else if (kind < 9)
        offset = pick(5, 12) * (chance(0.5) ? 1 : -1);
    else
        offset = pick(-(1L << 20), 1L << 20);
    Decimal value;
    value.digits = exactDigits(odd, 67 - long(std::bit_width(odd)), offset, top - 66, value.exponent);
    return value;
}

HardTexts::Decimal HardTexts::nearExtendedBorder()
{
    // Exactly written, these take a few milliseconds each: made once.
    struct Border {
        std::uint64_t odd;
        long shift;
        long offset;
        long exponent;
    };
    static constexpr std::array<Border, 6> kBorders{{
        {1, 0, 0, -16445},     // the least extended subnormal
        {1, 0, 0, -16446},     // half of it, which ties to zero
        {3, 0, 0, -16446},     // one and a half of it
        {1, 0, 0, -16382},     // the least normal extended value
        {1, 0, 0, 16384},      // extended overflow
        {1, 65, -1, 16319},    // halfway from the largest extended value to it
    }};
    static const std::array<Decimal, kBorders.size()> kWritten = [] {
        std::array<Decimal, kBorders.size()> written;
        for (std::size_t i = 0; i < kBorders.size(); ++i) {
            const Border& b = kBorders[i];
            written[i].digits = exactDigits(b.odd, b.shift, b.offset, b.exponent, written[i].exponent);
        }
        return written;
    }();
    return kWritten[std::size_t(pick(0, long(kBorders.size()) - 1))];
}

HardTexts::Decimal HardTexts::anyDecimal()
{
    // Up to 40 digits, around 19 (where the 128-bit path ends) more often,
    // anywhere from far below float's subnormals to past its overflow.
    Decimal value;
    const long count = chance(0.3) ? pick(17, 22) : pick(1, 40);
    for (long i = 0; i < count; ++i)
        value.digits += char('0' + (i == 0 ? pick(1, 9) : pick(0, 9)));
    value.exponent = pick(-60, 41) - count;
    return value;
}

void HardTexts::nudge(Decimal& value)
{
    // Somewhere from the next digit to 40,000 digits on.
    const auto distance = [this] {
        const long kind = pick(0, 99);
        return kind < 70 ? pick(0, 30) : kind < 98 ? pick(31, 300) : pick(30000, 40000);
    };
    const long kind = pick(0, 9);
    if (kind < 5)
        return;
    if (kind < 7) { // a hair above
        const long zeros = distance();
        value.digits += std::string(std::size_t(zeros), '0') + char('0' + pick(1, 9));
        value.exponent -= zeros + 1;
    } else if (kind < 9) { // a hair below
        add(value.digits, -1);
        const long nines = distance() + 1;
        value.digits += std::string(std::size_t(nines), '9');
        value.exponent -= nines;
    } else { // cut to fewer digits, maybe rounded up
        const long keep = pick(1, long(value.digits.size()));
        value.exponent += long(value.digits.size()) - keep;
        value.digits.resize(std::size_t(keep));
        if (chance(0.5))
            add(value.digits, 1);
    }
}

std::string HardTexts::written(const Decimal& value, char separator)
{
    // The exponent written: none, with one digit before the separator, with
    // the digits as an integer, or with the digits after leading zeros.
    const long length = long(value.digits.size());
    long exponent = 0;
    switch (pick(0, 3)) {
    case 0:
        exponent = std::abs(value.exponent) <= 400 || chance(0.1) ? 0 : value.exponent + length - 1;
        break;
    case 1:
        exponent = value.exponent + length - 1;
        break;
    case 2:
        exponent = value.exponent;
        break;
    default:
        exponent = value.exponent + length + pick(0, 40);
        break;
    }
    // The digits now stand for digits · 10^shift.
    const long shift = value.exponent - exponent;
    std::string integer;
    std::string fraction;
    if (shift >= 0) {
        integer = value.digits + std::string(std::size_t(shift), '0');
    } else if (-shift < length) {
        integer = value.digits.substr(0, std::size_t(length + shift));
        fraction = value.digits.substr(std::size_t(length + shift));
    } else {
        fraction = std::string(std::size_t(-shift - length), '0') + value.digits;
    }
    if (chance(0.2))
        integer.insert(0, std::size_t(pick(1, 30)), '0');
    if (integer.empty() && chance(0.5))
        integer = "0";
    const bool withSeparator = !fraction.empty() || chance(0.3);
    if (withSeparator && chance(0.2))
        fraction += std::string(std::size_t(pick(1, 30)), '0');

    std::string text(std::size_t(pick(0, 1)), ' ');
    if (chance(0.5))
        text += chance(0.7) ? '-' : '+';
    text += integer;
    if (withSeparator)
        text += separator + fraction;
    if (exponent != 0 || chance(0.1)) {
        text += chance(0.5) ? 'e' : 'E';
        if (exponent < 0)
            text += '-';
        else if (chance(0.3))
            text += '+';
        if (chance(0.1))
            text += std::string(std::size_t(pick(1, 5)), '0');
        text += std::to_string(std::abs(exponent));
    }
    text += std::string(std::size_t(pick(0, 1)), ' ');
    return text;
}

std::string HardTexts::next(char separator)
{
    const long kind = pick(0, 99);
    Decimal value = kind < 75 ? nearFloatMidpoint() : kind < 97 ? anyDecimal() : nearExtendedBorder();
    nudge(value);
    return written(value, separator);
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "DecimalRounding.h"

#include "BigQuotient.h"

#include <algorithm>
#include <bit>
#include <cstdint>

// A cell's value is rounded twice, as the program has always done: to the
// x87 extended format (a 64-bit significand), then to float. For a few texts
// that gives another float than one direct rounding would, and those texts
// must land on the same float on every system, so both roundings are done
// here with integers.
//
// Extended precision reaches from 2^-16445 to 2^16384, far past float's range
// on both sides. Float's overflow point, (2 - 2^-24) · 2^127 < 10^39, and
// 2^-151 > 10^-46, a quarter of its least subnormal, are both extended
// values, and rounding never carries a value across one: a value of at least
// 10^39 stays past the overflow point, and one below 10^-46 stays under
// 2^-151, which float rounding makes zero. So only values in between are
// worked out, and there every extended value is a normal number: its 64-bit
// significand is all that matters.

namespace {

// The value lies in [10^(magnitude - 1), 10^magnitude).
constexpr long long kLargestMagnitude = 39;
constexpr long long kSmallestMagnitude = -45;

// Significant digits the big-integer path reads; any further ones only tell
// that the value lies above the digits read (the last digit is never a zero).
// That is enough: in the binade [2^p, 2^(p+1)) every extended value and every
// midpoint between two of them is a multiple of 2^(p-64), so an integer or,
// for p < 64, a multiple of 10^(p-64) (as 2^-j = 5^j · 10^-j). Cut after d
// significant digits, a value of magnitude m is a multiple of 10^(m-d), and
// p > (m - 1) log2 10 - 1. For m from -45 to 39, d = 173 makes every one of
// those points a multiple of 10^(m-d) too, so none of them lies strictly
// between the digits read and the whole value, which therefore round alike.
// 200 is 173 with a margin of 27 against a slip in that reckoning: it costs
// only texts of more than 173 significant digits, a paste rather than
// something typed, a little more division.
constexpr std::size_t kBigIntegerDigits = 200;

// The largest numbers the big-integer path divides: up to kBigIntegerDigits
// digits, or a power of five of up to kBigIntegerDigits - kSmallestMagnitude
// shifted left by 66 bits, and one limb to spare (10^d < 2^(10d/3 + 1),
// 5^d < 2^(7d/3 + 1)).
constexpr long long kLargestDigits = static_cast<long long>(kBigIntegerDigits);
static_assert(std::max(kLargestDigits * 10 / 3, (kLargestDigits - kSmallestMagnitude) * 7 / 3 + 66) + 1 + 64
              <= BigNumber::kBits);

// 5^27 < 2^63: 10^k = 5^k · 2^k, and the power of two only moves the
// exponent.
constexpr std::uint64_t kPowersOfFive[] = {
    1ULL, 5ULL, 25ULL, 125ULL, 625ULL, 3125ULL, 15625ULL, 78125ULL, 390625ULL, 1953125ULL,
    9765625ULL, 48828125ULL, 244140625ULL, 1220703125ULL, 6103515625ULL, 30517578125ULL,
    152587890625ULL, 762939453125ULL, 3814697265625ULL, 19073486328125ULL, 95367431640625ULL,
    476837158203125ULL, 2384185791015625ULL, 11920928955078125ULL, 59604644775390625ULL,
    298023223876953125ULL, 1490116119384765625ULL, 7450580596923828125ULL};
constexpr long long kLargest128BitScale = static_cast<long long>(std::size(kPowersOfFive)) - 1;

// significand · 2^exponent with 2^63 ≤ significand < 2^64.
struct Extended {
    std::uint64_t significand;
    int exponent;
};

Extended roundToExtended(WideValue value)
{
    // Move the leading bit to the top of `high`; bits shifted in are zeros,
    // so nothing is lost.
    if (value.high == 0) {
        value.high = value.low;
        value.low = 0;
        value.exponent -= 64;
    }
    if (const int shift = std::countl_zero(value.high); shift > 0) {
        value.high = value.high << shift | value.low >> (64 - shift);
        value.low <<= shift;
        value.exponent -= shift;
    }
    // `high` is the truncated significand; `low` and `inexact` say how far
    // the value lies past it: below, at or above half of its last bit.
    Extended rounded{value.high, value.exponent + 64};
    const bool half = value.low >> 63;
    const bool pastHalf = (value.low << 1) != 0 || value.inexact;
    if (half && (pastHalf || (rounded.significand & 1))) {
        if (++rounded.significand == 0) {
            rounded.significand = std::uint64_t(1) << 63;
            ++rounded.exponent;
        }
    }
    return rounded;
}

// significand / 2^shift rounded to nearest, ties to even.
std::uint64_t roundedShift(std::uint64_t significand, int shift)
{
    if (shift >= 64) // the whole significand is below one unit
        return shift == 64 && significand > std::uint64_t(1) << 63;
    const std::uint64_t kept = significand >> shift;
    const std::uint64_t rest = significand - (kept << shift);
    const std::uint64_t half = std::uint64_t(1) << (shift - 1);
    return kept + (rest > half || (rest == half && (kept & 1)));
}

std::optional<float> roundToFloat(Extended value)
{
    // Float overflows from (2 - 2^-24) · 2^127 up: 24 ones and a half unit.
    const int top = value.exponent + 63; // the leading bit is worth 2^top
    constexpr std::uint64_t kOverflowSignificand = 0xFFFFFF8000000000;
    if (top > 127 || (top == 127 && value.significand >= kOverflowSignificand))
        return std::nullopt;
    // A float's last bit is worth 2^(top - 23), or 2^-149 among subnormals.
    const int unit = std::max(top - 23, -149);
    const auto units = std::uint32_t(roundedShift(value.significand, unit - value.exponent));
    // units · 2^unit in float's encoding: units < 2^24, and 2^24 when
    // rounding carried. Above the subnormals unit + 150 is the biased
    // exponent and the leading bit adds one to it; a subnormal's units is its
    // field, and a carry into 2^23 makes it the least normal float.
    return std::bit_cast<float>((std::uint32_t(unit + 149) << 23) + units);
}

// The 128-bit path: digits × 10^scale for up to 19 digits (under 2^64) and a
// scale of at most 27 either way, what people type, in one product or
// quotient. Without a 128-bit type the big-integer path does it all.
#ifdef __SIZEOF_INT128__
std::optional<WideValue> scaleIn128Bits(std::uint64_t digits, long long scale)
{
    using Wide = unsigned __int128;
    if (scale < -kLargest128BitScale || scale > kLargest128BitScale)
        return std::nullopt;
    const std::uint64_t power = kPowersOfFive[scale < 0 ? -scale : scale];
    if (scale >= 0) {
        // Under 2^64 · 2^63: the product is exact.
        const Wide product = Wide(digits) * power;
        return WideValue{std::uint64_t(product >> 64), std::uint64_t(product), int(scale), false};
    }
    // The digits moved to the top of 128 bits and divided by less than 2^63:
    // a quotient of at least 2^64, so 65 bits or more, and the remainder says
    // whether anything follows them.
    const int shift = 64 + std::countl_zero(digits);
    const Wide dividend = Wide(digits) << shift;
    const Wide quotient = dividend / power;
    const bool inexact = quotient * power != dividend;
    return WideValue{std::uint64_t(quotient >> 64), std::uint64_t(quotient), int(scale) - shift, inexact};
}
#endif

// The big-integer path: the `count` significant digits from `first` ×
// 10^scale, for any text; digits past the first kBigIntegerDigits only tell
// that the value lies above those (see there).
WideValue scaleInBigIntegers(const DecimalDigits& digits, std::size_t first, std::size_t count, long long scale)
{
    const std::size_t read = std::min(count, kBigIntegerDigits);
    BigNumber numerator(0);
    std::uint32_t chunk = 0;
    std::uint32_t chunkFactor = 1;
    for (std::size_t i = first; i < first + read; ++i) {
        chunk = chunk * 10 + std::uint32_t(digits[i] - '0');
        chunkFactor *= 10;
        if (chunkFactor == 1'000'000'000 || i + 1 == first + read) {
            numerator.multiplyAdd(chunkFactor, chunk);
            chunk = 0;
            chunkFactor = 1;
        }
    }
    scale += static_cast<long long>(count - read);
    BigNumber denominator(1);
    if (scale >= 0)
        numerator.multiplyByPowerOfFive(scale);
    else
        denominator.multiplyByPowerOfFive(-scale);
    WideValue value = quotient(numerator, denominator);
    value.exponent += int(scale);
    value.inexact = value.inexact || read < count;
    return value;
}

} // namespace

std::optional<float> roundDecimalToFloat(const DecimalDigits& digits, long long scale, RoundingPath path)
{
    // Leading and trailing zeros only say where the other digits sit.
    std::size_t first = 0;
    std::size_t end = digits.size();
    while (first < end && digits[first] == '0')
        ++first;
    if (first == end)
        return 0.0f;
    while (digits[end - 1] == '0')
        --end;
    const std::size_t count = end - first;
    scale += static_cast<long long>(digits.size() - end);

    const long long magnitude = static_cast<long long>(count) + scale;
    if (magnitude > kLargestMagnitude)
        return std::nullopt;
    if (magnitude < kSmallestMagnitude)
        return 0.0f;

#ifdef __SIZEOF_INT128__
    if (path == RoundingPath::In128BitsFirst && count <= 19) {
        std::uint64_t value = 0;
        for (std::size_t i = first; i < end; ++i)
            value = value * 10 + std::uint64_t(digits[i] - '0');
        if (const auto wide = scaleIn128Bits(value, scale))
            return roundToFloat(roundToExtended(*wide));
    }
#else
    (void)path;
#endif
    return roundToFloat(roundToExtended(scaleInBigIntegers(digits, first, count, scale)));
}

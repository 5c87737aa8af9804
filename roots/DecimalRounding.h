// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

/// The digits of a cell's number, the part before the decimal separator and
/// the part after it apart; read one after the other they are one run of
/// decimal digits, leading and trailing zeros included.
struct DecimalDigits {
    std::string_view integer;
    std::string_view fraction;

    std::size_t size() const { return integer.size() + fraction.size(); }
    char operator[](std::size_t i) const
    {
        return i < integer.size() ? integer[i] : fraction[i - integer.size()];
    }
};

/// The two ways to the exact value: the 128-bit path, for up to 19
/// significant digits and a power of ten up to 10^±27 (what people type),
/// with the big-integer path for every other text; or the big-integer path
/// for every text, which is all a compiler without a 128-bit integer type
/// has (the tests compare the two, the benchmarks time both).
enum class RoundingPath { In128BitsFirst, InBigIntegersOnly };

/// The value digits × 10^scale rounded to nearest, ties to even, first to the
/// x87 extended format (a 64-bit significand and that format's exponent
/// range), then to float. Integer arithmetic only, so every compiler and
/// processor gives the same float. nullopt when the extended value is at or
/// past the point where float rounding overflows.
std::optional<float> roundDecimalToFloat(const DecimalDigits& digits, long long scale,
                                         RoundingPath path = RoundingPath::In128BitsFirst);

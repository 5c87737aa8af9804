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

/// How the exact value is found: the 128-bit shortcut where it applies, or
/// big integers for everything (the tests compare the two).
enum class RoundingPath { Fastest, BigIntegersOnly };

/// The value digits × 10^scale rounded to nearest, ties to even, first to the
/// x87 extended format (a 64-bit significand and that format's exponent
/// range), then to float. Integer arithmetic only, so every compiler and
/// processor gives the same float. nullopt when the extended value is at or
/// past the point where float rounding overflows.
std::optional<float> roundDecimalToFloat(const DecimalDigits& digits, long long scale,
                                         RoundingPath path = RoundingPath::Fastest);

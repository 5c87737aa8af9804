// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <random>
#include <string>

/// Number texts where rounding a cell is easy to get wrong, drawn from a
/// seed: midpoints between neighbouring floats written out exactly, values a
/// hair above or below them (nearer than half an extended unit and farther),
/// subnormals of float and of the extended format, both overflow borders,
/// long digit strings, large exponents, leading and trailing zeros. Each is
/// written in one of the forms the cell rules accept (the exponent now and
/// then past the reading limit).
class HardTexts {
public:
    explicit HardTexts(unsigned seed) : random_(seed) {}

    std::string next(char separator);

private:
    // digits (most significant first) × 10^exponent
    struct Decimal {
        std::string digits;
        long exponent = 0;
    };

    Decimal nearFloatMidpoint();
    Decimal nearExtendedBorder();
    Decimal anyDecimal();
    void nudge(Decimal& value);
    std::string written(const Decimal& value, char separator);

    long pick(long low, long high) { return std::uniform_int_distribution<long>(low, high)(random_); }
    bool chance(double p) { return std::bernoulli_distribution(p)(random_); }

    std::mt19937_64 random_;
};

/// A text whose long division in the big-integer path borrows across a
/// 64-bit limb equal to the one it takes away, which random texts all but
/// never do: (2^66 + 2^bit) · 2^-fractionDigits written out with
/// fractionDigits decimals, and 2^(64 · onesLimbs) - 1 added into its last
/// digits. Divided by 5^fractionDigits, its digits give 2^66 + 2^bit and
/// leave 2^(64 · onesLimbs) - 1, limbs of ones, from the quotient's bit `bit`
/// on (given 2^(64 · onesLimbs) < 5^fractionDigits · 2^bit): taking the
/// divisor away at that bit, the borrow from below runs up through them.
std::string textBorrowingAcrossEqualLimbs(int fractionDigits, int bit, int onesLimbs, char separator);

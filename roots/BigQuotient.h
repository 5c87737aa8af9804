// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cstdint>

/// A positive number known to a little over 64 bits:
/// (high · 2^64 + low) · 2^exponent, plus something less than one unit of
/// `low` when `inexact`.
struct WideValue {
    std::uint64_t high;
    std::uint64_t low;
    int exponent;
    bool inexact;
};

/// An unsigned integer of up to kBits bits, with just what the conversion's
/// big-integer path needs: an exact quotient of two such numbers.
/// Little-endian 64-bit limbs, multiplied by 32-bit factors a half at a time,
/// so that no compiler needs a wider type.
class BigNumber {
public:
    static constexpr int kLimbs = 12;
    static constexpr int kBits = kLimbs * 64;

    explicit BigNumber(std::uint32_t value);

    /// this = this · factor + addend.
    void multiplyAdd(std::uint32_t factor, std::uint32_t addend);
    void multiplyByPowerOfFive(long long exponent);
    void shiftLeft(int bits);
    void shiftRightByOne();
    /// this -= other, where other ≤ this.
    void subtract(const BigNumber& other);
    bool lessThan(const BigNumber& other) const;
    int bitWidth() const;
    bool isZero() const { return size_ == 0; }

private:
    void trim();

    std::uint64_t limbs_[kLimbs];
    int size_; // limbs in use; the highest one is not zero
};

/// a / b (b not zero) to 66 or 67 significant bits, and whether more follow.
WideValue quotient(BigNumber a, const BigNumber& b);

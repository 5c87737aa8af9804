// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "BigQuotient.h"

#include <bit>
#include <cassert>

BigNumber::BigNumber(std::uint32_t value) : limbs_{value}, size_(value != 0) {}

void BigNumber::trim()
{
    while (size_ > 0 && limbs_[size_ - 1] == 0)
        --size_;
}

void BigNumber::multiplyAdd(std::uint32_t factor, std::uint32_t addend)
{
    // Each half of a limb times the factor, plus a carry below 2^32, stays
    // below 2^64.
    constexpr std::uint64_t kLowHalf = 0xFFFFFFFF;
    std::uint64_t carry = addend;
    for (int i = 0; i < size_; ++i) {
        const std::uint64_t low = (limbs_[i] & kLowHalf) * factor + carry;
        const std::uint64_t high = (limbs_[i] >> 32) * factor + (low >> 32);
        limbs_[i] = high << 32 | (low & kLowHalf);
        carry = high >> 32;
    }
    if (carry != 0) {
        assert(size_ < kLimbs);
        limbs_[size_++] = carry;
    }
}

void BigNumber::multiplyByPowerOfFive(long long exponent)
{
    constexpr std::uint32_t kFiveToThirteen = 1220703125; // the largest under 2^32
    for (; exponent >= 13; exponent -= 13)
        multiplyAdd(kFiveToThirteen, 0);
    std::uint32_t rest = 1;
    for (; exponent > 0; --exponent)
        rest *= 5;
    multiplyAdd(rest, 0);
}

void BigNumber::shiftLeft(int bits)
{
    if (size_ == 0)
        return;
    const int limbShift = bits / 64;
    const int bitShift = bits % 64;
    // One limb more takes the bits shifted out of the top limb, if any.
    const int newSize = size_ + limbShift + (bitShift != 0);
    assert(newSize <= kLimbs);
    for (int i = newSize - 1; i >= limbShift; --i) {
        const int from = i - limbShift;
        const std::uint64_t current = from < size_ ? limbs_[from] : 0;
        const std::uint64_t below = from > 0 ? limbs_[from - 1] : 0;
        limbs_[i] = bitShift == 0 ? current : current << bitShift | below >> (64 - bitShift);
    }
    for (int i = 0; i < limbShift; ++i)
        limbs_[i] = 0;
    size_ = newSize;
    trim();
}

void BigNumber::shiftRightByOne()
{
    if (size_ == 0)
        return;
    for (int i = 0; i + 1 < size_; ++i)
        limbs_[i] = limbs_[i] >> 1 | limbs_[i + 1] << 63;
    limbs_[size_ - 1] >>= 1;
    size_ -= limbs_[size_ - 1] == 0;
}

void BigNumber::subtract(const BigNumber& other)
{
    bool borrow = false;
    for (int i = 0; i < size_; ++i) {
        const std::uint64_t take = i < other.size_ ? other.limbs_[i] : 0;
        const std::uint64_t difference = limbs_[i] - take - borrow;
        borrow = limbs_[i] < take || (limbs_[i] == take && borrow);
        limbs_[i] = difference;
    }
    assert(!borrow);
    trim();
}

bool BigNumber::lessThan(const BigNumber& other) const
{
    if (size_ != other.size_)
        return size_ < other.size_;
    for (int i = size_ - 1; i >= 0; --i)
        if (limbs_[i] != other.limbs_[i])
            return limbs_[i] < other.limbs_[i];
    return false;
}

int BigNumber::bitWidth() const
{
    return size_ == 0 ? 0 : (size_ - 1) * 64 + std::bit_width(limbs_[size_ - 1]);
}

WideValue quotient(BigNumber a, const BigNumber& b)
{
    // a / b lies in (2^(wa - wb - 1), 2^(wa - wb + 1)) for bit widths wa and
    // wb. Scaled by 2^shift it lies in (2^65, 2^67): its integer part has 66
    // or 67 bits, and the remainder tells whether it is exact.
    const int shift = 66 - (a.bitWidth() - b.bitWidth());
    BigNumber divisor = b;
    if (shift > 0)
        a.shiftLeft(shift);
    else
        divisor.shiftLeft(-shift);

    // Long division one bit at a time, from the bit worth 2^66 down: each
    // step keeps a below divisor · 2^(bit + 1), so the bit is 0 or 1.
    divisor.shiftLeft(66);
    std::uint64_t high = 0;
    std::uint64_t low = 0;
    for (int bit = 66; bit >= 0; --bit) {
        if (!a.lessThan(divisor)) {
            a.subtract(divisor);
            if (bit >= 64)
                high |= std::uint64_t(1) << (bit - 64);
            else
                low |= std::uint64_t(1) << bit;
        }
        divisor.shiftRightByOne();
    }
    return {high, low, -shift, !a.isZero()};
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

// The exact reference: GNU MPFR rounds the decimal text correctly to any
// precision and exponent range, with no use of the processor's own formats.

#include "ReferenceConversion.h"

#include <mpfr.h>

#include <algorithm>
#include <limits>

namespace {

// MPFR writes a number as m · 2^e with 1/2 ≤ m < 1, so a format whose least
// subnormal is 2^-k has emin = 1 - k, and one that overflows at 2^n has
// emax = n.
constexpr mpfr_exp_t kExtendedEmin = 1 - 16445;
constexpr mpfr_exp_t kExtendedEmax = 16384;
constexpr int kFloatLeastExponent = -149;

// Sets the exponent range for one reading and restores MPFR's after.
class ExponentRange {
public:
    ExponentRange(mpfr_exp_t emin, mpfr_exp_t emax) : emin_(mpfr_get_emin()), emax_(mpfr_get_emax())
    {
        mpfr_set_emin(emin);
        mpfr_set_emax(emax);
    }
    ~ExponentRange()
    {
        mpfr_set_emin(emin_);
        mpfr_set_emax(emax_);
    }
    ExponentRange(const ExponentRange&) = delete;
    ExponentRange& operator=(const ExponentRange&) = delete;

private:
    mpfr_exp_t emin_;
    mpfr_exp_t emax_;
};

class Number {
public:
    explicit Number(mpfr_prec_t precision) { mpfr_init2(value, precision); }
    ~Number() { mpfr_clear(value); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;

    mpfr_t value;
};

// The magnitude rounded to float, nearest and ties to even, subnormals
// included; nullopt when it reaches 2^128.
std::optional<float> roundToFloat(const mpfr_t x)
{
    if (mpfr_zero_p(x))
        return 0.0f;
    // 2^(e-1) ≤ x < 2^e. A float keeps 24 significant bits down to 2^-126;
    // below, its last bit stays worth 2^-149 and fewer bits are left.
    const mpfr_exp_t e = mpfr_get_exp(x);
    const long bits = std::min<long>(24, long(e) - kFloatLeastExponent);
    if (bits < 0) // x < 2^-150, under half the least subnormal
        return 0.0f;
    if (bits == 0) // 2^-150 ≤ x < 2^-149: exactly half ties to the even zero
        return mpfr_cmp_ui_2exp(x, 1, kFloatLeastExponent - 1) > 0
                   ? std::numeric_limits<float>::denorm_min()
                   : 0.0f;
    Number rounded(bits);
    mpfr_set(rounded.value, x, MPFR_RNDN);
    if (mpfr_cmp_ui_2exp(rounded.value, 1, 128) >= 0)
        return std::nullopt;
    // At most 24 bits and within float's range: exact.
    return mpfr_get_flt(rounded.value, MPFR_RNDN);
}

} // namespace

std::optional<float> mpfrValue(const ReferenceNumber& number)
{
    const std::string text = (number.digits.empty() ? "0" : number.digits) + "e" + std::to_string(number.scale);
    // The extended format: a 64-bit significand, subnormals from 2^-16382
    // down to 2^-16445, overflow at 2^16384. mpfr_subnormalize rounds again
    // where the first rounding kept more bits than a subnormal has, taking
    // the direction of the first rounding into account.
    const ExponentRange extended(kExtendedEmin, kExtendedEmax);
    Number x(64);
    const int direction = mpfr_strtofr(x.value, text.c_str(), nullptr, 10, MPFR_RNDN);
    mpfr_subnormalize(x.value, direction, MPFR_RNDN);
    if (mpfr_inf_p(x.value))
        return std::nullopt;
    const std::optional<float> magnitude = roundToFloat(x.value);
    if (!magnitude)
        return std::nullopt;
    return number.negative ? -*magnitude : *magnitude;
}

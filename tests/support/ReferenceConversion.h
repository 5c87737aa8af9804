// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

// A second, deliberately naive reading of the cell rules, and the values the
// conversion is compared with: an exact one from GNU MPFR where it was found
// (ROOTS_HAVE_MPFR), and the C library's strtold where long double is the x87
// extended format (ROOTS_HAVE_X87_STRTOLD), which the conversion once used.

#include <cfloat>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define ROOTS_HAVE_X87_STRTOLD 1
#endif

/// ±digits × 10^scale; digits may be empty (zero) and keep their zeros.
struct ReferenceNumber {
    bool negative = false;
    std::string digits;
    long scale = 0;
};

/// A character-by-character state machine for the cell rules; nullopt when
/// the text is rejected.
std::optional<ReferenceNumber> referenceRead(std::string_view text, char separator);

/// The float a number must give, rounded first to extended precision, then
/// to float; nullopt past float's overflow point.
#ifdef ROOTS_HAVE_MPFR
std::optional<float> mpfrValue(const ReferenceNumber& number);
#endif
#ifdef ROOTS_HAVE_X87_STRTOLD
std::optional<float> strtoldValue(const ReferenceNumber& number);
#endif

/// One value reference: its name and what it gives.
struct ReferenceValue {
    const char* name;
    std::optional<float> value;
};

/// The value references this build has (MPFR, strtold), none where it has
/// neither.
std::vector<ReferenceValue> referenceValues(const ReferenceNumber& number);

/// The same float, or both rejected.
bool sameResult(std::optional<float> a, std::optional<float> b);

/// A value as messages show it: nine significant digits, or "rejected".
std::string shownResult(std::optional<float> value);

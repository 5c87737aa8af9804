// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <cfloat>
#include <string_view>

// The cell conversion as it was before it rounded with integers: the digits
// it reads handed to the C library's strtold, which rounds to extended
// precision only where long double is the x87 format. Kept to compare speed.
#if (defined(__x86_64__) || defined(__i386__)) && LDBL_MANT_DIG == 64
#define ROOTS_HAVE_STRTOLD_CONVERSION 1
float cellTextToFloatThroughStrtold(std::string_view text, char decimalSeparator);
#endif

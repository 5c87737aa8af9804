// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "Colors.h"

#include <string_view>

/// A font as a design gives it: family, pixel height and colour.
struct FontDesign {
    std::string_view family = "Arial";
    int pixelSize = 13;
    TColor color = 0x000000u;
};

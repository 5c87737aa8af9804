// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "RootPoint.h"

#include <cstddef>
#include <vector>

/// A point that stays when a series' points change: its place before and
/// after.
struct KeptPoint {
    std::size_t before = 0;
    std::size_t after = 0;

    friend bool operator==(const KeptPoint&, const KeptPoint&) = default;
};

/// The most points of `before` that stay, in their order, when the points
/// become `after` (a longest common subsequence), ascending. Whoever shows
/// one item per point removes the others and adds the rest of `after`, and
/// so touches no more items than changed.
std::vector<KeptPoint> keptPoints(const std::vector<RootPoint>& before, const std::vector<RootPoint>& after);

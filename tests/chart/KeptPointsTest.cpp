// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "KeptPoints.h"

#include <gtest/gtest.h>

namespace {

// Four roots with distinct labels and coordinates, so any mix-up in the expected pairs shows up as
// a wrong index.
const RootPoint a{"p1", -1, 1};
const RootPoint b{"p2", -0.5, 0};
const RootPoint c{"p3", 0, 2};
const RootPoint d{"p4", 0.5, -1};

// One case of the table. Each kept entry pairs an index in before with an index in after. In
// OneRemoved, c sits at 2 before and at 1 after, which gives {2, 1}.
struct Change {
    const char* name;
    std::vector<RootPoint> before;
    std::vector<RootPoint> after;
    std::vector<KeptPoint> kept;
};

class KeptPoints : public testing::TestWithParam<Change> {};

TEST_P(KeptPoints, KeepAsManyAsStayInTheirOrder)
{
    // OneMovedToTheEnd shows that keeping b, c and d beats keeping a alone. EqualRootsKeptOnce
    // shows that one root before matches at most one equal root after.
    EXPECT_EQ(keptPoints(GetParam().before, GetParam().after), GetParam().kept);
}

INSTANTIATE_TEST_SUITE_P(
    Changes, KeptPoints,
    testing::Values(Change{"NothingBefore", {}, {a, b}, {}},
                    Change{"NothingAfter", {a, b}, {}, {}},
                    Change{"TheSame", {a, b, c}, {a, b, c}, {{0, 0}, {1, 1}, {2, 2}}},
                    Change{"OneInsertedBetween", {a, c}, {a, b, c}, {{0, 0}, {1, 2}}},
                    Change{"OneRemoved", {a, b, c}, {a, c}, {{0, 0}, {2, 1}}},
                    Change{"OneMovedToTheEnd", {a, b, c, d}, {b, c, d, a}, {{1, 0}, {2, 1}, {3, 2}}},
                    // The label, the coordinates and the colour all count.
                    Change{"SameLabelElsewhere", {a, b}, {a, {"p2", -0.5, 0.5}}, {{0, 0}}},
                    Change{"SameRootOtherColour", {a}, {{"p1", -1, 1, clRed}}, {}},
                    Change{"EqualRootsKeptOnce", {a}, {a, a}, {{0, 0}}}),
    [](const testing::TestParamInfo<Change>& info) { return info.param.name; });

} // namespace

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "KeptPoints.h"

#include <algorithm>

std::vector<KeptPoint> keptPoints(const std::vector<RootPoint>& before, const std::vector<RootPoint>& after)
{
    // kept[i][j]: how many points stay from before[i..] to after[j..].
    const std::size_t n = before.size();
    const std::size_t m = after.size();
    // One extra row and column of zeros end the recurrence at kept[n][j] and kept[i][m]; the table
    // takes (n+1)(m+1) counts, and empty input leaves the walk below with nothing to do.
    std::vector<std::vector<std::size_t>> kept(n + 1, std::vector<std::size_t>(m + 1, 0));
    for (std::size_t i = n; i-- > 0;) {
        for (std::size_t j = m; j-- > 0;) {
            // Equal points extend the match from the next pair; otherwise the better of dropping
            // before[i] or skipping after[j] is kept.
            kept[i][j] = before[i] == after[j] ? kept[i + 1][j + 1] + 1
                                               : std::max(kept[i + 1][j], kept[i][j + 1]);
        }
    }
    std::vector<KeptPoint> result;
    for (std::size_t i = 0, j = 0; i < n && j < m;) {
        if (before[i] == after[j]) {
            result.push_back({i++, j++});
        } else if (kept[i + 1][j] >= kept[i][j + 1]) {
            ++i;
        } else {
            ++j;
        }
    }
    return result;
}

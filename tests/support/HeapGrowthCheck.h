// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

/// How much the program holds on the heap at one moment.
struct HeapLevel {
    long long blocks = 0; ///< live blocks from operator new
    long long bytes = 0; ///< their usable bytes
    long long sanitizerBytes = -1; ///< everything, malloc included; -1 without AddressSanitizer
};

/// Tells a leak from a cache over a long run of the same work.
///
/// A leak adds to the heap on every run, for as long as the program runs. A
/// cache fills and then stops: Qt 6.8's pixmap cache takes a new entry for
/// every error box's icon until its size limit, some two thousand runs in,
/// and may afterwards drop what it holds and take it again on a timer, so
/// when depends on the machine's speed. The check therefore asks that the
/// growth has ended: the lowest level seen over the last runs may not exceed
/// the highest seen over the runs that end halfway through, where every
/// cache has long been full.
class HeapGrowthCheck {
public:
    /// Room for the few one-off allocations a long run may still make after
    /// halfway and never repeat (a container's next capacity step, a slot in
    /// the event dispatcher's timer table, a cache key one digit longer). It
    /// does not grow with the runs; a leak of one block in a hundred runs
    /// goes beyond it over a second half of 4,500 runs.
    static constexpr HeapLevel kAllowance{32, 16 * 1024, 16 * 1024};

    /// Runs are numbered 1 to `runs`; the first `warmUpRuns` fill the caches
    /// that fill at once, and every `warmUpRuns / 2` runs make a stretch.
    HeapGrowthCheck(int runs, int warmUpRuns);

    /// Records the heap after run `run`; call it after every run, with the
    /// program at rest.
    void afterRun(int run);

    /// Success when the growth ended by halfway within the allowance, the
    /// runs of the second half are enough for a leak of one small block per
    /// run to exceed it, and the runs really went through operator new.
    testing::AssertionResult heapDidNotGrow() const;

    /// The figures compared, and the lowest level of every stretch, for the
    /// test's log.
    std::string summary() const;

private:
    int runs_;
    int warmUpRuns_;
    int stretch_;
    int halfway_;
    HeapLevel halfwayHighest_;
    HeapLevel endLowest_;
    std::vector<long long> stretchLowestBlocks_;
    long long allocationsAfterWarmUp_ = 0;
    long long allocationsAtEnd_ = 0;
};

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "HeapGrowthCheck.h"

#include "HeapCounter.h"

#include <algorithm>
#include <limits>
#include <sstream>

namespace {

// Records the heap after each numbered run and judges whether it kept growing: afterRun takes the
// per-figure highest over the stretch that ends at halfway, the per-figure lowest over the last
// stretch, the lowest block count of every stretch and the operator new count after warm-up and at
// the end; heapDidNotGrow compares these and summary prints them. afterRun must be called once per
// run, in order from run 1, because each stretch's entry is opened by its first run.
// kLeakedBlockBytes is the size taken for one leaked small block.
constexpr long long kLeakedBlockBytes = 16;

HeapLevel currentLevel()
{
    const HeapSnapshot heap = heapSnapshot();
    return {heap.liveBlocks, heap.liveBytes, sanitizerAllocatedBytes()};
}

// Each figure of `a` and `b` combined on its own, as the highest or lowest.
template <class Pick>
HeapLevel combined(const HeapLevel& a, const HeapLevel& b, Pick pick)
{
    return {pick(a.blocks, b.blocks), pick(a.bytes, b.bytes), pick(a.sanitizerBytes, b.sanitizerBytes)};
}

long long higher(long long a, long long b) { return std::max(a, b); }
long long lower(long long a, long long b) { return std::min(a, b); }

} // namespace

// With runs 9000 and warmUpRuns 200: stretch_ 100 and halfway_ 4500, so the halfway window is runs
// 4401-4500, the end window is runs 8901-9000, and 91 stretch entries are reserved. The highest
// starts at the least long long and the lowest at the greatest, so the first recorded level
// replaces each.
HeapGrowthCheck::HeapGrowthCheck(int runs, int warmUpRuns)
    : runs_(runs),
      warmUpRuns_(warmUpRuns),
      stretch_(warmUpRuns / 2),
      halfway_(runs / 2),
      halfwayHighest_{std::numeric_limits<long long>::min(), std::numeric_limits<long long>::min(),
                     std::numeric_limits<long long>::min()},
      endLowest_{std::numeric_limits<long long>::max(), std::numeric_limits<long long>::max(),
                 std::numeric_limits<long long>::max()}
{
    // Made whole now, so that recording takes nothing from the heap it watches.
    stretchLowestBlocks_.reserve(std::size_t(runs / stretch_ + 1));
}

void HeapGrowthCheck::afterRun(int run)
{
    const HeapLevel level = currentLevel();
    // The two windows only widen or narrow each figure independently, so the blocks, bytes and
    // sanitizer bytes compared may come from different runs.
    if (run > halfway_ - stretch_ && run <= halfway_)
        halfwayHighest_ = combined(halfwayHighest_, level, higher);
    if (run > runs_ - stretch_)
        endLowest_ = combined(endLowest_, level, lower);
    // With stretch 100, runs 1, 101, 201 open a new entry and every other run lowers the last one;
    // a first call with any run other than 1 would reach back() on an empty vector.
    if ((run - 1) % stretch_ == 0)
        stretchLowestBlocks_.push_back(level.blocks);
    else
        stretchLowestBlocks_.back() = std::min(stretchLowestBlocks_.back(), level.blocks);
    // The allocation count is cumulative, so only the difference between these two readings is
    // used.
    if (run == warmUpRuns_)
        allocationsAfterWarmUp_ = heapSnapshot().allocations;
    if (run == runs_)
        allocationsAtEnd_ = heapSnapshot().allocations;
}

testing::AssertionResult HeapGrowthCheck::heapDidNotGrow() const
{
    // The runs between the two windows: 9000 - 100 - 4500 = 4400, and 4400 blocks of 16 bytes are
    // 70,400 bytes, both beyond the allowance of 32 blocks and 16 KiB.
    const long long runsBetween = runs_ - stretch_ - halfway_;
    if (runsBetween <= kAllowance.blocks || runsBetween * kLeakedBlockBytes <= kAllowance.bytes ||
        runsBetween * kLeakedBlockBytes <= kAllowance.sanitizerBytes)
        return testing::AssertionFailure() << "too few runs in the second half: a leak of one small block per "
                                              "run would stay within the allowance; "
                                           << summary();
    // Without calls to operator new between the two stretches the counts
    // would prove nothing.
    if (allocationsAtEnd_ - allocationsAfterWarmUp_ <= runs_ - warmUpRuns_)
        return testing::AssertionFailure() << "the runs hardly used the heap; " << summary();
    // The sanitizer figure stays -1 without AddressSanitizer, and the >= 0 test leaves it out of
    // the comparison.
    const bool grew = endLowest_.blocks - halfwayHighest_.blocks > kAllowance.blocks ||
                      endLowest_.bytes - halfwayHighest_.bytes > kAllowance.bytes ||
                      (endLowest_.sanitizerBytes >= 0 &&
                       endLowest_.sanitizerBytes - halfwayHighest_.sanitizerBytes > kAllowance.sanitizerBytes);
    if (grew)
        return testing::AssertionFailure() << "the live heap still grew in the second half; " << summary();
    return testing::AssertionSuccess();
}

std::string HeapGrowthCheck::summary() const
{
    std::ostringstream out;
    out << "runs " << runs_ << ", operator new calls from run " << warmUpRuns_ << " to " << runs_ << ": "
        << allocationsAtEnd_ - allocationsAfterWarmUp_ << "; highest over runs " << halfway_ - stretch_ + 1 << "-"
        << halfway_ << " -> lowest over runs " << runs_ - stretch_ + 1 << "-" << runs_ << ": live blocks "
        << halfwayHighest_.blocks << " -> " << endLowest_.blocks << ", live bytes " << halfwayHighest_.bytes
        << " -> " << endLowest_.bytes << ", sanitizer bytes " << halfwayHighest_.sanitizerBytes << " -> "
        << endLowest_.sanitizerBytes << " (allowance " << kAllowance.blocks << " blocks, " << kAllowance.bytes
        << " bytes); lowest live blocks of each " << stretch_ << " runs:";
    for (long long blocks : stretchLowestBlocks_)
        out << ' ' << blocks;
    return out.str();
}

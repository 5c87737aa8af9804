// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "CellConversion.h"
#include "FakeRootSeries.h"
#include "ShowRoots.h"
#include "SixRoots.h"
#include "StrtoldConversion.h"

#include <benchmark/benchmark.h>

#include <iterator>
#include <string>
#include <string_view>

namespace {

// The texts a user is likely to type: an integer, a short decimal and the
// longest form the conversion accepts, with spaces and an exponent; then
// what the 128-bit path leaves to the big-integer path: 25 digits, a value
// far below one, and a 40,000-digit paste whose digits past the 200th are
// read only for whether one of them is not zero.
const std::string kCellTexts[] = {"-1", "-0.5", "  -12.375e-2  ", "105645060.000000000000001", "1.5e-40",
                                  "3." + std::string(39998, '1')};

template <float (*convert)(std::string_view, char)>
void convertCell(benchmark::State& state)
{
    const std::string& text = kCellTexts[state.range(0)];
    state.SetLabel(text.size() > 30 ? std::to_string(text.size()) + " characters" : "\"" + text + "\"");
    for (auto _ : state) {
        std::string_view t = text;
        benchmark::DoNotOptimize(t);
        benchmark::DoNotOptimize(convert(t, '.'));
    }
}

void BM_CellTextToFloat(benchmark::State& state) { convertCell<cellTextToFloat>(state); }
BENCHMARK(BM_CellTextToFloat)->DenseRange(0, std::size(kCellTexts) - 1);

// What a compiler without a 128-bit integer type (MSVC, 32-bit ARM) gives:
// the big-integer path for every text.
float cellTextToFloatThroughBigIntegers(std::string_view text, char separator)
{
    const CellNumber number = readCellNumber(text, separator);
    const float value = *roundDecimalToFloat(number.digits, number.scale, RoundingPath::InBigIntegersOnly);
    return number.negative ? -value : value;
}

void BM_CellTextToFloatThroughBigIntegers(benchmark::State& state)
{
    convertCell<cellTextToFloatThroughBigIntegers>(state);
}
BENCHMARK(BM_CellTextToFloatThroughBigIntegers)->DenseRange(0, std::size(kCellTexts) - 1);

#ifdef ROOTS_HAVE_STRTOLD_CONVERSION
// The same texts the way the conversion read them before: through strtold.
void BM_CellTextToFloatThroughStrtold(benchmark::State& state)
{
    convertCell<cellTextToFloatThroughStrtold>(state);
}
BENCHMARK(BM_CellTextToFloatThroughStrtold)->DenseRange(0, std::size(kCellTexts) - 1);
#endif

void BM_ShowRootsSixRowsPlainSeries(benchmark::State& state)
{
    const FakeRootTable table = sixRoots();
    // The least series: it keeps the points in a vector, so the figure is
    // the command's own cost (reading cells, converting, building labels).
    FakeRootSeries series;
    for (auto _ : state) {
        showRoots(table, series, kSixRootsSeparator);
        benchmark::DoNotOptimize(series.points.data());
    }
}
BENCHMARK(BM_ShowRootsSixRowsPlainSeries);

} // namespace

BENCHMARK_MAIN();

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ChartDescription.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

// Axes shared by the tests below, each a name and its two ends: real from -4 to 1, imaginary from
// -2 to 2.
const DescribedAxis kReal{"действительная ось", -4, 1};
const DescribedAxis kImaginary{"мнимая ось", -2, 2};

// name labels the instance; separator is the decimal sign written; digits is 0 for the cases that
// read as typed and 7 for the rounded range ends.
struct NumberCase {
    const char* name;
    double value;
    char separator;
    int digits;
    const char* expected;
};

class SpokenNumber : public testing::TestWithParam<NumberCase> {};

TEST_P(SpokenNumber, WritesTheDigitsTheTableHeld)
{
    const NumberCase& c = GetParam();
    // Expected strings write a minus as U+2212, not as the hyphen that number formatting gives.
    EXPECT_EQ(spokenNumber(c.value, c.separator, c.digits), c.expected);
}

// The lambda at the end names each instance after its case, so a failure reports
// "Cases/SpokenNumber.FloatReadsAsTyped" rather than an index.
INSTANTIATE_TEST_SUITE_P(
    Cases, SpokenNumber,
    testing::Values(
        NumberCase{"Whole", 2, ',', 0, "2"},
        NumberCase{"NegativeTakesTheMinusSign", -1, ',', 0, "\u22121"},
        NumberCase{"CommaSeparator", -0.5, ',', 0, "\u22120,5"},
        NumberCase{"PointSeparator", -0.5, '.', 0, "\u22120.5"},
        // 0.1 typed into the table is kept as a float: its double is
        // 0.10000000149..., which must still read as 0,1.
        NumberCase{"FloatReadsAsTyped", static_cast<double>(0.1f), ',', 0, "0,1"},
        NumberCase{"FloatWithManyDigits", static_cast<double>(1.2345678f), '.', 0, "1.2345678"},
        NumberCase{"TinyFloatInExponentForm", static_cast<double>(-2.5e-7f), ',', 0, "\u22122,5e\u221207"},
        NumberCase{"LargestFloat", static_cast<double>(std::numeric_limits<float>::max()), '.', 0,
                   "3.4028235e+38"},
        NumberCase{"DoubleThatIsNoFloat", 1.0 / 3, ',', 0, "0,3333333333333333"},
        NumberCase{"RangeEndRoundedToSevenDigits", -2.00312345678, ',', 7, "\u22122,003123"},
        NumberCase{"RoundedWholeKeepsNoZeros", -4, ',', 7, "\u22124"}),
    [](const testing::TestParamInfo<NumberCase>& info) { return info.param.name; });

TEST(ChartDescription, PointsOnTheEndsOfTheRangesAreWithinThem)
{
    // Both ends of each range count as inside, and a ten-thousandth past either end does not.
    EXPECT_TRUE(withinAxes(1, 2, kReal, kImaginary));
    EXPECT_TRUE(withinAxes(-4, -2, kReal, kImaginary));
    EXPECT_FALSE(withinAxes(1.0001, 0, kReal, kImaginary));
    EXPECT_FALSE(withinAxes(0, -2.0001, kReal, kImaginary));
}

TEST(ChartDescription, NamesARootWithItsLabelAndBothCoordinates)
{
    // A root is written as label, real part, imaginary part, each with the given separator; p3
    // lies at real 3, past the real axis's end at 1, so it gets the out-of-view suffix.
    EXPECT_EQ(describeRoot({"p1", -1, 1}, kReal, kImaginary, ','), "p1: \u22121; 1");
    EXPECT_EQ(describeRoot({"p2", -0.5, 0.25}, kReal, kImaginary, ','), "p2: \u22120,5; 0,25");
    EXPECT_EQ(describeRoot({"p3", 3, 0}, kReal, kImaginary, '.'), "p3: 3; 0 (вне видимой области)");
}

TEST(ChartDescription, NamesAnAxisWithItsRange)
{
    EXPECT_EQ(describeAxis(kReal, ','), "действительная ось от \u22124 до 1");
    EXPECT_EQ(describeAxis({"мнимая ось", {-1.25, 0.5}}, '.'), "мнимая ось от \u22121.25 до 0.5");
}

TEST(ChartDescription, TellsWhatIsPlottedOrThatNothingIs)
{
    // With no roots, only the no-roots sentence; otherwise the count, then each root in the order
    // given, not sorted by label.
    EXPECT_EQ(describePlot(kReal, kImaginary, {}, ','), "Корней на графике нет.");
    EXPECT_EQ(describePlot(kReal, kImaginary, {{"p2", -3.5, -1}, {"p1", 0.5, 3}}, ','),
              "Корней на графике: 2. p2: \u22123,5; \u22121. p1: 0,5; 3 (вне видимой области).");
}

TEST(ChartDescription, TellsTheAxesAndThatNoRootIsPlotted)
{
    // The chart's description is the axes sentence, horizontal first, followed by the same text
    // describePlot gives.
    EXPECT_EQ(describeChart(kReal, kImaginary, {}, ','),
              "По горизонтали действительная ось от \u22124 до 1; "
              "по вертикали мнимая ось от \u22122 до 2. Корней на графике нет.");
}

TEST(ChartDescription, ListsEveryRootInTheSeriesOrderOutsideOnesToo)
{
    // p1 lies above the imaginary end 2 and is still listed; p3 on the real axis is inside.
    const std::vector<RootPoint> points{{"p2", -3.5, -1}, {"p1", 0.5, 3}, {"p3", 0.5, 0}};
    EXPECT_EQ(describeChart(kReal, kImaginary, points, ','),
              "По горизонтали действительная ось от \u22124 до 1; "
              "по вертикали мнимая ось от \u22122 до 2. Корней на графике: 3. "
              "p2: \u22123,5; \u22121. p1: 0,5; 3 (вне видимой области). p3: 0,5; 0.");
}

} // namespace

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ChartGeometry.h"
#include "RootChartDesign.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Fixed text sizes, so the geometry is checked apart from any installed font.
double sevenPerCharacter(const QString& text)
{
    // Seven pixels per character, so a two-character label comes to 14 px wide, the width the
    // label tests below pass as {14, 15}.
    return 7.0 * text.size();
}

// Each entry pairs a text height with the width function above.
const ChartTextMetrics kMetrics{
    .title = {20, sevenPerCharacter},
    .labels = {15, sevenPerCharacter},
    .axisTitles = {15, sevenPerCharacter},
};

// A copy of the root chart's design in which only the two axes' positions, as percents of the
// plotting area, differ.
ChartDesign designWithPercents(int bottomPercent, int leftPercent)
{
    ChartDesign design = kRootChartDesign;
    design.bottomAxis.positionPercent = bottomPercent;
    design.leftAxis.positionPercent = leftPercent;
    return design;
}

ChartGeometry rootGeometry(const ChartDesign& design, QSize size)
{
    // The design's own ranges and '.' as decimal sign; zoom tests build ChartGeometry directly to
    // pass other ranges.
    return ChartGeometry(design, size, design.bottomAxis.range, design.leftAxis.range, kMetrics, '.');
}

struct SizeCase {
    const char* name;
    QSize size;
};

class RootChartGeometry : public testing::TestWithParam<SizeCase> {};

TEST_P(RootChartGeometry, AxesCrossAtTheOriginAndTheRangeEndsOnTheCorners)
{
    const ChartGeometry g = rootGeometry(kRootChartDesign, GetParam().size);
    const QRectF plot = g.plotArea();
    // The plotting area must lie wholly inside the widget at every size, down to 320 by 240.
    ASSERT_TRUE(QRectF(QPointF(0, 0), QSizeF(GetParam().size)).contains(plot));

    // Axis positions are whole pixels, so the origin's mapped point is rounded before it is
    // compared with them.
    const QPoint origin = g.mapToWidget(0, 0).toPoint();
    EXPECT_EQ(g.axisPosition(AxisId::Left), origin.x());
    EXPECT_EQ(g.axisPosition(AxisId::Bottom), origin.y());

    // The range corners map exactly onto the plotting area's corners, and a point mapped out and
    // back returns within 1e-9.
    EXPECT_EQ(g.mapToWidget(-4, -2), plot.bottomLeft());
    EXPECT_EQ(g.mapToWidget(1, 2), plot.topRight());
    const QPointF back = g.mapFromWidget(g.mapToWidget(-1.25, 0.75));
    EXPECT_NEAR(back.x(), -1.25, 1e-9);
    EXPECT_NEAR(back.y(), 0.75, 1e-9);

    EXPECT_TRUE(g.contains(-4, -2));
    EXPECT_TRUE(g.contains(1, 2));
    EXPECT_FALSE(g.contains(1.001, 0));
    EXPECT_FALSE(g.contains(0, -2.001));
    // NaN fails every comparison and so is never contained.
    EXPECT_FALSE(g.contains(std::nan(""), 0));
}

TEST_P(RootChartGeometry, TitleLiesAbovePlottingAreaAndAxisTitlesBesideTheirAxes)
{
    const ChartGeometry g = rootGeometry(kRootChartDesign, GetParam().size);
    const QRectF plot = g.plotArea();
    EXPECT_LE(g.titleRect(40).bottom(), plot.top());
    // The title is centred on the widget's width to within a pixel.
    EXPECT_NEAR(g.titleRect(40).center().x(), GetParam().size.width() / 2.0, 1);

    const QRectF bottomTitle = g.axisTitleRect(AxisId::Bottom, {120, 15});
    EXPECT_GT(bottomTitle.top(), g.axisPosition(AxisId::Bottom));
    // The real axis's title sits below that axis and ends left of the imaginary axis, so the two
    // never touch.
    EXPECT_LT(bottomTitle.right(), g.axisPosition(AxisId::Left)) << "clear of the imaginary axis";

    const QRectF leftTitle = g.axisTitleRect(AxisId::Left, {70, 15});
    // A 70 by 15 text comes back 15 wide and 70 high, so the left title is set on its side.
    EXPECT_EQ(leftTitle.size(), QSizeF(15, 70)) << "turned by 90 degrees";
    EXPECT_LT(leftTitle.right(), g.axisPosition(AxisId::Left));
    EXPECT_LT(leftTitle.bottom(), g.axisPosition(AxisId::Bottom)) << "clear of the real axis";
}

// The odd sizes check that halving an odd width or height still lands the corners and axes
// consistently.
INSTANTIATE_TEST_SUITE_P(Sizes, RootChartGeometry,
    testing::Values(SizeCase{"DesignSize", {609, 425}}, SizeCase{"Large", {1200, 900}},
                    SizeCase{"Small", {320, 240}}, SizeCase{"Wide", {1000, 300}},
                    SizeCase{"OddSizes", {611, 427}}),
    [](const auto& info) { return info.param.name; });

struct PercentCase {
    const char* name;
    int bottomPercent;
    int leftPercent;
    QSize size;
};

class AxisPositionPercent : public testing::TestWithParam<PercentCase> {};

TEST_P(AxisPositionPercent, MovesTheAxisIntoThePlottingArea)
{
    const PercentCase& c = GetParam();
    const ChartGeometry g = rootGeometry(designWithPercents(c.bottomPercent, c.leftPercent), c.size);
    const QRectF plot = g.plotArea();
    // up is how far the real axis stands above the plotting area's bottom; with a 400 px high area
    // and 25 percent it must be 100, give or take the half pixel that rounding to whole pixels can
    // cost.
    const double up = plot.bottom() - g.axisPosition(AxisId::Bottom);
    const double right = g.axisPosition(AxisId::Left) - plot.left();
    EXPECT_LE(std::abs(up - c.bottomPercent * plot.height() / 100), 0.5);
    EXPECT_LE(std::abs(right - c.leftPercent * plot.width() / 100), 0.5);
    // Each axis line spans the whole plotting area at its position.
    EXPECT_EQ(g.axisLine(AxisId::Bottom), QLineF(plot.left(), plot.bottom() - up, plot.right(), plot.bottom() - up));
    EXPECT_EQ(g.axisLine(AxisId::Left), QLineF(plot.left() + right, plot.top(), plot.left() + right, plot.bottom()));
}

INSTANTIATE_TEST_SUITE_P(Percents, AxisPositionPercent,
    testing::Values(PercentCase{"UsualEdges", 0, 0, {609, 425}},
                    PercentCase{"OppositeEdges", 100, 100, {609, 425}},
                    PercentCase{"RootChartLarge", 50, 80, {1200, 900}},
                    PercentCase{"RootChartOdd", 50, 80, {333, 251}},
                    PercentCase{"Quarter", 25, 33, {700, 500}}),
    [](const auto& info) { return info.param.name; });

TEST(ChartGeometry, LabelsAndTicksMoveWithTheirAxis)
{
    const ChartGeometry g = rootGeometry(kRootChartDesign, {609, 425});
    const int axisY = g.axisPosition(AxisId::Bottom);
    const int axisX = g.axisPosition(AxisId::Left);

    const QRectF below = g.labelRect(AxisId::Bottom, -2, {14, 15});
    EXPECT_NEAR(below.center().x(), g.mapToWidget(-2, 0).x(), 0.5);
    // A label is centred under its value and starts no higher than the tick's end below the axis.
    EXPECT_GE(below.top(), axisY + kRootChartDesign.bottomAxis.tickLength);

    const QRectF beside = g.labelRect(AxisId::Left, 1, {14, 15});
    EXPECT_NEAR(beside.center().y(), g.mapToWidget(0, 1).y(), 0.5);
    EXPECT_LT(beside.right(), axisX);

    // axisPoint moves by its offset across the axis: 9 px down from the real axis, 1 px right of
    // the imaginary one.
    EXPECT_EQ(g.axisPoint(AxisId::Bottom, -1, 9), QPointF(g.mapToWidget(-1, 0).x(), axisY + 9));
    EXPECT_EQ(g.axisPoint(AxisId::Left, 1, -1), QPointF(axisX + 1, g.mapToWidget(0, 1).y()));
    // A grid line for the left axis runs across the full width at that value's height.
    EXPECT_EQ(g.gridLine(AxisId::Left, 1), QLineF(g.plotArea().left(), g.mapToWidget(0, 1).y(),
                                                 g.plotArea().right(), g.mapToWidget(0, 1).y()));
}

TEST(ChartGeometry, OnlyTheLabelsAtTheCrossingAreCrossedByTheOtherAxis)
{
    const ChartGeometry g = rootGeometry(kRootChartDesign, {609, 425});
    const QSizeF size(14, 15);
    // The axes cross at the origin, so each axis's 0 label is the one the other axis runs through.
    EXPECT_TRUE(g.crossedByOtherAxis(AxisId::Bottom, g.labelRect(AxisId::Bottom, 0, size)));
    EXPECT_TRUE(g.crossedByOtherAxis(AxisId::Left, g.labelRect(AxisId::Left, 0, size)));
    for (double x : {-4.0, -0.5, 0.5, 1.0})
        EXPECT_FALSE(g.crossedByOtherAxis(AxisId::Bottom, g.labelRect(AxisId::Bottom, x, size))) << x;
    for (double y : {-2.0, -0.5, 0.5, 2.0})
        EXPECT_FALSE(g.crossedByOtherAxis(AxisId::Left, g.labelRect(AxisId::Left, y, size))) << y;

    // A label of another width, or in zoomed ranges, may end exactly on the
    // other axis rather than straddle it: left out too; a pixel clear, kept.
    const double x = g.axisPosition(AxisId::Left);
    const double y = g.axisPosition(AxisId::Bottom);
    QRectF below = g.labelRect(AxisId::Bottom, 0, size);
    QRectF beside = g.labelRect(AxisId::Left, 0, size);
    // With clear 0 an edge lies exactly on the other axis and counts as crossed; one pixel away it
    // does not.
    for (const double clear : {0.0, 1.0}) {
        const bool crossed = clear == 0;
        below.moveLeft(x + clear);
        EXPECT_EQ(g.crossedByOtherAxis(AxisId::Bottom, below), crossed) << "left edge " << clear << " px right of it";
        below.moveRight(x - clear);
        EXPECT_EQ(g.crossedByOtherAxis(AxisId::Bottom, below), crossed) << "right edge " << clear << " px left of it";
        beside.moveTop(y + clear);
        EXPECT_EQ(g.crossedByOtherAxis(AxisId::Left, beside), crossed) << "top edge " << clear << " px below it";
        beside.moveBottom(y - clear);
        EXPECT_EQ(g.crossedByOtherAxis(AxisId::Left, beside), crossed) << "bottom edge " << clear << " px above it";
    }
}

TEST(ChartGeometry, MarkBoxStandsTheArrowLengthAboveItsPoint)
{
    const ChartGeometry g = rootGeometry(kRootChartDesign, {609, 425});
    const QRectF box = g.markBox({200, 150}, {14, 15});
    // The box's bottom stands the arrow length above the point; it is wider and higher than the
    // text, so it holds some margin around it.
    EXPECT_EQ(box.bottom(), 150 - kRootChartDesign.series.markArrowLength);
    EXPECT_NEAR(box.center().x(), 200, 0.5);
    EXPECT_GT(box.width(), 14);
    EXPECT_GT(box.height(), 15);
}

TEST(ChartGeometry, ZoomedRangesMapToTheSamePlottingArea)
{
    // Zoomed ranges are given directly: -2 to 0 and -1 to 1 fill the same plotting area, and the
    // first major tick is the range's start.
    const ChartGeometry g(kRootChartDesign, {609, 425}, {-2, 0}, {-1, 1}, kMetrics, '.');
    EXPECT_EQ(g.mapToWidget(-2, -1), g.plotArea().bottomLeft());
    EXPECT_EQ(g.mapToWidget(0, 1), g.plotArea().topRight());
    EXPECT_FALSE(g.contains(-3, 0));
    EXPECT_EQ(g.ticks(AxisId::Bottom).majors.front(), -2);
}

std::vector<QRectF> titleBoxes(const ChartGeometry& g)
{
    return {g.titleBox(), g.axisTitleBox(AxisId::Bottom), g.axisTitleBox(AxisId::Left)};
}

// Every label box a geometry would have if only the labels at the crossing
// were left out.
std::vector<QRectF> labelsLeftOutOnlyAtTheCrossing(const ChartGeometry& g)
{
    std::vector<QRectF> boxes;
    for (AxisId axis : {AxisId::Bottom, AxisId::Left}) {
        const AxisTicks& ticks = g.ticks(axis);
        for (std::size_t i = 0; i < ticks.majors.size(); ++i) {
            // Each label's size is what kMetrics gives its text: 7 px per character and 15 high.
            const QRectF box = g.labelRect(axis, ticks.majors[i], kMetrics.labels.size(ticks.labels[i]));
            if (!g.crossedByOtherAxis(axis, box))
                boxes.push_back(box);
        }
    }
    return boxes;
}

// Each label is checked once against every later label and against each title.
bool anyOverlap(const std::vector<QRectF>& labels, const std::vector<QRectF>& titles)
{
    for (std::size_t i = 0; i < labels.size(); ++i) {
        for (std::size_t j = i + 1; j < labels.size(); ++j)
            if (labels[i].intersects(labels[j]))
                return true;
        for (const QRectF& title : titles)
            if (labels[i].intersects(title))
                return true;
    }
    return false;
}

struct ZoomCase {
    const char* name;
    QSize size;
    AxisRange bottom;
    AxisRange left;
};

class ZoomedLabels : public testing::TestWithParam<ZoomCase> {};

TEST_P(ZoomedLabels, NeverOverlapEachOtherOrATitle)
{
    const ZoomCase& c = GetParam();
    const ChartGeometry g(kRootChartDesign, c.size, c.bottom, c.left, kMetrics, ',');
    // The case must be one where dropping only the crossing labels still leaves an overlap;
    // otherwise the checks below would prove nothing about further labels being left out.
    ASSERT_TRUE(anyOverlap(labelsLeftOutOnlyAtTheCrossing(g), titleBoxes(g)))
        << "a view where leaving out the labels at the crossing is not enough";

    std::vector<QRectF> drawn;
    for (AxisId axis : {AxisId::Bottom, AxisId::Left}) {
        // At least two labels must remain on each axis, so the overlap is not removed by leaving
        // out nearly all of them.
        EXPECT_GE(g.labels(axis).size(), 2u) << "only the colliding labels are left out";
        for (const AxisLabel& label : g.labels(axis)) {
            // A drawn label keeps the very box labelRect gives for its value and text: leaving
            // labels out never moves the others.
            EXPECT_EQ(label.box, g.labelRect(axis, label.value, kMetrics.labels.size(label.text)));
            drawn.push_back(label.box);
        }
    }
    for (const QRectF& title : titleBoxes(g))
        EXPECT_FALSE(title.isEmpty());
    for (std::size_t i = 0; i < drawn.size(); ++i) {
        for (std::size_t j = i + 1; j < drawn.size(); ++j)
            EXPECT_FALSE(drawn[i].intersects(drawn[j])) << "labels " << i << " and " << j;
        for (const QRectF& title : titleBoxes(g))
            EXPECT_FALSE(drawn[i].intersects(title)) << "label " << i << " and a title";
    }
}

// The second case's imaginary range spans 0.0004, which gives labels long enough to reach into the
// real axis's title at 320 by 240.
INSTANTIATE_TEST_SUITE_P(Zooms, ZoomedLabels,
    testing::Values(ZoomCase{"LabelsAtTheCrossing", {609, 425}, {-2.05, -1.05}, {0.25, 1.25}},
                    ZoomCase{"LongLabelsIntoTheBottomTitle", {320, 240}, {-2, 0.5}, {-0.543375, -0.542975}}),
    [](const auto& info) { return info.param.name; });

// At the design's own ranges nothing collides but the zeros at the crossing, so every other tick
// label is drawn, in tick order.
TEST_P(RootChartGeometry, DesignRangesShowEveryLabelButTheZerosAtTheCrossing)
{
    const ChartGeometry g = rootGeometry(kRootChartDesign, GetParam().size);
    for (AxisId axis : {AxisId::Bottom, AxisId::Left}) {
        std::vector<QString> expected;
        for (const QString& label : g.ticks(axis).labels)
            if (label != "0")
                expected.push_back(label);
        std::vector<QString> drawn;
        for (const AxisLabel& label : g.labels(axis))
            drawn.push_back(label.text);
        EXPECT_EQ(drawn, expected);
    }
}

} // namespace

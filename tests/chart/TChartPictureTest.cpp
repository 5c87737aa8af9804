// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "PixelChecks.h"
#include "RootChartDesign.h"
#include "TChart.h"
#include "TPointSeries.h"

#include <gtest/gtest.h>

namespace {

// The same 609 by 425 size the accessibility and zoom fixtures use.
constexpr QSize kDesignSize(609, 425);

class TChartPicture : public testing::Test {
protected:
    TChartPicture() { chart.resize(kDesignSize); }

    // Chart coordinates to widget pixels, rounded by toPoint. Image pixels line up with widget
    // pixels because the image has the widget's size.
    QPoint pixelOf(double x, double y) const { return chart.chartGeometry().mapToWidget(x, y).toPoint(); }

    TChart chart;
};

TEST_F(TChartPicture, EmptyChartShowsBothAxesCrossingAtTheOriginAndABlueTitle)
{
    const QImage image = chart.toImage();
    ASSERT_EQ(image.size(), kDesignSize);
    const QRect plot = chart.chartGeometry().plotArea().toRect();
    const QPoint origin = pixelOf(0, 0);

    // Dark pixels in a one-pixel row or column spanning the plot area.
    const auto darkInRow = [&](int y) { return countPixels(image, QRect(plot.left(), y, plot.width(), 1), isDark); };
    const auto darkInColumn = [&](int x) { return countPixels(image, QRect(x, plot.top(), 1, plot.height()), isDark); };
    // An axis is one pixel thick: at least 95% of its own row is dark, and fewer than half of each
    // neighbouring row. For a 500-pixel wide area that is at least 475 against under 250.
    EXPECT_GE(darkInRow(origin.y()), plot.width() * 95 / 100);
    EXPECT_LT(darkInRow(origin.y() - 1), plot.width() / 2);
    EXPECT_LT(darkInRow(origin.y() + 1), plot.width() / 2);
    EXPECT_GE(darkInColumn(origin.x()), plot.height() * 95 / 100);
    EXPECT_LT(darkInColumn(origin.x() - 1), plot.height() / 2);
    EXPECT_LT(darkInColumn(origin.x() + 1), plot.height() / 2);

    // The blue title lies wholly above the plot area. Nothing blue appears from the plot area's
    // top down.
    const int blueAbove = countPixels(image, QRect(0, 0, image.width(), plot.top()), isBlue);
    const int blueElsewhere = countPixels(image, QRect(0, plot.top(), image.width(), image.height()), isBlue);
    EXPECT_GT(blueAbove, 20);
    EXPECT_EQ(blueElsewhere, 0);

    // With no roots there is no green star and no yellow mark, and the corner shows the white
    // background.
    EXPECT_EQ(countPixels(image, image.rect(), isGreen), 0);
    EXPECT_EQ(countPixels(image, image.rect(), isLightYellow), 0);
    EXPECT_TRUE(isWhite(image.pixelColor(0, 0)));
}

TEST_F(TChartPicture, NeighbouringLabelsAndTitlesDoNotOverlapAtTheDesignSize)
{
    const ChartGeometry& g = chart.chartGeometry();
    // The font the labels are drawn in, from the design's family and pixel size, so each label's
    // box can be measured the same way.
    QFont font(QString::fromUtf8(kRootChartDesign.labelFont.family.data(), kRootChartDesign.labelFont.family.size()));
    font.setPixelSize(kRootChartDesign.labelFont.pixelSize);
    const QFontMetricsF fm(font);
    for (AxisId axis : {AxisId::Bottom, AxisId::Left}) {
        const AxisTicks& ticks = g.ticks(axis);
        ASSERT_GE(ticks.majors.size(), 3u);
        const auto box = [&](std::size_t i) {
            return g.labelRect(axis, ticks.majors[i], {fm.horizontalAdvance(ticks.labels[i]), fm.height()});
        };
        // Consecutive major tick labels on the same axis must not touch.
        for (std::size_t i = 1; i < ticks.majors.size(); ++i)
            EXPECT_FALSE(box(i - 1).intersects(box(i))) << ticks.labels[i - 1].toStdString() << " and "
                                                         << ticks.labels[i].toStdString();
        for (const AxisLabel& label : g.labels(axis)) {
            for (const QRectF& title : {g.titleBox(), g.axisTitleBox(AxisId::Bottom), g.axisTitleBox(AxisId::Left)})
                EXPECT_FALSE(label.box.intersects(title)) << label.text.toStdString();
        }
    }
}

TEST_F(TChartPicture, AChartResizedWhileHiddenIsDrawnAtItsNewSize)
{
    // Lays the chart out at the design size first, so that a stale layout would show after the
    // hidden resize.
    chart.undoZoom(); // laid out at the design size
    const QSize larger(800, 500);
    chart.resize(larger); // hidden: no resize event
    EXPECT_EQ(chart.chartGeometry().size(), larger);
    const QImage image = chart.toImage();
    ASSERT_EQ(image.size(), larger);
    const QPoint origin = pixelOf(0, 0);
    const QRect plot = chart.chartGeometry().plotArea().toRect();
    EXPECT_GE(countPixels(image, QRect(plot.left(), origin.y(), plot.width(), 1), isDark), plot.width() * 95 / 100);
    EXPECT_GE(countPixels(image, QRect(origin.x(), plot.top(), 1, plot.height()), isDark), plot.height() * 95 / 100);
}

TEST_F(TChartPicture, EachRootIsAGreenStarUnderALightYellowMark)
{
    const std::vector<RootPoint> roots = {
        {"p1", -1, 1, clGreen}, {"p2", 0, 0, clGreen}, {"p3", -3.5, -1.5, clGreen}, {"p4", 0.5, -0.5, clGreen}};
    for (const RootPoint& root : roots)
        chart.series()->addPoint(root);
    const QImage image = chart.toImage();
    // The distance from a star's centre to the end of each arm.
    const int r = kRootChartDesign.series.pointerHalfSize;

    for (const RootPoint& root : roots) {
        SCOPED_TRACE(root.label);
        const QPoint c = pixelOf(root.x, root.y);
        for (QPoint arm : {QPoint(0, 0), QPoint(r, 0), QPoint(-r, 0), QPoint(0, r), QPoint(0, -r), QPoint(r, r),
                           QPoint(-r, -r), QPoint(r, -r), QPoint(-r, r)})
            EXPECT_TRUE(isGreen(image.pixelColor(c + arm))) << "arm end " << arm.x() << "," << arm.y();
        const int green = countPixels(image, QRect(c - QPoint(r + 3, r + 3), QSize(2 * r + 7, 2 * r + 7)), isGreen);
        // A '+' with arms of r has 4r + 1 pixels; the 'x' adds 4r more, since it shares the
        // centre. For r = 4 that is 33. The box reaches three pixels past every arm, to catch any
        // stray green.
        EXPECT_EQ(green, 8 * r + 1) << "a '+' and a 'x' over each other, nothing more";

        int yellowAt = 0;
        // Scans up to 19 pixels straight above the star for the first light yellow pixel. It must
        // lie past the mark's arrow, but no more than four pixels past it.
        for (int dy = 1; dy < 20 && !yellowAt; ++dy)
            yellowAt = isLightYellow(image.pixelColor(c.x(), c.y() - dy)) ? dy : 0;
        EXPECT_GT(yellowAt, kRootChartDesign.series.markArrowLength);
        EXPECT_LE(yellowAt, kRootChartDesign.series.markArrowLength + 4);
        EXPECT_GT(countPixels(image, QRect(c.x() - 10, c.y() - 30, 21, 30), isLightYellow), 60);
    }
}

TEST_F(TChartPicture, RootsOutsideTheRangesLeaveNoMarkerAndNoMark)
{
    // Each lies outside the unzoomed ranges: x = 1.5 beyond 1, y = 2.5 beyond 2, and both
    // coordinates of p3 beyond −4 and −2.
    chart.series()->addPoint({"p1", 1.5, 0, clGreen});
    chart.series()->addPoint({"p2", -1, 2.5, clGreen});
    chart.series()->addPoint({"p3", -4.2, -2.2, clGreen});
    const QImage image = chart.toImage();
    EXPECT_EQ(countPixels(image, image.rect(), isGreen), 0);
    EXPECT_EQ(countPixels(image, image.rect(), isLightYellow), 0);
}

TEST_F(TChartPicture, PointWithoutItsOwnColourTakesTheSeriesRed)
{
    chart.series()->addPoint({"p1", -2, 1, clDefault});
    const QImage image = chart.toImage();
    // The centre pixel must be pure red, the series colour used for clDefault.
    EXPECT_EQ(image.pixelColor(pixelOf(-2, 1)), QColor(255, 0, 0));
}

} // namespace

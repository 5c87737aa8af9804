// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ChartGeometry.h"

#include "DesignToQt.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

// The result is rounded to a whole pixel: 3% of 250 is 7.5, which becomes 8.
double percentOf(int percent, double extent)
{
    return std::round(percent * extent / 100.0);
}

// Whole pixels are found the way QPointF::toPoint() finds them, so that an
// axis lies on the very pixel its crossing value maps to.
int wholePixel(double coordinate)
{
    // Halves round upward for negatives too: -2.5 gives -2, where std::round gives -3.
    return int(std::floor(coordinate + 0.5));
}

// Two parts of an axis count as equally long when they differ by no more
// than the pixel that rounding may add to one of them.
constexpr double kPartTolerance = 1;

} // namespace

// The order of steps is needed: ticks need the plot area's length; the axis titles need the widest
// left label and the label height; the labels are kept last, against the finished title boxes.
ChartGeometry::ChartGeometry(const ChartDesign& design, QSize size, AxisRange bottom,
                             AxisRange left, const ChartTextMetrics& metrics, char decimalSeparator)
    : design_(design), size_(size), bottom_(bottom), left_(left), labelHeight_(metrics.labels.height)
{
    const double w = size.width();
    const double h = size.height();
    const QString title = toQString(design.title);
    // The title's top sits at the top margin, e.g. 4% of 300 = 12.
    titleTop_ = percentOf(design.marginTopPercent, h);
    const double plotLeft = percentOf(design.marginLeftPercent, w);
    const double plotRight = w - percentOf(design.marginRightPercent, w);
    const double titleHeight = title.isEmpty() ? 0 : metrics.title.height;
    // The title height is rounded up so the plot's top stays whole when the margin is: 12 +
    // ceil(15.2) + 8 = 36.
    const double plotTop = titleTop_ + std::ceil(titleHeight) + design.titleGap;
    const double plotBottom = h - percentOf(design.marginBottomPercent, h);
    plot_ = QRectF(QPointF(plotLeft, plotTop), QPointF(plotRight, plotBottom));

    // Both axes choose their ticks by one rule; `extent` measures a label along its axis.
    const auto chooseTicks = [&](AxisId axis, const LabelExtent& extent) {
        const AxisDesign& a = design.axis(axis);
        const AxisRange r = range(axis);
        return chooseAxisTicks(r.minimum, r.maximum, pixelLength(axis), a.minorTickCount,
                               a.labelsSeparationPercent, extent, decimalSeparator);
    };
    bottomTicks_ = chooseTicks(AxisId::Bottom, metrics.labels.width);
    // Left labels stack vertically, so each one takes up the line height along the axis, whatever
    // its text.
    leftTicks_ = chooseTicks(AxisId::Left, [&](const QString&) { return metrics.labels.height; });
    // The widest of all candidate labels is used, before any is dropped, to set how far the left
    // axis title stands off.
    for (const QString& label : leftTicks_.labels)
        leftLabelsWidth_ = std::max(leftLabelsWidth_, metrics.labels.width(label));

    // The titles are placed clear of the labels' rows; a label that would
    // still run into one gives way. A missing title has an empty box, which
    // nothing overlaps.
    if (!title.isEmpty())
        titleBox_ = titleRect(metrics.title.width(title));
    const auto axisTitleBoxOf = [&](AxisId axis) {
        const QString text = toQString(design.axis(axis).title);
        return text.isEmpty() ? QRectF() : axisTitleRect(axis, metrics.axisTitles.size(text));
    };
    bottomTitleBox_ = axisTitleBoxOf(AxisId::Bottom);
    leftTitleBox_ = axisTitleBoxOf(AxisId::Left);
    const std::vector<QRectF> titles{titleBox_, bottomTitleBox_, leftTitleBox_};
    // The bottom axis goes first; left labels are then tested against the bottom labels already
    // kept, so near the corner the bottom ones win.
    keepLabels(AxisId::Bottom, metrics.labels, titles);
    keepLabels(AxisId::Left, metrics.labels, titles);
}

void ChartGeometry::keepLabels(AxisId axis, const TextMeasure& measure, const std::vector<QRectF>& titles)
{
    const AxisTicks& t = ticks(axis);
    std::vector<AxisLabel>& kept = axis == AxisId::Bottom ? bottomLabels_ : leftLabels_;
    // This is one overlap test for both title rectangles and kept labels, with `boxOf` picking the
    // rectangle from each element.
    const auto overlapsAny = [](const QRectF& box, const auto& others, auto boxOf) {
        return std::any_of(others.begin(), others.end(), [&](const auto& o) { return box.intersects(boxOf(o)); });
    };
    const auto title = [](const QRectF& box) { return box; };
    const auto label = [](const AxisLabel& l) { return l.box; };
    for (std::size_t i = 0; i < t.majors.size(); ++i) {
        const QRectF box = labelRect(axis, t.majors[i], measure.size(t.labels[i]));
        // A dropped label leaves a gap; the remaining labels keep their places.
        if (crossedByOtherAxis(axis, box) || overlapsAny(box, titles, title)
            || overlapsAny(box, bottomLabels_, label) || overlapsAny(box, leftLabels_, label))
            continue;
        kept.push_back({t.majors[i], t.labels[i], box});
    }
}

QRectF ChartGeometry::titleRect(double textWidth) const
{
    // The height is the rounded-up title height, or zero without a title.
    const double height = plot_.top() - design_.titleGap - titleTop_;
    // The box is centred and rounded to a whole pixel: a 101-wide text on a 400-wide panel starts
    // at round(149.5) = 150.
    return QRectF(std::round((size_.width() - textWidth) / 2), titleTop_, textWidth, height);
}

AxisRange ChartGeometry::range(AxisId axis) const
{
    return axis == AxisId::Bottom ? bottom_ : left_;
}

int ChartGeometry::axisPosition(AxisId axis) const
{
    const int percent = design_.axis(axis).positionPercent;
    // A value of 0% lies on the plot's bottom edge; with a bottom of 280, a height of 240 and 50%,
    // the row is 160.
    if (axis == AxisId::Bottom)
        return wholePixel(plot_.bottom() - percent * plot_.height() / 100.0);
    return wholePixel(plot_.left() + percent * plot_.width() / 100.0);
}

QLineF ChartGeometry::axisLine(AxisId axis) const
{
    const double at = axisPosition(axis);
    if (axis == AxisId::Bottom)
        return QLineF(plot_.left(), at, plot_.right(), at);
    return QLineF(at, plot_.top(), at, plot_.bottom());
}

const AxisTicks& ChartGeometry::ticks(AxisId axis) const
{
    return axis == AxisId::Bottom ? bottomTicks_ : leftTicks_;
}

QPointF ChartGeometry::mapToWidget(double x, double y) const
{
    // The mapping is linear on each axis, with y inverted because rows grow downward: for a range
    // of -2..2 across a plot from 10 to 410, x = 0 maps to 210.
    return QPointF(plot_.left() + (x - bottom_.minimum) / (bottom_.maximum - bottom_.minimum) * plot_.width(),
                   plot_.bottom() - (y - left_.minimum) / (left_.maximum - left_.minimum) * plot_.height());
}

QPointF ChartGeometry::mapFromWidget(QPointF pixel) const
{
    // This is the exact inverse of mapToWidget; points outside the plot map to values outside the
    // ranges.
    return QPointF(bottom_.minimum + (pixel.x() - plot_.left()) / plot_.width() * (bottom_.maximum - bottom_.minimum),
                   left_.minimum + (plot_.bottom() - pixel.y()) / plot_.height() * (left_.maximum - left_.minimum));
}

bool ChartGeometry::contains(double x, double y) const
{
    return bottom_.contains(x) && left_.contains(y);
}

QPointF ChartGeometry::axisPoint(AxisId axis, double value, double outward) const
{
    const double at = axisPosition(axis);
    // Only the coordinate along the axis comes from the mapping; the 0 passed for the other value
    // is ignored.
    if (axis == AxisId::Bottom)
        return QPointF(mapToWidget(value, 0).x(), at + outward);
    return QPointF(at - outward, mapToWidget(0, value).y());
}

QLineF ChartGeometry::gridLine(AxisId axis, double value) const
{
    const double at = axisPosition(axis);
    // The outward distances are chosen so the ends land on the plot's edges: at + (bottom - at) =
    // bottom.
    if (axis == AxisId::Bottom)
        return QLineF(axisPoint(axis, value, plot_.bottom() - at), axisPoint(axis, value, plot_.top() - at));
    return QLineF(axisPoint(axis, value, at - plot_.left()), axisPoint(axis, value, at - plot_.right()));
}

QRectF ChartGeometry::labelRect(AxisId axis, double value, QSizeF textSize) const
{
    // Labels stand past the longest outer tick plus the gap.
    const QPointF anchor = axisPoint(axis, value, outerTickReach(axis) + design_.labelGap);
    if (axis == AxisId::Bottom)
        return QRectF(QPointF(std::round(anchor.x() - textSize.width() / 2), anchor.y()), textSize);
    return QRectF(QPointF(anchor.x() - textSize.width(), std::round(anchor.y() - textSize.height() / 2)), textSize);
}

bool ChartGeometry::crossedByOtherAxis(AxisId axis, const QRectF& labelBox) const
{
    if (axis == AxisId::Bottom) {
        const double x = axisPosition(AxisId::Left);
        // The ends are inclusive, so a label whose edge touches the other axis' column is left out
        // too.
        return labelBox.left() <= x && x <= labelBox.right();
    }
    const double y = axisPosition(AxisId::Bottom);
    return labelBox.top() <= y && y <= labelBox.bottom();
}

QRectF ChartGeometry::axisTitleRect(AxisId axis, QSizeF textSize) const
{
    // The other axis cuts this one in two; the title is centred on the longer
    // part (the upper or right one when they are equal), so that it stays
    // clear of the other axis and its labels.
    const double reach = labelsReach(axis) + design_.labelGap;
    if (axis == AxisId::Bottom) {
        const double cross = axisPosition(AxisId::Left);
        // The tolerance applies only here: the left part wins only when it is more than one pixel
        // longer. With a plot from 10 to 410 crossed at 210, both parts are 200, so the centre is
        // 310.
        const double centre = cross - plot_.left() > plot_.right() - cross + kPartTolerance
                                  ? (plot_.left() + cross) / 2
                                  : (cross + plot_.right()) / 2;
        const QPointF anchor(centre, axisPosition(axis) + reach);
        return QRectF(QPointF(std::round(anchor.x() - textSize.width() / 2), anchor.y()), textSize);
    }
    const double cross = axisPosition(AxisId::Bottom);
    // The left axis compares strictly, so equal parts put the title on the upper one.
    const double centre = plot_.bottom() - cross > cross - plot_.top()
                              ? (cross + plot_.bottom()) / 2
                              : (plot_.top() + cross) / 2;
    // The turned text swaps width and height, and the box ends at the anchor, left of the labels.
    const QSizeF turned(textSize.height(), textSize.width());
    const QPointF anchor(axisPosition(axis) - reach, centre);
    return QRectF(QPointF(anchor.x() - turned.width(), std::round(anchor.y() - turned.height() / 2)), turned);
}

QRectF ChartGeometry::axisTitleBox(AxisId axis) const
{
    return axis == AxisId::Bottom ? bottomTitleBox_ : leftTitleBox_;
}

const std::vector<AxisLabel>& ChartGeometry::labels(AxisId axis) const
{
    return axis == AxisId::Bottom ? bottomLabels_ : leftLabels_;
}

QRectF ChartGeometry::markBox(QPointF point, QSizeF textSize) const
{
    const SeriesDesign& s = design_.series;
    // The text is rounded up and padded on both sides: 30.2×14 with padding 2 becomes 35×18.
    const QSizeF box(std::ceil(textSize.width()) + 2 * s.markPadding,
                     std::ceil(textSize.height()) + 2 * s.markPadding);
    // The mark's bottom stands the arrow length above the point's rounded row: for y = 100.4, the
    // bottom is 92 and the top 74.
    const double bottom = std::round(point.y()) - s.markArrowLength;
    return QRectF(QPointF(std::round(point.x() - box.width() / 2), bottom - box.height()), box);
}

double ChartGeometry::pixelLength(AxisId axis) const
{
    return axis == AxisId::Bottom ? plot_.width() : plot_.height();
}

double ChartGeometry::outerTickReach(AxisId axis) const
{
    const AxisDesign& a = design_.axis(axis);
    // Minor ticks count only when the design draws some.
    return std::max(a.tickLength, a.minorTickCount > 0 ? a.minorTickLength : 0);
}

double ChartGeometry::labelsReach(AxisId axis) const
{
    // Bottom labels take one label height; left labels take the widest label, since they sit side
    // by side with the axis.
    const double labels = axis == AxisId::Bottom ? labelHeight_ : leftLabelsWidth_;
    return outerTickReach(axis) + design_.labelGap + labels;
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "TChart.h"

#include "DecimalSeparator.h"
#include "DesignToQt.h"
#include "RootChartDesign.h"
#include "TPointSeries.h"
#include "ZoomDrag.h"

#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>

namespace {

// Both axes in drawing order; drawAxes walks them twice, for every grid line first and then each
// axis over them.
constexpr AxisId kAxes[] = {AxisId::Bottom, AxisId::Left};

TextMeasure measureOf(const QFont& font)
{
    const QFontMetricsF metrics(font);
    // The lambda holds its own copy of the metrics, so the returned measure outlives this call.
    return {metrics.height(), [metrics](const QString& text) { return metrics.horizontalAdvance(text); }};
}

QPen cosmeticPen(TColor color, Qt::PenStyle style = Qt::SolidLine)
{
    // A cosmetic pen of width 0 stays one device pixel wide whatever the painter's transform, the
    // left title's rotation and toImage's pixel ratio included.
    QPen pen(toQColor(color), 0, style);
    pen.setCosmetic(true);
    return pen;
}

} // namespace

// design_ is declared before the fonts, ranges and drag, so these initialisers read it already
// set; reordering the members would break that.
TChart::TChart(QWidget* parent)
    : QWidget(parent),
      design_(kRootChartDesign),
      fonts_{toQFont(design_.titleFont), toQFont(design_.labelFont), toQFont(design_.axisTitleFont),
             toQFont(design_.series.markFont)},
      series_(new TPointSeries(this)),
      bottomRange_(design_.bottomAxis.range),
      leftRange_(design_.leftAxis.range),
      zoomDrag_(new ZoomDrag(this, design_))
{
    series_->setObjectName(toQString(design_.series.name));
    // The layout does not depend on the points: a change only repaints.
    connect(series_, &TPointSeries::changed, this, qOverload<>(&QWidget::update));
    // A finished drag comes back as zoomRequested with the new ranges, an undo as
    // zoomUndoRequested.
    connect(zoomDrag_, &ZoomDrag::zoomRequested, this, &TChart::zoomTo);
    connect(zoomDrag_, &ZoomDrag::zoomUndoRequested, this, &TChart::undoZoom);
}

TChart::~TChart() = default;

TPointSeries* TChart::series() const
{
    return series_;
}

QImage TChart::toImage() const
{
    const qreal ratio = devicePixelRatioF();
    // The image holds the widget's size in device pixels and carries the ratio, so painting works
    // in widget units: a 400 × 300 widget at ratio 1.5 gives a 600 × 450 image.
    QImage image((QSizeF(size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::white);
    QPainter painter(&image);
    paint(painter);
    return image;
}

void TChart::copyToClipboard()
{
    // Whatever the clipboard throws reaches the caller unchanged.
    clipboard_->setImage(toImage());
}

void TChart::setClipboard(ImageClipboard* clipboard)
{
    // A null argument brings back the system clipboard, so clipboard_ is never null.
    clipboard_ = clipboard ? clipboard : &systemClipboard_;
}

AxisRange TChart::range(AxisId axis) const
{
    // Any axis other than the bottom one reads the left range.
    return axis == AxisId::Bottom ? bottomRange_ : leftRange_;
}

void TChart::zoomTo(AxisRange bottom, AxisRange left)
{
    bottomRange_ = bottom;
    leftRange_ = left;
    // The layout is made again before rangesChanged, so whoever listens and reads chartGeometry()
    // already sees the new ranges.
    remakeChartGeometry();
    emit rangesChanged();
}

void TChart::undoZoom()
{
    // No zoom history is kept: undoing goes straight back to the design's ranges, however many
    // zooms came before.
    zoomTo(design_.bottomAxis.range, design_.leftAxis.range);
}

const ChartGeometry& TChart::chartGeometry() const
{
    // Made here when missing or at an old size and kept, which is why chartGeometry_ is mutable.
    if (!chartGeometryIsCurrent())
        chartGeometry_ = makeChartGeometry();
    return *chartGeometry_;
}

void TChart::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    paint(painter);
}

void TChart::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    // Also schedules a repaint, through remakeChartGeometry's update().
    remakeChartGeometry();
}

void TChart::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // The labels are measured in fonts and written with the separator of the
    // user's regional settings.
    if (event->type() == QEvent::FontChange || event->type() == QEvent::LocaleChange)
        remakeChartGeometry();
}

void TChart::hideEvent(QHideEvent* event)
{
    // The drag is cancelled before hiding, so none is left active while the chart is hidden.
    zoomDrag_->cancel();
    QWidget::hideEvent(event);
}

void TChart::mousePressEvent(QMouseEvent* event)
{
    // A press of another button during a drag ends it: that button's action
    // (the context menu, say) takes over the mouse.
    zoomDrag_->cancel();
    // Other buttons go to QWidget's own handling and begin no drag.
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    zoomDrag_->begin(event->position().toPoint());
}

void TChart::mouseMoveEvent(QMouseEvent* event)
{
    // Only a drag begun by a left press follows the mouse; other moves go to QWidget.
    if (!zoomDrag_->isActive()) {
        QWidget::mouseMoveEvent(event);
        return;
    }
    zoomDrag_->moveTo(event->position().toPoint());
}

void TChart::mouseReleaseEvent(QMouseEvent* event)
{
    // A release of another button leaves an active drag running.
    if (event->button() != Qt::LeftButton || !zoomDrag_->isActive()) {
        QWidget::mouseReleaseEvent(event);
        return;
    }
    // finish gets the layout at the current size and ranges, made afresh by chartGeometry() if
    // missing or stale.
    zoomDrag_->finish(event->position().toPoint(), chartGeometry());
}

ChartGeometry TChart::makeChartGeometry() const
{
    // The marks' font is left out: drawMarks measures it while painting.
    const ChartTextMetrics metrics{
        .title = measureOf(fonts_.title),
        .labels = measureOf(fonts_.labels),
        .axisTitles = measureOf(fonts_.axisTitles),
    };
    // Its inputs are exactly those whose change calls remakeChartGeometry: size, ranges, fonts
    // (through the metrics) and the decimal separator.
    return ChartGeometry(design_, size(), bottomRange_, leftRange_, metrics, userDecimalSeparator());
}

bool TChart::chartGeometryIsCurrent() const
{
    // Only the size is compared; the ranges, fonts and locale remake the layout as soon as they
    // change.
    return chartGeometry_ && chartGeometry_->size() == size();
}

void TChart::remakeChartGeometry()
{
    chartGeometry_ = makeChartGeometry();
    // update() schedules a repaint with the new layout.
    update();
}

void TChart::paint(QPainter& painter) const
{
    // Laid out once for the whole picture. A chart resized while hidden got
    // no resize event, so its layout may be missing or at an old size; it is
    // then made for this picture alone, and painting still changes nothing.
    if (chartGeometryIsCurrent())
        draw(painter, *chartGeometry_);
    else
        draw(painter, makeChartGeometry());
}

void TChart::draw(QPainter& painter, const ChartGeometry& g) const
{
    // Later steps paint over earlier ones: background, then title, grid and axes, stars, and the
    // marks on top.
    drawBackground(painter, g);
    drawTitle(painter, g);
    drawAxes(painter, g);
    drawPoints(painter, g);
    drawMarks(painter, g);
}

void TChart::drawBackground(QPainter& painter, const ChartGeometry& g) const
{
    // The design's colour covers the whole widget, including toImage's white fill; the plot area
    // is then framed with no fill.
    painter.fillRect(rect(), toQColor(design_.color));
    painter.setPen(cosmeticPen(design_.wallFrame));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(g.plotArea());
}

void TChart::drawTitle(QPainter& painter, const ChartGeometry& g) const
{
    // An empty title box draws nothing.
    if (g.titleBox().isEmpty())
        return;
    painter.setFont(fonts_.title);
    painter.setPen(toQColor(design_.titleFont.color));
    painter.drawText(g.titleBox(), Qt::AlignCenter, toQString(design_.title));
}

void TChart::drawAxes(QPainter& painter, const ChartGeometry& g) const
{
    painter.setPen(cosmeticPen(design_.gridColor, Qt::DotLine));
    for (AxisId axis : kAxes) {
        for (double value : g.ticks(axis).majors)
            painter.drawLine(g.gridLine(axis, value));
    }
    for (AxisId axis : kAxes)
        drawAxis(painter, g, axis);
}

void TChart::drawAxis(QPainter& painter, const ChartGeometry& g, AxisId axis) const
{
    const AxisDesign& design = design_.axis(axis);
    const AxisTicks& ticks = g.ticks(axis);
    // A tick runs across the axis from inner pixels on one side to outer on the other: with
    // tickInnerLength 2 and tickLength 5, from −2 to 5; minor ticks start on the axis line.
    const auto tick = [&](double value, int inner, int outer) {
        painter.drawLine(g.axisPoint(axis, value, -inner).toPoint(), g.axisPoint(axis, value, outer).toPoint());
    };

    painter.setPen(cosmeticPen(design_.axisColor));
    painter.drawLine(g.axisLine(axis));
    for (double value : ticks.majors)
        tick(value, design.tickInnerLength, design.tickLength);
    for (double value : ticks.minors)
        tick(value, 0, design.minorTickLength);

    painter.setFont(fonts_.labels);
    painter.setPen(toQColor(design_.labelFont.color));
    // Bottom labels are centred in their boxes; left labels sit against the right of theirs, next
    // to the axis, centred vertically.
    const int labelAlignment = axis == AxisId::Bottom ? Qt::AlignCenter : Qt::AlignRight | Qt::AlignVCenter;
    for (const AxisLabel& label : g.labels(axis))
        painter.drawText(label.box, labelAlignment, label.text);

    const QRectF box = g.axisTitleBox(axis);
    // With an empty box the axis has no title drawn.
    if (box.isEmpty())
        return;
    const QString title = toQString(design.title);
    painter.setFont(fonts_.axisTitles);
    painter.setPen(toQColor(design_.axisTitleFont.color));
    if (axis == AxisId::Bottom) {
        painter.drawText(box, Qt::AlignCenter, title);
        return;
    }
    // The left axis' box is the turned title's; the text is drawn upright in
    // a box of its own size, then turned about the centre.
    const QSizeF upright = box.size().transposed();
    // save and restore keep the translation and rotation from reaching the marks and points drawn
    // later.
    painter.save();
    painter.translate(box.center());
    painter.rotate(-90);
    painter.drawText(QRectF(QPointF(-upright.width() / 2, -upright.height() / 2), upright), Qt::AlignCenter, title);
    painter.restore();
}

void TChart::drawPoints(QPainter& painter, const ChartGeometry& g) const
{
    const int r = design_.series.pointerHalfSize;
    painter.save();
    // Stars are clipped to the plot area grown one pixel right and down, so a star near the frame
    // loses only the arms that cross it.
    painter.setClipRect(g.plotArea().adjusted(0, 0, 1, 1));
    for (const RootPoint& point : series_->points()) {
        // Points outside the shown ranges are not drawn, and so get no mark either.
        if (!g.contains(point.x, point.y))
            continue;
        // A point coloured clDefault takes the series' colour.
        const TColor color = point.color == clDefault ? design_.series.seriesColor : point.color;
        painter.setPen(cosmeticPen(color));
        const QPoint c = g.mapToWidget(point.x, point.y).toPoint();
        // Four lines, horizontal, vertical and both diagonals, each 2r + 1 pixels long, make the
        // star RootPointAccessible::rect covers.
        painter.drawLine(c + QPoint(-r, 0), c + QPoint(r, 0));
        painter.drawLine(c + QPoint(0, -r), c + QPoint(0, r));
        painter.drawLine(c + QPoint(-r, -r), c + QPoint(r, r));
        painter.drawLine(c + QPoint(-r, r), c + QPoint(r, -r));
    }
    painter.restore();
}

void TChart::drawMarks(QPainter& painter, const ChartGeometry& g) const
{
    const SeriesDesign& s = design_.series;
    painter.setFont(fonts_.marks);
    // Measured on each paint, as the marks' font is not part of the layout.
    const TextMeasure measure = measureOf(fonts_.marks);
    for (const RootPoint& point : series_->points()) {
        if (!g.contains(point.x, point.y))
            continue;
        const QString label = toQString(point.label);
        const QPoint c = g.mapToWidget(point.x, point.y).toPoint();
        // The box is placed from the star's centre and the label's size; its bottom edge is where
        // the arrow ends.
        const QRectF box = g.markBox(c, measure.size(label));
        // The arrow starts just above the star so that the marker keeps its shape.
        painter.setPen(cosmeticPen(s.markArrow));
        // With a pointerHalfSize of 3 and the star at y = 100, the arrow starts at y = 96, one
        // pixel clear of the star's top at 97.
        painter.drawLine(QPointF(c.x(), c.y() - s.pointerHalfSize - 1), QPointF(c.x(), box.bottom()));
        painter.setPen(cosmeticPen(s.markFrame));
        painter.setBrush(toQColor(s.markBackground));
        painter.drawRect(box);
        painter.setPen(toQColor(s.markFont.color));
        painter.drawText(box, Qt::AlignCenter, label);
    }
    // The brush is cleared so nothing painted after the marks is filled with their background.
    painter.setBrush(Qt::NoBrush);
}

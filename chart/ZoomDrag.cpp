// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ZoomDrag.h"

#include "ChartGeometry.h"

#include <QApplication>
#include <QKeyEvent>
#include <QRubberBand>
#include <QWidget>

namespace {

// A left-button drag shorter than this either way is taken for a click.
constexpr int kMinZoomDrag = 3;

// Zooming in stops at a millionth of the design's span: labels there already
// need seven digits, and much further on the values run out of precision.
constexpr double kMinZoomFraction = 1e-6;

bool narrowerThanZoomAllows(AxisRange range, const AxisDesign& axis)
{
    return range.span() < axis.range.span() * kMinZoomFraction;
}

// Windows that take neither the mouse nor the keyboard.
bool isPassiveWindow(const QWidget* window)
{
    return window->windowType() == Qt::ToolTip || window->windowType() == Qt::SplashScreen;
}

} // namespace

ZoomDrag::ZoomDrag(QWidget* chart, const ChartDesign& design)
    : QObject(chart), chart_(chart), design_(design), rubberBand_(new QRubberBand(QRubberBand::Rectangle, chart))
{
}

void ZoomDrag::begin(QPoint origin)
{
    origin_ = origin;
    active_ = true;
    rubberBand_->setGeometry(QRect(origin_, QSize()));
    rubberBand_->show();
    qApp->installEventFilter(this);
}

void ZoomDrag::moveTo(QPoint position)
{
    rubberBand_->setGeometry(QRect(origin_, position).normalized());
}

void ZoomDrag::finish(QPoint end, const ChartGeometry& shown)
{
    cancel();
    if (end.x() < origin_.x() || end.y() < origin_.y()) {
        emit zoomUndoRequested();
        return;
    }
    if (end.x() - origin_.x() < kMinZoomDrag || end.y() - origin_.y() < kMinZoomDrag)
        return;
    const QRectF area = QRectF(origin_, end).intersected(shown.plotArea());
    if (area.width() < kMinZoomDrag || area.height() < kMinZoomDrag)
        return;
    const QPointF topLeft = shown.mapFromWidget(area.topLeft());
    const QPointF bottomRight = shown.mapFromWidget(area.bottomRight());
    const AxisRange bottom{topLeft.x(), bottomRight.x()};
    const AxisRange left{bottomRight.y(), topLeft.y()};
    if (narrowerThanZoomAllows(bottom, design_.bottomAxis) || narrowerThanZoomAllows(left, design_.leftAxis))
        return;
    emit zoomRequested(bottom, left);
}

void ZoomDrag::cancel()
{
    if (!active_)
        return;
    active_ = false;
    rubberBand_->hide();
    qApp->removeEventFilter(this);
}

bool ZoomDrag::eventFilter(QObject* watched, QEvent* event)
{
    // Installed on the application only while a drag lasts. The chart takes
    // no focus, so Escape arrives elsewhere; it ends the drag and goes no
    // further. A window that opens (a menu, a message box) or takes the
    // activation, or a modal one that blocks ours, takes the mouse, and the
    // chart would never see the release.
    switch (event->type()) {
    case QEvent::KeyPress:
        if (static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
            cancel();
            return true;
        }
        break;
    case QEvent::Show:
        if (watched->isWidgetType()) {
            const auto* widget = static_cast<QWidget*>(watched);
            if (widget->isWindow() && widget != chart_->window() && !isPassiveWindow(widget))
                cancel();
        }
        break;
    case QEvent::WindowDeactivate:
    case QEvent::WindowBlocked:
        if (watched == chart_->window())
            cancel();
        break;
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartDesign.h"

#include <QObject>
#include <QPoint>

class ChartGeometry;
class QRubberBand;
class QWidget;

/// The zoom drag of a chart: a rubber band that follows a left-button drag,
/// the zoom the drag asks for when the button is released, and every other
/// way it ends. Whatever takes the mouse or the keyboard away while it lasts
/// (another button, Escape, a menu, another window) ends it without a zoom.
class ZoomDrag : public QObject {
    Q_OBJECT
public:
    /// The drag over `chart`, which owns it and is drawn with `design`.
    ZoomDrag(QWidget* chart, const ChartDesign& design);

    bool isActive() const { return active_; }
    /// Starts a drag at `origin`, in the chart's coordinates.
    void begin(QPoint origin);
    /// Stretches the rubber band to `position`.
    void moveTo(QPoint position);
    /// Ends the drag with the button released at `end` over the chart laid
    /// out as `shown`. A rectangle dragged down and right asks for its ranges
    /// (zoomRequested), one dragged up or left for the design's
    /// (zoomUndoRequested); a shorter drag than a few pixels, or ranges
    /// narrower than zooming allows, ask for nothing.
    void finish(QPoint end, const ChartGeometry& shown);
    /// Ends the drag without a zoom; does nothing when none lasts.
    void cancel();

signals:
    void zoomRequested(AxisRange bottom, AxisRange left);
    void zoomUndoRequested();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* chart_;
    const ChartDesign& design_;
    QRubberBand* rubberBand_;
    QPoint origin_;
    bool active_ = false;
};

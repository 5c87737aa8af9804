// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "RootPointAccessible.h"

#include "ChartDescription.h"
#include "DecimalSeparator.h"
#include "TChart.h"

#include <algorithm>

RootPointAccessible::RootPointAccessible(TChart* chart, RootPoint point)
    : ChartChildAccessible(chart), point_(std::move(point))
{
}

QString RootPointAccessible::text(QAccessible::Text t) const
{
    // Only the name carries text, and with the chart gone it is empty.
    if (t != QAccessible::Name || !chart())
        return {};
    // The name is built from both axes as they are now, so a zoom can change it;
    // TChartAccessible::rangesChanged announces that for each root that crosses an edge.
    return QString::fromStdString(describeRoot(point_, describedAxis(*chart(), AxisId::Bottom),
                                               describedAxis(*chart(), AxisId::Left),
                                               userDecimalSeparator()));
}

QRect RootPointAccessible::rect() const
{
    if (!chart())
        return {};
    const ChartGeometry& geometry = chart()->chartGeometry();
    const AxisRange bottom = geometry.range(AxisId::Bottom);
    const AxisRange left = geometry.range(AxisId::Left);
    // Clamping into each axis' range pins a root outside it to the nearest edge: with a bottom
    // range of −2 to 2, a root at x = 5 sits at x = 2.
    const QPoint centre = geometry
                              .mapToWidget(std::clamp(point_.x, bottom.minimum, bottom.maximum),
                                           std::clamp(point_.y, left.minimum, left.maximum))
                              .toPoint();
    // The box covers the star drawPoints draws, 2r + 1 pixels on a side about the centre: with a
    // pointerHalfSize of 3, a 7 × 7 square from centre − (3, 3).
    const int r = chart()->design().series.pointerHalfSize;
    return onScreen(QRect(centre - QPoint(r, r), QSize(2 * r + 1, 2 * r + 1)));
}

QAccessible::Role RootPointAccessible::role() const
{
    return QAccessible::Graphic;
}

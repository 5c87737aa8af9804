// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartChildAccessible.h"
#include "RootPoint.h"

/// One plotted root as a child of the chart's accessible interface, named
/// like "p1: −1; 1". It keeps the point it was made for, so it still names it
/// while the chart announces that it is gone.
class RootPointAccessible : public ChartChildAccessible {
public:
    RootPointAccessible(TChart* chart, RootPoint point);

    const RootPoint& point() const { return point_; }

    QString text(QAccessible::Text t) const override;
    /// The star, in screen coordinates. A root outside the ranges the axes
    /// show has its place on the edge of the plotting area, where it would
    /// come into view: a screen reader's review of the screen meets it there.
    QRect rect() const override;
    QAccessible::Role role() const override;

private:
    RootPoint point_;
};

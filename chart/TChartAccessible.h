// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartDesign.h"

#include <QAccessibleWidget>

#include <vector>

class TChart;

/// What assistive technology sees of a TChart: a chart named by its title
/// whose description tells both axes and every plotted root. Its children
/// are the title, both axes named with their ranges and one child per root
/// in the series' order, each where the chart draws it, so that a screen
/// reader's review of the screen finds them although the chart takes no
/// focus. Changes of the series and of the ranges are announced with the
/// usual accessibility events, touching no more children than changed.
///
/// While no assistive technology listens it announces nothing and makes its
/// root children only when asked for them.
class TChartAccessible : public QAccessibleWidget {
public:
    explicit TChartAccessible(TChart* chart);
    ~TChartAccessible() override;

    /// Makes Qt build a TChartAccessible for every TChart; calling it again
    /// does nothing. The chart does not install it itself: whoever puts the
    /// program together does, before the first chart is made.
    static void installFactory();

    /// Has a screen reader say at once, wherever the focus is, what the chart
    /// plots now: how many roots, each with its coordinates and whether it
    /// lies outside the ranges shown, or that there is none. Said once for
    /// each call.
    void announcePlot();

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface* child(int index) const override;
    int indexOfChild(const QAccessibleInterface* child) const override;

private:
    TChart* chart() const;
    void seriesChanged();
    void syncRoots() const;
    void rangesChanged();

    // The title and the axes, then (before Qt 6.8) the notice that tells
    // what was plotted.
    std::vector<QAccessible::Id> parts_;
    mutable std::vector<QAccessible::Id> roots_;
    mutable bool rootsCurrent_ = false;
    AxisRange shownBottom_;
    AxisRange shownLeft_;
    // Ends the connections to the chart, and calls still queued, with the
    // interface.
    QObject context_;
};

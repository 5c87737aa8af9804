// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartChildAccessible.h"

#include <QString>

/// A notification the chart shows a screen reader, not the screen: what was
/// just plotted. Where Qt has no announcement event (before 6.8), a
/// notification that comes into view is how a screen reader such as Orca is
/// told something it says at once, wherever the focus is. It has no place on
/// the screen, so a review of the screen passes it by.
class ChartNoticeAccessible : public ChartChildAccessible {
public:
    explicit ChartNoticeAccessible(TChart* chart);

    /// Its name: the last notice shown.
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QRect rect() const override;
    QAccessible::Role role() const override;

private:
    QString notice_;
};

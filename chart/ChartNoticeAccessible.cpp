// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ChartNoticeAccessible.h"

ChartNoticeAccessible::ChartNoticeAccessible(TChart* chart) : ChartChildAccessible(chart) {}

QString ChartNoticeAccessible::text(QAccessible::Text t) const
{
    // Every text but the name is empty.
    return t == QAccessible::Name ? notice_ : QString();
}

void ChartNoticeAccessible::setText(QAccessible::Text t, const QString& text)
{
    // Texts other than the name are dropped, so the notice keeps only what announcePlot last put
    // in it.
    if (t == QAccessible::Name)
        notice_ = text;
}

QRect ChartNoticeAccessible::rect() const
{
    return {};
}

QAccessible::Role ChartNoticeAccessible::role() const
{
    // The notification role is what makes a screen reader speak the notice when it comes into
    // view.
    return QAccessible::Notification;
}

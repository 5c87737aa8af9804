// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ChartChildAccessible.h"

#include "TChart.h"

#include <QWindow>

// The chart is held through a QPointer, which becomes null when the chart is destroyed; every
// method checks it or passes the null on.
ChartChildAccessible::ChartChildAccessible(TChart* chart) : chart_(chart) {}

ChartChildAccessible::~ChartChildAccessible() = default;

TChart* ChartChildAccessible::chart() const
{
    return chart_.data();
}

bool ChartChildAccessible::isValid() const
{
    return !chart_.isNull();
}

QObject* ChartChildAccessible::object() const
{
    // There is no QObject of its own; the chart's interface stands as parent.
    return nullptr;
}

QWindow* ChartChildAccessible::window() const
{
    // This is the native window of the chart's top-level widget.
    return chart_ ? chart_->window()->windowHandle() : nullptr;
}

QAccessibleInterface* ChartChildAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(chart_.data());
}

QAccessibleInterface* ChartChildAccessible::child(int) const
{
    return nullptr;
}

int ChartChildAccessible::childCount() const
{
    return 0;
}

int ChartChildAccessible::indexOfChild(const QAccessibleInterface*) const
{
    return -1;
}

QAccessibleInterface* ChartChildAccessible::childAt(int, int) const
{
    return nullptr;
}

// The texts are derived from the chart and cannot be set from outside.
void ChartChildAccessible::setText(QAccessible::Text, const QString&) {}

QAccessible::State ChartChildAccessible::state() const
{
    QAccessible::State state;
    // A destroyed chart and a hidden one are both reported as invisible.
    state.invisible = !chart_ || !chart_->isVisible();
    return state;
}

QRect ChartChildAccessible::onScreen(const QRectF& box) const
{
    if (!chart_ || box.isEmpty())
        return {};
    // toAlignedRect takes the smallest whole-pixel rectangle that covers the box, so fractional
    // edges round outward before the top-left is mapped to the screen.
    const QRect pixels = box.toAlignedRect();
    return QRect(chart_->mapToGlobal(pixels.topLeft()), pixels.size());
}

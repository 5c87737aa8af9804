// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ChartLabelAccessible.h"

#include "ChartDescription.h"
#include "DecimalSeparator.h"
#include "DesignToQt.h"
#include "TChart.h"

ChartLabelAccessible::ChartLabelAccessible(TChart* chart, std::optional<AxisId> axis)
    : ChartChildAccessible(chart), axis_(axis)
{
}

QString ChartLabelAccessible::text(QAccessible::Text t) const
{
    // Only the name carries text, and a label whose chart is gone (chart() null) is blank; rect()
    // likewise gives an empty rectangle then.
    if (t != QAccessible::Name || !chart())
        return {};
    if (!axis_)
        return toQString(chart()->design().title);
    // An axis label's name is built from that axis as the chart describes it now, with the user's
    // decimal separator, so each zoom changes it.
    return QString::fromStdString(describeAxis(describedAxis(*chart(), *axis_), userDecimalSeparator()));
}

QRect ChartLabelAccessible::rect() const
{
    if (!chart())
        return {};
    const ChartGeometry& geometry = chart()->chartGeometry();
    // The label lies on the box the layout gives the title or that axis' title, turned into screen
    // coordinates by onScreen.
    return onScreen(axis_ ? geometry.axisTitleBox(*axis_) : geometry.titleBox());
}

QAccessible::Role ChartLabelAccessible::role() const
{
    return QAccessible::StaticText;
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include "ChartChildAccessible.h"
#include "ChartDesign.h"

#include <optional>

/// A text the chart draws, as a child of the chart's accessible interface:
/// its title, or an axis' title, named with the range the axis shows now
/// ("мнимая ось от −2 до 2"). It lies where the text is drawn, so that a
/// screen reader's review of the screen reads it there.
class ChartLabelAccessible : public ChartChildAccessible {
public:
    /// The chart's title without `axis`, else that axis' title.
    explicit ChartLabelAccessible(TChart* chart, std::optional<AxisId> axis = std::nullopt);

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override;

private:
    std::optional<AxisId> axis_;
};

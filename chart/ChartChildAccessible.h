// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleInterface>
#include <QPointer>

class TChart;

/// Something the chart shows that assistive technology sees as a child of
/// the chart's interface: a title, an axis, a plotted root. It has no widget
/// of its own and no children; once its chart is gone it is no longer valid.
class ChartChildAccessible : public QAccessibleInterface {
public:
    explicit ChartChildAccessible(TChart* chart);
    ~ChartChildAccessible() override;

    bool isValid() const override;
    QObject* object() const override;
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int index) const override;
    int childCount() const override;
    int indexOfChild(const QAccessibleInterface* child) const override;
    QAccessibleInterface* childAt(int x, int y) const override;
    void setText(QAccessible::Text t, const QString& text) override;
    QAccessible::State state() const override;

protected:
    /// The chart, or nullptr once it is gone.
    TChart* chart() const;
    /// `box`, in the chart's pixels, on the screen.
    QRect onScreen(const QRectF& box) const;

private:
    QPointer<TChart> chart_;
};

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "TChartAccessible.h"

#include "ChartDescription.h"
#include "ChartLabelAccessible.h"
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#include "ChartNoticeAccessible.h"
#endif
#include "DecimalSeparator.h"
#include "DesignToQt.h"
#include "KeptPoints.h"
#include "RootPointAccessible.h"
#include "TChart.h"
#include "TPointSeries.h"

#include <QLibraryInfo>
#include <QVersionNumber>

namespace {

// Where the children that are always there stand among them.
constexpr std::size_t kBottomAxisPart = 1;
constexpr std::size_t kLeftAxisPart = 2;
[[maybe_unused]] constexpr std::size_t kNoticePart = 3;

QAccessibleInterface* chartFactory(const QString& className, QObject* object)
{
    if (className != QLatin1String("TChart"))
        return nullptr;
    auto* chart = qobject_cast<TChart*>(object);
    return chart ? new TChartAccessible(chart) : nullptr;
}

void announce(QAccessibleInterface* iface, QAccessible::Event event)
{
    QAccessibleEvent change(iface, event);
    QAccessible::updateAccessibility(&change);
}

// Qt 6.11 and later announce an interface gone when it is deleted, while it
// can still be asked its name; before, whoever deleted it had to. Asked of
// the Qt the program runs with, which may be newer than the one it was
// built with.
bool qtAnnouncesDeletion()
{
    static const bool announces = QLibraryInfo::version() >= QVersionNumber(6, 11);
    return announces;
}

RootPointAccessible* rootChild(QAccessible::Id id)
{
    return static_cast<RootPointAccessible*>(QAccessible::accessibleInterface(id));
}

} // namespace

TChartAccessible::TChartAccessible(TChart* chart)
    : QAccessibleWidget(chart, QAccessible::Chart),
      shownBottom_(chart->range(AxisId::Bottom)),
      shownLeft_(chart->range(AxisId::Left))
{
    // The cache owns the children and gives each the id that assistive
    // technology knows it by.
    const auto keep = [this](QAccessibleInterface* part) {
        parts_.push_back(QAccessible::registerAccessibleInterface(part));
    };
    keep(new ChartLabelAccessible(chart));
    keep(new ChartLabelAccessible(chart, AxisId::Bottom));
    keep(new ChartLabelAccessible(chart, AxisId::Left));
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
    // Qt 6.8 tells assistive technology a message of the program's own;
    // before, a notification that comes into view does.
    keep(new ChartNoticeAccessible(chart));
#endif

    QObject::connect(chart->series(), &TPointSeries::changed, &context_, [this] { seriesChanged(); });
    QObject::connect(chart, &TChart::rangesChanged, &context_, [this] { rangesChanged(); });
}

TChartAccessible::~TChartAccessible()
{
    for (const auto* ids : {&parts_, &roots_}) {
        for (QAccessible::Id id : *ids)
            QAccessible::deleteAccessibleInterface(id);
    }
}

void TChartAccessible::installFactory()
{
    static const bool installed = [] {
        QAccessible::installFactory(chartFactory);
        return true;
    }();
    Q_UNUSED(installed);
}

TChart* TChartAccessible::chart() const
{
    return static_cast<TChart*>(widget());
}

QString TChartAccessible::text(QAccessible::Text t) const
{
    switch (t) {
    case QAccessible::Name:
        return toQString(chart()->design().title);
    case QAccessible::Description:
        return QString::fromStdString(describeChart(describedAxis(*chart(), AxisId::Bottom),
                                                    describedAxis(*chart(), AxisId::Left),
                                                    chart()->series()->points(),
                                                    userDecimalSeparator()));
    default:
        return QAccessibleWidget::text(t);
    }
}

int TChartAccessible::childCount() const
{
    syncRoots();
    return static_cast<int>(parts_.size() + roots_.size());
}

QAccessibleInterface* TChartAccessible::child(int index) const
{
    if (index < 0 || index >= childCount())
        return nullptr;
    const auto i = static_cast<std::size_t>(index);
    return QAccessible::accessibleInterface(i < parts_.size() ? parts_[i] : roots_[i - parts_.size()]);
}

int TChartAccessible::indexOfChild(const QAccessibleInterface* child) const
{
    for (int i = 0; i < childCount(); ++i) {
        if (this->child(i) == child)
            return i;
    }
    return -1;
}

void TChartAccessible::seriesChanged()
{
    if (!rootsCurrent_)
        return;
    rootsCurrent_ = false;
    // The show-roots command empties the series and fills it again point by
    // point. The children follow once it is done, back in the event loop, so
    // that a root plotted again as it was stays the same child; whoever asks
    // for them before then brings them up to date first.
    if (QAccessible::isActive())
        QMetaObject::invokeMethod(&context_, [this] { syncRoots(); }, Qt::QueuedConnection);
}

void TChartAccessible::syncRoots() const
{
    if (rootsCurrent_)
        return;
    rootsCurrent_ = true;
    const bool listened = QAccessible::isActive();
    const std::vector<RootPoint>& points = chart()->series()->points();
    std::vector<RootPoint> before;
    for (QAccessible::Id id : roots_)
        before.push_back(rootChild(id)->point());

    std::vector<QAccessible::Id> after(points.size());
    std::vector<bool> made(points.size(), true);
    std::vector<bool> stays(roots_.size(), false);
    for (const KeptPoint& kept : keptPoints(before, points)) {
        after[kept.after] = roots_[kept.before];
        made[kept.after] = false;
        stays[kept.before] = true;
    }
    bool changed = false;
    // Each child gone is announced, once, while it can still be asked its
    // name and is still among the children.
    for (std::size_t i = roots_.size(); i-- > 0;) {
        if (stays[i])
            continue;
        if (listened && !qtAnnouncesDeletion())
            announce(QAccessible::accessibleInterface(roots_[i]), QAccessible::ObjectDestroyed);
        QAccessible::deleteAccessibleInterface(roots_[i]);
        roots_.erase(roots_.begin() + static_cast<std::ptrdiff_t>(i));
        changed = true;
    }
    for (std::size_t i = 0; i < points.size(); ++i) {
        if (made[i])
            after[i] = QAccessible::registerAccessibleInterface(new RootPointAccessible(chart(), points[i]));
    }
    roots_ = std::move(after);
    for (std::size_t i = 0; i < roots_.size(); ++i) {
        if (!made[i])
            continue;
        changed = true;
        if (listened)
            announce(QAccessible::accessibleInterface(roots_[i]), QAccessible::ObjectCreated);
    }
    if (listened && changed)
        announce(const_cast<TChartAccessible*>(this), QAccessible::DescriptionChanged);
}

void TChartAccessible::rangesChanged()
{
    const AxisRange bottom = chart()->range(AxisId::Bottom);
    const AxisRange left = chart()->range(AxisId::Left);
    const DescribedAxis wasBottom{{}, shownBottom_};
    const DescribedAxis wasLeft{{}, shownLeft_};
    shownBottom_ = bottom;
    shownLeft_ = left;
    if (!QAccessible::isActive())
        return;
    syncRoots();
    // The axes' names tell their ranges; a root's tells whether it lies
    // outside them, which a zoom may change.
    announce(QAccessible::accessibleInterface(parts_[kBottomAxisPart]), QAccessible::NameChanged);
    announce(QAccessible::accessibleInterface(parts_[kLeftAxisPart]), QAccessible::NameChanged);
    for (QAccessible::Id id : roots_) {
        const RootPoint& point = rootChild(id)->point();
        if (withinAxes(point.x, point.y, wasBottom, wasLeft)
            != withinAxes(point.x, point.y, {{}, bottom}, {{}, left}))
            announce(QAccessible::accessibleInterface(id), QAccessible::NameChanged);
    }
    announce(this, QAccessible::DescriptionChanged);
}

void TChartAccessible::announcePlot()
{
    if (!QAccessible::isActive())
        return;
    syncRoots();
    const QString plot = QString::fromStdString(describePlot(describedAxis(*chart(), AxisId::Bottom),
                                                             describedAxis(*chart(), AxisId::Left),
                                                             chart()->series()->points(),
                                                             userDecimalSeparator()));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QAccessibleAnnouncementEvent announcement(chart(), plot);
    QAccessible::updateAccessibility(&announcement);
#else
    QAccessibleInterface* notice = QAccessible::accessibleInterface(parts_[kNoticePart]);
    notice->setText(QAccessible::Name, plot);
    announce(notice, QAccessible::ObjectShow);
#endif
}

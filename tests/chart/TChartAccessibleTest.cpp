// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "TChart.h"
#include "TChartAccessible.h"
#include "TPointSeries.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTest>
#include <QVersionNumber>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// One event as assistive technology would have received it.
struct Heard {
    QAccessible::Event type;
    QAccessible::Role role;
    // The Name text as the interface gives it when the event is handled, so it is the text after
    // the change. For announcements it is the message instead.
    QString name;

    // Memberwise equality lets whole expected event lists be compared with EXPECT_EQ.
    friend bool operator==(const Heard&, const Heard&) = default;
};

// Lets gtest print a mismatched event as its type, role and name instead of raw bytes.
std::ostream& operator<<(std::ostream& out, const Heard& heard)
{
    return out << "{event " << heard.type << ", role " << heard.role << ", " << heard.name.toStdString() << '}';
}

// Set only between a fixture's constructor and destructor. While it is null, recordEvent drops
// every event.
std::vector<Heard>* heardEvents = nullptr;

// Installed as Qt's update handler by the fixture. It keeps events from the chart and its direct
// children, in the order Qt delivers them.
void recordEvent(QAccessibleEvent* event)
{
    QAccessibleInterface* iface = event->accessibleInterface();
    // Only what the chart and its children say counts here.
    if (!heardEvents || !iface)
        return;
    // The chart is the source itself if its role is Chart, otherwise its parent must be. Events
    // from other widgets, or from deeper descendants, are dropped.
    QAccessibleInterface* chart = iface->role() == QAccessible::Chart ? iface : iface->parent();
    if (!chart || chart->role() != QAccessible::Chart)
        return;
    QString name = iface->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    // The announcement text travels in the event's message, not in the interface's name. Qt has
    // this event type only from 6.8.
    if (event->type() == QAccessible::Announcement)
        name = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
    heardEvents->push_back({event->type(), iface->role(), name});
}

const QString kChartName = QStringLiteral("Корни");
const QString kBottomAxis = QStringLiteral("действительная ось от \u22124 до 1");
const QString kLeftAxis = QStringLiteral("мнимая ось от \u22122 до 2");

class ChartAccessibility : public testing::Test {
protected:
    // The program installs the factory before it makes its window.
    static void SetUpTestSuite() { TChartAccessible::installFactory(); }

    // The Russian locale gives the comma decimal separator the expected names use. The previous
    // update handler is kept so the destructor can put it back.
    ChartAccessibility()
    {
        QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
        chart.resize(609, 425);
        previousHandler = QAccessible::installUpdateHandler(recordEvent);
        heardEvents = &heard;
    }
    // Recording stops before the old handler returns, and the locale goes back to C, so no later
    // test inherits either.
    ~ChartAccessibility() override
    {
        heardEvents = nullptr;
        QAccessible::installUpdateHandler(previousHandler);
        QLocale::setDefault(QLocale::c());
    }

    // The interface comes from the factory installed in SetUpTestSuite.
    QAccessibleInterface* chartInterface() { return QAccessible::queryAccessibleInterface(&chart); }

    // The chart's children of `role`.
    QList<QAccessibleInterface*> children(QAccessible::Role role)
    {
        // Keeps the chart's child order, which the tests rely on: title, bottom axis, left axis,
        // then the roots.
        QList<QAccessibleInterface*> found;
        QAccessibleInterface* iface = chartInterface();
        for (int i = 0; i < iface->childCount(); ++i) {
            if (iface->child(i)->role() == role)
                found << iface->child(i);
        }
        return found;
    }

    QStringList names(QAccessible::Role role)
    {
        QStringList list;
        for (QAccessibleInterface* child : children(role))
            list << child->text(QAccessible::Name);
        return list;
    }

    // As the show-roots command fills the series.
    void plot(const std::vector<RootPoint>& points)
    {
        // Clearing and then re-adding is what lets the event tests check that unchanged roots
        // survive a replot untouched.
        chart.series()->clear();
        for (const RootPoint& point : points)
            chart.series()->addPoint(point);
    }

    TChart chart;
    std::vector<Heard> heard;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

TEST_F(ChartAccessibility, IsAChartNamedByItsTitleWithItsTitleAndAxesWhereTheyAreDrawn)
{
    QAccessibleInterface* iface = chartInterface();
    ASSERT_NE(iface, nullptr);
    EXPECT_EQ(iface->role(), QAccessible::Chart);
    EXPECT_EQ(iface->text(QAccessible::Name), kChartName);
    const QString description = iface->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(kBottomAxis)) << description.toStdString();
    EXPECT_TRUE(description.contains(kLeftAxis)) << description.toStdString();
    EXPECT_TRUE(description.contains(QStringLiteral("Корней на графике нет"))) << description.toStdString();
    EXPECT_FALSE(iface->state().focusable) << "the chart takes no focus";

    // A screen reader's review of the screen reads the texts where they are.
    const ChartGeometry& geometry = chart.chartGeometry();
    // Listed in the order the static-text children are expected: title, bottom axis title, left
    // axis title.
    const struct {
        QString name;
        QRectF box;
    } labels[] = {{kChartName, geometry.titleBox()},
                  {kBottomAxis, geometry.axisTitleBox(AxisId::Bottom)},
                  {kLeftAxis, geometry.axisTitleBox(AxisId::Left)}};
    const QList<QAccessibleInterface*> texts = children(QAccessible::StaticText);
    ASSERT_EQ(texts.size(), 3);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(texts[i]->text(QAccessible::Name), labels[i].name);
        // rect() is in global coordinates, so the widget-space centre of each box is mapped with
        // mapToGlobal first.
        EXPECT_TRUE(texts[i]->rect().contains(chart.mapToGlobal(labels[i].box.center().toPoint())))
            << labels[i].name.toStdString();
        EXPECT_EQ(texts[i]->parent(), iface);
        // Checks that indexOfChild and child agree, so a screen reader can walk back and forth
        // between siblings.
        EXPECT_EQ(iface->child(iface->indexOfChild(texts[i])), texts[i]);
    }
    EXPECT_TRUE(children(QAccessible::Graphic).isEmpty()) << "no roots before any are plotted";
}

TEST_F(ChartAccessibility, RootsFollowTheSeriesEachWhereItIsDrawnOrWhereItLeavesTheView)
{
    QAccessibleInterface* iface = chartInterface();
    // Plotted out of order. The children come out ordered by real part (−2, −1, −1, −0.5, 3), with
    // p1 ahead of p5, which share −1. p3 (x = 3) and p5 (y = −7) lie outside the ranges and are
    // marked as outside the visible area.
    plot({{"p1", -1, 1}, {"p2", -0.5, 0.25}, {"p3", 3, 0}, {"p4", -2, 1}, {"p5", -1, -7}});

    const QStringList expected{QStringLiteral("p4: \u22122; 1"), QStringLiteral("p1: \u22121; 1"),
                               QStringLiteral("p5: \u22121; \u22127 (вне видимой области)"),
                               QStringLiteral("p2: \u22120,5; 0,25"),
                               QStringLiteral("p3: 3; 0 (вне видимой области)")};
    EXPECT_EQ(names(QAccessible::Graphic), expected);
    const QString description = iface->text(QAccessible::Description);
    // The description closes with the count, then every name joined by ". ", then a final period.
    EXPECT_TRUE(description.endsWith(QStringLiteral("Корней на графике: 5. ") + expected.join(QStringLiteral(". "))
                                     + QLatin1Char('.')))
        << description.toStdString();

    const QList<QAccessibleInterface*> roots = children(QAccessible::Graphic);
    for (QAccessibleInterface* root : roots) {
        EXPECT_EQ(root->parent(), iface);
        EXPECT_EQ(iface->child(iface->indexOfChild(root)), root);
    }
    // A screen magnifier or a touch explorer finds the star where it is
    // drawn; a root outside the ranges lies on the edge of the plotting
    // area it would come in by.
    const ChartGeometry& geometry = chart.chartGeometry();
    // Where p1 at (−1, 1) is drawn. p1 is the second child in the order above.
    const QPoint star = chart.mapToGlobal(geometry.mapToWidget(-1, 1).toPoint());
    EXPECT_TRUE(roots[1]->rect().contains(star));
    EXPECT_EQ(iface->childAt(star.x(), star.y()), roots[1]);
    // p5 at (−1, −7) is clamped to y = −2, the lower end of the left range. p3 at (3, 0) is
    // clamped to x = 1, the right end of the bottom range.
    EXPECT_EQ(roots[2]->rect().center(), chart.mapToGlobal(geometry.mapToWidget(-1, -2).toPoint()));
    EXPECT_EQ(roots[4]->rect().center(), chart.mapToGlobal(geometry.mapToWidget(1, 0).toPoint()));

    // An empty plot removes every root child and switches the description to its no-roots
    // sentence.
    plot({});
    EXPECT_TRUE(children(QAccessible::Graphic).isEmpty());
    EXPECT_TRUE(iface->text(QAccessible::Description).endsWith(QStringLiteral("Корней на графике нет.")));
}

// The names are read again after the locale changes, without replotting, and the separator
// follows. So a name is formatted when it is asked for.
TEST_F(ChartAccessibility, NumbersTakeTheTablesDecimalSeparator)
{
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    plot({{"p1", -0.5, 1.5}});
    EXPECT_EQ(names(QAccessible::Graphic), QStringList{QStringLiteral("p1: \u22120.5; 1.5")});
    QLocale::setDefault(QLocale(QLocale::Russian, QLocale::Russia));
    EXPECT_EQ(names(QAccessible::Graphic), QStringList{QStringLiteral("p1: \u22120,5; 1,5")});
}

// Qt hands accessibility events on only while assistive technology listens,
// which needs a platform with an accessibility bridge and its bus; CTest runs
// these once more inside such a session (tools/session/display_session.py), where
// ROOTS_REQUIRE_ACCESSIBILITY makes a missing bridge a failure.
class ChartAccessibilityEvents : public ChartAccessibility {
protected:
    // The wait of up to 60 s is made only on xcb. Anywhere else, or on a timeout, the test is
    // skipped, unless ROOTS_REQUIRE_ACCESSIBILITY is set; then FAIL() ends SetUp as a failure
    // before the skip is reached.
    void SetUp() override
    {
        // The bridge becomes active once it has found the bus.
        const bool bridge = QGuiApplication::platformName() == QLatin1String("xcb");
        if (bridge && QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000))
            return;
        if (qEnvironmentVariableIsSet("ROOTS_REQUIRE_ACCESSIBILITY"))
            FAIL() << "the accessibility bridge did not become active";
        GTEST_SKIP() << "no assistive technology bus here; the AT-SPI session runs these";
    }

    // The events of a change are told once the change is done, when the
    // program returns to its event loop.
    std::vector<Heard> heardAfter(const std::function<void()>& change)
    {
        // Clearing first leaves only the change's own events. processEvents lets the chart tell
        // the events it deferred.
        heard.clear();
        change();
        QCoreApplication::processEvents();
        return heard;
    }
};

// The roots `names` announced gone, then `rest`. Qt 6.11 and later announce
// a child gone themselves, as it is deleted, which the chart then leaves to
// them.
std::vector<Heard> goneThen(const QStringList& names, std::vector<Heard> rest)
{
    // Chooses by the Qt library loaded at run time, not the one compiled against. Before 6.11 it
    // expects one ObjectDestroyed per name, in the order given, ahead of rest.
    std::vector<Heard> events;
    if (QLibraryInfo::version() < QVersionNumber(6, 11)) {
        for (const QString& name : names)
            events.push_back({QAccessible::ObjectDestroyed, QAccessible::Graphic, name});
    }
    events.insert(events.end(), rest.begin(), rest.end());
    return events;
}

TEST_F(ChartAccessibilityEvents, ChangesTouchOnlyTheRootsThatChanged)
{
    // Named by the chart's title, because Name is read when the event is handled.
    const Heard descriptionChanged{QAccessible::DescriptionChanged, QAccessible::Chart, kChartName};
    const auto created = [](const char* name) {
        return Heard{QAccessible::ObjectCreated, QAccessible::Graphic, QString::fromUtf8(name)};
    };
    chart.series()->addPoint({"p1", -1, 1});
    // No interface exists yet, so adding p1 tells nothing.
    EXPECT_TRUE(heardAfter([] {}).empty()) << "nothing is announced before anyone asked for the chart";

    // Asking for the children builds them, so from here on changes are announced.
    chartInterface()->childCount();
    // Only p2 is created. p1 keeps its child, and the description changes once.
    EXPECT_EQ(heardAfter([this] { chart.series()->addPoint({"p2", -2, 0}); }),
              (std::vector<Heard>{created("p2: \u22122; 0"), descriptionChanged}));

    // p3 goes between p2 and p1; they stay as they are.
    EXPECT_EQ(heardAfter([this] { chart.series()->addPoint({"p3", -1.5, 0}); }),
              (std::vector<Heard>{created("p3: \u22121,5; 0"), descriptionChanged}));

    // Plotting again what is plotted changes nothing.
    EXPECT_TRUE(heardAfter([this] { plot({{"p1", -1, 1}, {"p2", -2, 0}, {"p3", -1.5, 0}}); }).empty());

    // p2 changes: it goes and comes back elsewhere.
    EXPECT_EQ(heardAfter([this] { plot({{"p1", -1, 1}, {"p2", 0.5, 0}, {"p3", -1.5, 0}}); }),
              goneThen({QStringLiteral("p2: \u22122; 0")}, {created("p2: 0,5; 0"), descriptionChanged}));

    // The expected order p2, p1, p3 is the children's order by real part (p3 −1.5, p1 −1, p2 0.5),
    // reversed.
    EXPECT_EQ(heardAfter([this] { chart.series()->clear(); }),
              goneThen({QStringLiteral("p2: 0,5; 0"), QStringLiteral("p1: \u22121; 1"),
                        QStringLiteral("p3: \u22121,5; 0")},
                       {descriptionChanged}));
}

// p1 (−1, 1) falls outside the zoomed bottom range −3 to −1.5, while p2 (−2, 0) stays inside. So
// p2 tells nothing, and neither does the unchanged title.
TEST_F(ChartAccessibilityEvents, ZoomingRetellsTheRangesAndWhichRootsAreOutside)
{
    QAccessibleInterface* iface = chartInterface();
    plot({{"p1", -1, 1}, {"p2", -2, 0}});
    // Builds the children so the zoom's changes are told. The clear drops the events from building
    // them.
    iface->childCount();
    heard.clear();

    chart.zoomTo({-3, -1.5}, {-1, 0.5});
    const QString zoomedBottom = QStringLiteral("действительная ось от \u22123 до \u22121,5");
    const QString zoomedLeft = QStringLiteral("мнимая ось от \u22121 до 0,5");
    const QString outside = QStringLiteral("p1: \u22121; 1 (вне видимой области)");
    EXPECT_EQ(heard, (std::vector<Heard>{
                         {QAccessible::NameChanged, QAccessible::StaticText, zoomedBottom},
                         {QAccessible::NameChanged, QAccessible::StaticText, zoomedLeft},
                         {QAccessible::NameChanged, QAccessible::Graphic, outside},
                         {QAccessible::DescriptionChanged, QAccessible::Chart, kChartName},
                     }));
    const QString description = iface->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(zoomedBottom)) << description.toStdString();
    EXPECT_TRUE(description.contains(zoomedLeft)) << description.toStdString();
    EXPECT_TRUE(description.endsWith(outside + QLatin1Char('.'))) << description.toStdString();

    heard.clear();
    chart.undoZoom();
    EXPECT_EQ(names(QAccessible::Graphic),
              (QStringList{QStringLiteral("p2: \u22122; 0"), QStringLiteral("p1: \u22121; 1")}));
    // Undoing repeats the same four kinds of change in reverse: both axis names, p1's name back
    // without its outside mark, and the description.
    EXPECT_EQ(heard.size(), 4u) << "both axes, p1 back in view, the description";
}

TEST_F(ChartAccessibilityEvents, APlotIsAnnouncedOnceEachTimeItIsMade)
{
    const struct {
        std::vector<RootPoint> points;
        QString said;
    } plots[] = {
        {{}, QStringLiteral("Корней на графике нет.")},
        {{{"p1", -1, 1}, {"p2", 3, 0}},
         QStringLiteral("Корней на графике: 2. p1: \u22121; 1. p2: 3; 0 (вне видимой области).")},
    };
    // announcePlot belongs to TChartAccessible, not to QAccessibleInterface, so the interface is
    // cast down.
    auto* iface = dynamic_cast<TChartAccessible*>(chartInterface());
    ASSERT_NE(iface, nullptr);
    for (const auto& made : plots) {
        // Each plot is made twice, so an identical second announcement must still be told, not
        // swallowed as unchanged.
        for (int time = 0; time < 2; ++time) {
            plot(made.points);
            heard.clear();
            iface->announcePlot();
            // Where Qt has its announcement event (6.8), the chart makes it;
            // before, the chart's notification comes into view, named with
            // what was plotted.
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            const Heard said{QAccessible::Announcement, QAccessible::Chart, made.said};
#else
            const Heard said{QAccessible::ObjectShow, QAccessible::Notification, made.said};
#endif
            // Counting the one expected event, rather than comparing the whole list, ignores
            // anything else heard alongside it.
            EXPECT_EQ(std::count(heard.begin(), heard.end(), said), 1) << made.said.toStdString();
        }
    }
}

} // namespace

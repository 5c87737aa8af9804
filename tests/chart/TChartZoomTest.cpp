// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "TChart.h"

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QRubberBand>
#include <QTest>
#include <QVBoxLayout>

#include <gtest/gtest.h>

namespace {

// Mouse events go straight to the chart, as the window delivers them while
// the chart holds the mouse during a drag.
void send(TChart& chart, QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
{
    // Local and global positions are both set, as a real event carries them. sendEvent delivers it
    // synchronously to the chart, with no window in between.
    QMouseEvent event(type, QPointF(at), QPointF(chart.mapToGlobal(at)), button, held, Qt::NoModifier);
    QApplication::sendEvent(&chart, &event);
}

class TChartZoom : public testing::Test {
protected:
    TChartZoom() { chart.resize(609, 425); }

    QPoint pixelOf(double x, double y) const { return chart.chartGeometry().mapToWidget(x, y).toPoint(); }

    void send(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons held)
    {
        ::send(chart, type, at, button, held);
    }

    // A press, two moves through the midpoint to the end, and a release. The button is held
    // through the moves and gone on release, as the buttons state of real events reports it.
    void drag(Qt::MouseButton button, QPoint from, QPoint to)
    {
        send(QEvent::MouseButtonPress, from, button, button);
        send(QEvent::MouseMove, (from + to) / 2, Qt::NoButton, button);
        send(QEvent::MouseMove, to, Qt::NoButton, button);
        send(QEvent::MouseButtonRelease, to, button, Qt::NoButton);
    }

    // The unzoomed ranges every undo must bring back.
    void expectDesignRanges()
    {
        EXPECT_EQ(chart.range(AxisId::Bottom), (AxisRange{-4, 1}));
        EXPECT_EQ(chart.range(AxisId::Left), (AxisRange{-2, 2}));
    }

    TChart chart;
};

TEST_F(TChartZoom, LeftDragDownRightZoomsAndUpLeftRestores)
{
    drag(Qt::LeftButton, pixelOf(-2, 1), pixelOf(0, -1));
    // One pixel's worth of the bottom axis, whose unzoomed span is 5. The bound of two pixels
    // absorbs the rounding in pixelOf at both ends.
    const double pixel = 5.0 / chart.chartGeometry().plotArea().width();
    EXPECT_NEAR(chart.range(AxisId::Bottom).minimum, -2, 2 * pixel);
    EXPECT_NEAR(chart.range(AxisId::Bottom).maximum, 0, 2 * pixel);
    EXPECT_NEAR(chart.range(AxisId::Left).minimum, -1, 0.05);
    EXPECT_NEAR(chart.range(AxisId::Left).maximum, 1, 0.05);
    EXPECT_EQ(chart.chartGeometry().range(AxisId::Bottom), chart.range(AxisId::Bottom));

    // Any drag up and to the left undoes the zoom, wherever it starts.
    drag(Qt::LeftButton, QPoint(300, 300), QPoint(200, 200));
    expectDesignRanges();
}

TEST_F(TChartZoom, RightDragAndClicksLeaveTheRangesAlone)
{
    drag(Qt::RightButton, pixelOf(-2, 1), pixelOf(0, -1));
    expectDesignRanges();
    drag(Qt::RightButton, pixelOf(0, -1), pixelOf(-2, 1));
    expectDesignRanges();
    // A drag of one pixel each way counts as a click and zooms nothing.
    drag(Qt::LeftButton, QPoint(200, 200), QPoint(201, 201));
    expectDesignRanges();
}

enum class DragOutcome { Zooms, UndoesTheZoom, Nothing };

// A left-button drag by `vector` pixels, from the middle of a zoomed chart.
struct ZoomDragCase {
    const char* name;
    QPoint vector;
    DragOutcome outcome;
};

void PrintTo(const ZoomDragCase& c, std::ostream* os) { *os << c.name; }

class ZoomDrags : public TChartZoom, public testing::WithParamInterface<ZoomDragCase> {};

TEST_P(ZoomDrags, ZoomDownRightFromThreePixelsAndUndoUpOrLeft)
{
    const ZoomDragCase& c = GetParam();
    // Zooms first, so that an undo can be told apart from doing nothing.
    drag(Qt::LeftButton, pixelOf(-3, 1.5), pixelOf(0, -1.5));
    const AxisRange bottom = chart.range(AxisId::Bottom);
    const AxisRange left = chart.range(AxisId::Left);
    ASSERT_NE(bottom, (AxisRange{-4, 1})) << "zoomed, so that undoing it shows";

    const QPoint from = chart.chartGeometry().plotArea().center().toPoint();
    drag(Qt::LeftButton, from, from + c.vector);
    switch (c.outcome) {
    case DragOutcome::Zooms:
        EXPECT_LT(chart.range(AxisId::Bottom).span(), bottom.span());
        EXPECT_LT(chart.range(AxisId::Left).span(), left.span());
        break;
    case DragOutcome::UndoesTheZoom:
        expectDesignRanges();
        break;
    case DragOutcome::Nothing:
        EXPECT_EQ(chart.range(AxisId::Bottom), bottom);
        EXPECT_EQ(chart.range(AxisId::Left), left);
        break;
    }
}

// Zooming needs both components to be at least three pixels down-right. Any upward or leftward
// component undoes the zoom. Anything else, such as 40 by 2, changes nothing.
INSTANTIATE_TEST_SUITE_P(Table, ZoomDrags, testing::Values(
    ZoomDragCase{"DownRight", {40, 40}, DragOutcome::Zooms},
    ZoomDragCase{"DownRightThreePixels", {3, 3}, DragOutcome::Zooms},
    ZoomDragCase{"DownRightTwoPixels", {2, 2}, DragOutcome::Nothing},
    ZoomDragCase{"RightButTwoPixelsDown", {40, 2}, DragOutcome::Nothing},
    ZoomDragCase{"DownButTwoPixelsRight", {2, 40}, DragOutcome::Nothing},
    ZoomDragCase{"UpLeft", {-40, -40}, DragOutcome::UndoesTheZoom},
    ZoomDragCase{"UpOnly", {0, -40}, DragOutcome::UndoesTheZoom},
    ZoomDragCase{"LeftOnly", {-40, 0}, DragOutcome::UndoesTheZoom},
    ZoomDragCase{"UpRight", {40, -40}, DragOutcome::UndoesTheZoom},
    ZoomDragCase{"DownLeft", {-40, 40}, DragOutcome::UndoesTheZoom}
), [](const auto& info) { return std::string(info.param.name); });

TEST_F(TChartZoom, ZoomingInStopsBeforeTheValuesRunOutOfPrecision)
{
    // Each small drag shrinks the ranges about a hundredfold; without a
    // floor the ticks of a 1e-15 wide range could not be counted.
    const QRectF area = chart.chartGeometry().plotArea();
    const QPoint middle = area.center().toPoint();
    // Twenty drags of four pixels each, from the same middle point.
    for (int i = 0; i < 20; ++i)
        drag(Qt::LeftButton, middle, middle + QPoint(4, 4));
    const AxisRange bottom = chart.range(AxisId::Bottom);
    // The floor: the bottom span never drops below 5e-6, however often one zooms in.
    EXPECT_GE(bottom.maximum - bottom.minimum, 5e-6);
    EXPECT_LT(bottom.maximum - bottom.minimum, 1e-3) << "zooming in still works";
    // Ticks can still be counted and the chart still renders at the floor.
    EXPECT_FALSE(chart.chartGeometry().ticks(AxisId::Bottom).majors.empty());
    EXPECT_FALSE(chart.toImage().isNull());
}

// The chart in a shown, active window, next to an editor that has the focus
// (the chart takes none), as in the program's window.
class TChartDragEnd : public testing::Test {
protected:
    TChartDragEnd()
    {
        // Adding the editor and the chart to the layout parents them to the window, so the window
        // deletes them.
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(editor);
        layout->addWidget(chart);
        // With no focus of its own, the chart leaves the focus with the editor, as in the
        // program's window.
        chart->setFocusPolicy(Qt::NoFocus);
        chart->setMinimumSize(609, 425);
        window.show();
        activate(window);
        editor->setFocus();
    }

    // The rubber band is a child of the chart. The tests call this only after startDrag has
    // pressed, so it is there to find.
    QRubberBand* band() const { return chart->findChild<QRubberBand*>(); }

    // As the window system makes a window active, events and all.
    static void activate(QWidget& widget)
    {
        widget.activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(&widget));
    }

    // Starts a drag from (-2, 1) that would zoom to (0, -1) on release.
    void startDrag()
    {
        from = chart->chartGeometry().mapToWidget(-2, 1).toPoint();
        to = chart->chartGeometry().mapToWidget(0, -1).toPoint();
        // A press and a move with the left button held, so the rubber band shows and a release
        // would zoom.
        send(*chart, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        send(*chart, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
        ASSERT_TRUE(band()->isVisible()) << "the drag has begun";
    }

    // No rectangle left behind, and the release, should it come, zooms nowhere.
    void expectDragEnded()
    {
        EXPECT_FALSE(band()->isVisible());
        // A late release must neither show the band again nor zoom: both ranges stay unzoomed.
        send(*chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
        EXPECT_FALSE(band()->isVisible());
        EXPECT_EQ(chart->range(AxisId::Bottom), (AxisRange{-4, 1}));
        EXPECT_EQ(chart->range(AxisId::Left), (AxisRange{-2, 2}));
    }

    QWidget window;
    QLineEdit* editor = new QLineEdit;
    TChart* chart = new TChart;
    QPoint from;
    QPoint to;
};

TEST_F(TChartDragEnd, UndisturbedDragZooms)
{
    startDrag();
    send(*chart, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    EXPECT_FALSE(band()->isVisible());
    EXPECT_NEAR(chart->range(AxisId::Bottom).maximum, 0, 0.05);
}

TEST_F(TChartDragEnd, APopupMenuEndsTheDrag)
{
    startDrag();
    QMenu menu;
    menu.addAction(QStringLiteral("Copy"));
    menu.popup(chart->mapToGlobal(to));
    EXPECT_FALSE(band()->isVisible()) << "gone while the menu is open";
    menu.close();
    expectDragEnded();
}

TEST_F(TChartDragEnd, AnotherButtonEndsTheDrag)
{
    startDrag();
    // A right press while the left is held ends the drag. The right release follows with the left
    // button still reported held.
    send(*chart, QEvent::MouseButtonPress, to, Qt::RightButton, Qt::LeftButton | Qt::RightButton);
    send(*chart, QEvent::MouseButtonRelease, to, Qt::RightButton, Qt::LeftButton);
    expectDragEnded();
}

// Counts the Escape presses that reach a widget.
class EscapeCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        // Counts Escape key presses and never consumes the event, so it only observes what reaches
        // the editor.
        count += event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape;
        return false;
    }
};

TEST_F(TChartDragEnd, EscapeEndsTheDragAndGoesNoFurther)
{
    EscapeCounter reaching;
    editor->installEventFilter(&reaching);
    startDrag();
    // Escape goes to the focused editor, yet the chart takes it during the drag, so none reaches
    // the editor.
    QTest::keyClick(editor, Qt::Key_Escape);
    expectDragEnded();
    EXPECT_EQ(reaching.count, 0);

    QTest::keyClick(editor, Qt::Key_Escape);
    EXPECT_EQ(reaching.count, 1) << "without a drag, Escape reaches the focus as before";
}

TEST_F(TChartDragEnd, AnotherWindowEndsTheDrag)
{
    startDrag();
    QWidget box;
    box.show();
    // Merely showing another top-level window ends the drag.
    expectDragEnded();
}

TEST_F(TChartDragEnd, LosingTheActiveWindowEndsTheDrag)
{
    QWidget other;
    other.show();
    // The other window is shown first and this one made active again, so the later switch to it is
    // a real change of active window.
    activate(window);
    ASSERT_TRUE(chart->isActiveWindow());
    startDrag();
    activate(other);
    expectDragEnded();
}

TEST_F(TChartDragEnd, HidingTheChartEndsTheDrag)
{
    startDrag();
    // Hiding ends the drag. Showing the chart again does not bring the drag back.
    chart->hide();
    chart->show();
    expectDragEnded();
}

TEST_F(TChartDragEnd, LeavingTheChartDoesNotEndTheDrag)
{
    startDrag();
    // A Leave event alone keeps the band and the drag going.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(chart, &leave);
    EXPECT_TRUE(band()->isVisible());
}

} // namespace

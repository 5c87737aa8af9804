// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "Maincode.h"
#include "TChart.h"
#include "TPointSeries.h"

#include "WindowDriver.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QSet>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

// The accessible name the main window is expected to report, shared with the frame test below.
const QString kTitle = QStringLiteral("Переходная характеристика");

// Gives an empty string when Qt has no accessible interface for the object, so a missing interface
// shows up as a failed comparison rather than a null dereference.
QString nameOf(QObject* object)
{
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// Checks three things a screen reader needs from the grid: the Table role, a name taken from the
// caption, and a column header with a name and description for each of the two columns.
TEST(WindowAccessibility, TheTableIsNamedByItsCaptionAndItsHeadersTellTheirColumns)
{
    auto form = openMainForm(',');
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->StringGrid1);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->role(), QAccessible::Table);
    EXPECT_EQ(table->text(QAccessible::Name), QStringLiteral("Введите корни:"));

    // The caption is the table's label.
    QAccessibleInterface* caption = QAccessible::queryAccessibleInterface(form->StaticText1);
    // Each relation is a pair of interface and relation kind, so exactly one pair whose interface
    // is the table means the caption labels the table and nothing else.
    const auto labelled = caption->relations(QAccessible::Labelled);
    ASSERT_EQ(labelled.size(), 1);
    EXPECT_EQ(labelled.first().first, table);

    // Column 0 is the real part and column 1 the imaginary part; each header's name is its short
    // heading and its description the longer wording.
    const struct {
        int column;
        QString header;
        QString description;
    } columns[] = {{0, QStringLiteral("+1"), QStringLiteral("Действительная часть корня")},
                   {1, QStringLiteral("+i"), QStringLiteral("Мнимая часть корня")}};
    for (const auto& column : columns) {
        const QList<QAccessibleInterface*> headers =
            table->tableInterface()->cellAt(0, column.column)->tableCellInterface()->columnHeaderCells();
        ASSERT_EQ(headers.size(), 1) << column.column;
        EXPECT_EQ(headers.first()->text(QAccessible::Name), column.header);
        EXPECT_EQ(headers.first()->text(QAccessible::Description), column.description);
        // Qt makes header cells afresh for whoever asks and leaves them to
        // the asker, who hands them to its cache to be deleted.
        QAccessible::deleteAccessibleInterface(QAccessible::registerAccessibleInterface(headers.first()));
    }
}

TEST(WindowAccessibility, TheWindowIsAFrameNamedByItsTitle)
{
    auto form = openMainForm(',');
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(form.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->role(), QAccessible::Window);
    EXPECT_EQ(window->text(QAccessible::Name), kTitle);
    // The freshly opened form is expected to be the active window, which is what lets a screen
    // reader start reading inside it.
    EXPECT_TRUE(window->state().active);
    // The chart, grid and button must have the window itself as their accessible parent, so a
    // screen reader meets them directly under the frame.
    for (QWidget* widget : {static_cast<QWidget*>(form->Chart), static_cast<QWidget*>(form->StringGrid1),
                            static_cast<QWidget*>(form->Button1)})
        EXPECT_EQ(QAccessible::queryAccessibleInterface(widget)->parent(), window);
}

// Collects the warnings Qt prints while it lives.
class WarningCollector {
public:
    // Installing the handler hands back the one it replaces, which the destructor puts back; the
    // shared list is cleared so warnings from an earlier collector don't leak into this one.
    WarningCollector() : previous_(qInstallMessageHandler(collect)) { collected().clear(); }
    ~WarningCollector() { qInstallMessageHandler(previous_); }

    // The list is a function-local static because a Qt message handler is a plain function with no
    // object to write into.
    static QStringList& collected()
    {
        static QStringList warnings;
        return warnings;
    }

private:
    static void collect(QtMsgType type, const QMessageLogContext&, const QString& message)
    {
        // Only warnings and critical messages are kept; nothing is passed on to the previous
        // handler, so all messages are swallowed while a collector lives.
        if (type == QtWarningMsg || type == QtCriticalMsg)
            collected() << message;
    }

    QtMessageHandler previous_;
};

TEST(WindowAccessibility, EverythingInTheTableHasAPlaceInItWithoutAWarning)
{
    auto form = openMainForm(',');
    typeText(form.get(), "5");
    ASSERT_TRUE(form->StringGrid1->isEditing());
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(form->StringGrid1);

    // A screen reader asks each thing it meets where it stands among its
    // parent's children, and so each of its parents: the editor's, and the
    // scroll bars', which tell their values as the table scrolls.
    WarningCollector warnings;
    bool editorWithinTable = false;
    // The focus widget, which is the cell editor while editing, is put last so that `widget ==
    // met.last()` picks out the editor's chain alone.
    const QList<QWidget*> met{form->StringGrid1->horizontalScrollBar(), form->StringGrid1->verticalScrollBar(),
                              QApplication::focusWidget()};
    for (QWidget* widget : met) {
        // Climbs from each widget's interface until it reaches one without a parent, so every
        // ancestor pair on the way is visited once.
        for (QAccessibleInterface* up = QAccessible::queryAccessibleInterface(widget); up && up->parent();
             up = up->parent()) {
            // The index is discarded: the call is made only for any warning Qt prints when a child
            // cannot be found among its parent's children.
            up->parent()->indexOfChild(up);
            // Becomes true once some interface on the editor's chain has the table as its direct
            // parent, and stays true after that.
            editorWithinTable = editorWithinTable || (widget == met.last() && up->parent() == table);
        }
    }
    EXPECT_TRUE(editorWithinTable) << "the editor lies within the table";
    EXPECT_TRUE(WarningCollector::collected().isEmpty()) << WarningCollector::collected().join(u'\n').toStdString();
}

TEST(WindowAccessibility, TheCellEditorTellsWhichCellItEditsEmptyOrFilled)
{
    auto form = openMainForm(',');
    // Row 3 of column 1 is filled, so the cases cover an editor opened over an empty cell and one
    // opened over a filled cell.
    form->StringGrid1->setCell(1, 3, QStringLiteral("7"));
    const struct {
        int column;
        int row;
        QString name;
    } cells[] = {{0, 1, QStringLiteral("Строка 1, столбец +1 (действительная часть корня)")},
                 {1, 3, QStringLiteral("Строка 3, столбец +i (мнимая часть корня)")},
                 {1, 6, QStringLiteral("Строка 6, столбец +i (мнимая часть корня)")}};
    // For each cell, focus returns to the grid, the cell is made current and a typed character
    // opens the editor; moving focus to the button afterwards closes it before the next cell.
    for (const auto& cell : cells) {
        form->StringGrid1->setFocus();
        form->StringGrid1->setCurrentGridCell(cell.column, cell.row);
        typeText(form.get(), "5");
        ASSERT_TRUE(form->StringGrid1->isEditing());
        EXPECT_EQ(nameOf(QApplication::focusWidget()), cell.name);
        form->Button1->setFocus();
    }
}

TEST(WindowAccessibility, TheErrorMessageReadsAsTextAndTheLastBoxOutlivesItsClosing)
{
    auto form = openMainForm(',');
    // '1-2' in the real part cannot be parsed, so each click shows one error box.
    form->StringGrid1->setCell(0, 1, QStringLiteral("1-2"));
    form->StringGrid1->setCell(1, 1, QStringLiteral("0"));
    // Each box opens over the window, which has the keyboard back after
    // the one before, as on a desktop.
    for (int time = 0; time < 3; ++time) {
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        // The window is made active again before each click, so every box opens from the window
        // just as the first one did.
        ASSERT_EQ(closingErrorBoxes([&form] { form->Button1Click(); }).count, 1);
    }

    // A screen reader may hold on to the box it read until the focus is back
    // in the window: the last one is kept, hidden; those before it are gone.
    const QList<QMessageBox*> boxes = form->findChildren<QMessageBox*>();
    // Three boxes were shown, but only one message box child is left, and it is hidden.
    ASSERT_EQ(boxes.size(), 1);
    EXPECT_FALSE(boxes.first()->isVisible());

    QLabel* message = nullptr;
    // The label whose text equals the box's text is the message; any other labels are skipped.
    for (QLabel* label : boxes.first()->findChildren<QLabel*>()) {
        if (label->text() == boxes.first()->text())
            message = label;
    }
    ASSERT_NE(message, nullptr);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(message);
    QAccessibleTextInterface* text = iface->textInterface();
    ASSERT_NE(text, nullptr) << "the message, which can be selected, reads as text";
    const QString expected = QStringLiteral("'1-2' is not a valid floating point value.");
    EXPECT_EQ(iface->text(QAccessible::Name), expected);
    // Reading every character through the text interface must give the same sentence as the name,
    // so reading by characters and by name agree.
    EXPECT_EQ(text->text(0, text->characterCount()), expected);
}

// `name` becomes the test-name suffix; `key` and `modifiers` are sent as one key press with no
// text.
struct MenuKey {
    const char* name;
    int key;
    int modifiers;
};

class ChartMenuKey : public testing::TestWithParam<MenuKey> {
protected:
    void press() { typeKey(form.get(), GetParam().key, QString(), GetParam().modifiers); }

    // The menu is closed by the test, so nothing waits for a person.
    bool menuOpenedAtChartCentre()
    {
        // Visibility and position are read before hiding, because the menu is hidden here so that
        // the next press in the same test can open it again.
        const bool open = form->PopupMenu->isVisible();
        const QPoint at = form->PopupMenu->pos();
        form->PopupMenu->hide();
        // The expected place is the chart's centre in global coordinates, the same space as the
        // menu's position.
        return open && at == form->Chart->mapToGlobal(form->Chart->rect().center());
    }

    // Each test gets a fresh form, built before the test body runs.
    std::unique_ptr<TMainForm> form = openMainForm(',');
};

TEST_P(ChartMenuKey, OpensTheChartsMenuAtItsCentreFromTheTableAndTheButton)
{
    ASSERT_TRUE(form->StringGrid1->hasFocus());
    press();
    // Opening by keyboard is expected to make N1 the active action, which is also what lets Return
    // in the copy test choose it.
    EXPECT_EQ(form->PopupMenu->activeAction(), form->N1) << "opened from the keyboard, its item is chosen";
    // The menu has the keyboard, not the window, lest a screen reader leave
    // the menu for the window.
    EXPECT_FALSE(QAccessible::queryAccessibleInterface(form.get())->state().active);
    EXPECT_TRUE(menuOpenedAtChartCentre());
    // Once the helper has hidden the menu, the window is expected to report itself active again.
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(form.get())->state().active);

    form->Button1->setFocus();
    press();
    EXPECT_TRUE(menuOpenedAtChartCentre());
    EXPECT_FALSE(form->Chart->hasFocus()) << "the chart still takes no focus";
}

TEST_P(ChartMenuKey, KeepsItsOwnMeaningInsideACellEditor)
{
    typeText(form.get(), "1");
    ASSERT_TRUE(form->StringGrid1->isEditing());
    press();
    // The editor keeps the key, so the menu stays closed and editing goes on.
    EXPECT_FALSE(form->PopupMenu->isVisible());
    EXPECT_TRUE(form->StringGrid1->isEditing());

    // Once the editor is closed, the key opens the chart's menu again.
    form->Button1->setFocus();
    ASSERT_FALSE(form->StringGrid1->isEditing());
    press();
    EXPECT_TRUE(menuOpenedAtChartCentre());
}

TEST_P(ChartMenuKey, TheMenusItemCopiesTheChart)
{
    press();
    ASSERT_TRUE(form->PopupMenu->isVisible());
    // Clearing first means a non-null image afterwards can only have come from the menu item.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(form->PopupMenu, Qt::Key_Return);
    EXPECT_FALSE(form->PopupMenu->isVisible());
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());
}

// Qt hands accessibility events on only while assistive technology listens,
// which needs a platform with an accessibility bridge and its bus; CTest runs
// these inside such a session (tools/session/display_session.py), where
// ROOTS_REQUIRE_ACCESSIBILITY makes a missing bridge a failure.
class WindowAccessibilityEvents : public testing::Test {
protected:
    // One recorded event: its type, sender and role, and what was said, which is the interface's
    // name or, for announcements, their message.
    struct Heard {
        QAccessible::Event type;
        QObject* object;
        QAccessible::Role role;
        QString said;
    };

    void SetUp() override
    {
        // Only the xcb platform is treated as having the bridge, and Qt gets up to 60 seconds to
        // report accessibility as active.
        const bool bridge = QGuiApplication::platformName() == QLatin1String("xcb");
        if (!bridge || !QTest::qWaitFor([] { return QAccessible::isActive(); }, 60000)) {
            // With the variable set, FAIL() ends SetUp as a failure before the skip is reached.
            if (qEnvironmentVariableIsSet("ROOTS_REQUIRE_ACCESSIBILITY"))
                FAIL() << "the accessibility bridge did not become active";
            GTEST_SKIP() << "no assistive technology bus here; the AT-SPI session runs these";
        }
        // The form is made only once events can be heard, so TearDown restores the handler only
        // when SetUp got this far and installed it.
        form = openMainForm(',');
        // `record` is a plain function pointer with no fixture to reach, so it writes through this
        // static pointer into this fixture's vector.
        heardEvents = &heard;
        previousHandler = QAccessible::installUpdateHandler(record);
    }

    void TearDown() override
    {
        // Cleared before the old handler returns, so events raised while tearing down are not
        // pushed into a vector being destroyed.
        heardEvents = nullptr;
        if (form)
            QAccessible::installUpdateHandler(previousHandler);
    }

    // What the plot announcements since `from` said.
    QStringList plotsSaid(std::size_t from = 0) const
    {
        // On Qt 6.8 and later, plot announcements are Announcement events from the chart; before
        // that they are matched as a shown object with the Notification role.
        QStringList said;
        for (std::size_t i = from; i < heard.size(); ++i) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
            if (heard[i].type == QAccessible::Announcement && heard[i].object == form->Chart)
#else
            if (heard[i].type == QAccessible::ObjectShow && heard[i].role == QAccessible::Notification)
#endif
                said << heard[i].said;
        }
        return said;
    }

    std::unique_ptr<TMainForm> form;
    std::vector<Heard> heard;

private:
    static void record(QAccessibleEvent* event)
    {
        QAccessibleInterface* iface = event->accessibleInterface();
        if (!heardEvents || !iface)
            return;
        // Defaults to the interface's name; on Qt 6.8 and later, an announcement's own message
        // replaces it.
        QString said = iface->text(QAccessible::Name);
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        if (event->type() == QAccessible::Announcement)
            said = static_cast<QAccessibleAnnouncementEvent*>(event)->message();
#endif
        heardEvents->push_back({event->type(), event->object(), iface->role(), said});
    }

    // Shared by every fixture instance, so only one fixture can record at a time.
    static inline std::vector<Heard>* heardEvents = nullptr;
    QAccessible::UpdateHandler previousHandler = nullptr;
};

TEST_F(WindowAccessibilityEvents, TheCellEditorHasTheFocusBeforeItsTextAndCaretMove)
{
    // A screen reader takes a caret moving in what has the focus for the
    // focus moving there, and then says nothing of the focus itself.
    const QSet<QAccessible::Event> textEvents{QAccessible::TextCaretMoved, QAccessible::TextInserted,
                                              QAccessible::TextRemoved, QAccessible::TextUpdated,
                                              QAccessible::TextSelectionChanged};
    // The first pass edits an empty cell and the second a cell holding "7".
    for (const QString& filled : {QString(), QStringLiteral("7")}) {
        form->StringGrid1->setFocus();
        form->StringGrid1->setCell(0, 1, filled);
        form->StringGrid1->setCurrentGridCell(0, 1);
        // Cleared after the cell is set up, so only events caused by typing are compared.
        heard.clear();
        typeText(form.get(), "5");
        QObject* editor = QApplication::focusWidget();
        ASSERT_TRUE(form->StringGrid1->isEditing());
        // Returns the index of the first matching event, or `heard.size()` when none matches, so a
        // missing focus event never counts as coming first.
        const auto first = [&](const std::function<bool(const Heard&)>& what) {
            return std::find_if(heard.begin(), heard.end(), what) - heard.begin();
        };
        const auto focus = first([&](const Heard& h) { return h.object == editor && h.type == QAccessible::Focus; });
        const auto text = first([&](const Heard& h) { return h.object == editor && textEvents.contains(h.type); });
        EXPECT_LT(focus, text) << "over the cell holding '" << filled.toStdString() << "'";
        form->Button1->setFocus();
    }
}

TEST_F(WindowAccessibilityEvents, APlotIsAnnouncedOnceAPressAndNeverOverTheErrorBox)
{
    form->StringGrid1->setCell(0, 1, QStringLiteral("-1"));
    form->StringGrid1->setCell(1, 1, QStringLiteral("1"));
    const QString plot = QStringLiteral("Корней на графике: 1. p1: \u22121; 1.");
    // Two presses with the same roots must give two identical announcements, one per press, not
    // one merged announcement.
    form->Button1Click();
    form->Button1Click();
    EXPECT_EQ(plotsSaid(), (QStringList{plot, plot}));

    form->StringGrid1->setCell(0, 2, QStringLiteral("1-2"));
    form->StringGrid1->setCell(1, 2, QStringLiteral("0"));
    // Only events after this index are checked, so the two earlier announcements are left out.
    const std::size_t before = heard.size();
    const ErrorBoxes boxes = closingErrorBoxes([this] { form->Button1Click(); });
    EXPECT_EQ(boxes.count, 1);
    // The second row cannot be parsed, so the press ends in an error box and must announce no
    // plot.
    EXPECT_TRUE(plotsSaid(before).isEmpty()) << plotsSaid(before).join(u'|').toStdString();
}

// The lambda names each instance after its key, for example the suffix ShiftF10.
INSTANTIATE_TEST_SUITE_P(Keys, ChartMenuKey,
                         testing::Values(MenuKey{"MenuKey", Qt::Key_Menu, Qt::NoModifier},
                                         MenuKey{"ShiftF10", Qt::Key_F10, Qt::ShiftModifier}),
                         [](const testing::TestParamInfo<MenuKey>& info) { return info.param.name; });

} // namespace

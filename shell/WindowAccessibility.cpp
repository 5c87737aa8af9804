// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "WindowAccessibility.h"

#include "SelectableLabelAccessible.h"
#include "TChart.h"
#include "TChartAccessible.h"
#include "TStringGrid.h"

#include <QAbstractItemView>
#include <QAccessibleWidget>
#include <QApplication>
#include <QLabel>
#include <QShortcut>
#include <QWindow>

namespace {

const QString kRealColumnDescription = QStringLiteral("Действительная часть корня");
const QString kImaginaryColumnDescription = QStringLiteral("Мнимая часть корня");

// What a screen reader says of the cell editor: the row and column it edits,
// the current cell's. The editor takes the focus as it is made, before the
// grid knows it as the cell's editor.
QString cellEditorName(const TStringGrid& grid)
{
    const QModelIndex index = grid.currentIndex();
    if (!index.isValid())
        return {};
    const QString header = grid.cell(index.column(), 0);
    const QString description = index.column() == RootTable::kRealColumn ? kRealColumnDescription
                                                                        : kImaginaryColumnDescription;
    return QStringLiteral("Строка %1, столбец %2 (%3)")
        .arg(index.row() + RootTable::kFixedRows)
        .arg(header, description.toLower());
}

// The plain widgets an item view holds besides its cells: its viewport,
// where its cell editor opens, and the frames of its scroll bars. Qt's
// interface of the view knows no child but its cells, its headers and its
// corner (a pane); it takes any other for a fault and warns each time a
// screen reader asks where one stands among the view's children. As panes
// they are given the corner's place, and stay within the view, as the cell
// editor does for a screen reader.
bool isItemViewPart(const QObject* object)
{
    return object && qobject_cast<const QAbstractItemView*>(object->parent());
}

// A top-level widget of the program's own is its main window: a frame,
// named by its title, as a screen reader expects of a window (Qt makes it a
// nameless filler).
class WindowAccessible : public QAccessibleWidget {
public:
    explicit WindowAccessible(QWidget* window) : QAccessibleWidget(window, QAccessible::Window) {}

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // Qt takes the window for active while a popup of the program's own
        // (the chart's menu) has the keyboard, and says so as the popup opens
        // (Qt 6.4): a screen reader would leave the menu for the window at
        // once (Orca 43), or at the next key (Orca 48).
        state.active = widget()->windowHandle() && widget()->windowHandle() == QGuiApplication::focusWindow()
            && !QApplication::activePopupWidget();
        return state;
    }
};

QAccessibleInterface* windowFactory(const QString& className, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    if (className == QLatin1String("TMainForm") && widget && widget->isWindow())
        return new WindowAccessible(widget);
    if (className == QLatin1String("QWidget") && widget && isItemViewPart(widget))
        return new QAccessibleWidget(widget, QAccessible::Pane);
    auto* label = qobject_cast<QLabel*>(object);
    if (className == QLatin1String("QLabel") && label && SelectableLabelAccessible::fits(*label))
        return new SelectableLabelAccessible(label);
    return nullptr;
}

} // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(windowFactory);
        return true;
    }();
    Q_UNUSED(installed);
    TChartAccessible::installFactory();
}

void makeAccessible(QWidget& window, TStringGrid& table, const QString& tableName,
                    const std::function<void()>& openChartMenu)
{
    TStringGrid* grid = &table;
    grid->setAccessibleName(tableName);
    grid->horizontalHeaderItem(RootTable::kRealColumn)
        ->setData(Qt::AccessibleDescriptionRole, kRealColumnDescription);
    grid->horizontalHeaderItem(RootTable::kImaginaryColumn)
        ->setData(Qt::AccessibleDescriptionRole, kImaginaryColumnDescription);

    auto* chartMenuKeys = new QShortcut(&window);
    chartMenuKeys->setKeys({QKeySequence(Qt::Key_Menu), QKeySequence(Qt::SHIFT | Qt::Key_F10)});
    chartMenuKeys->setContext(Qt::WindowShortcut);
    QObject::connect(chartMenuKeys, &QShortcut::activated, &window, openChartMenu);
    // Back in the window (from the chart's menu, the error box or another
    // program), the keyboard finds the focus where it was. Qt tells only that
    // the window is active again: a screen reader would leave the user at the
    // window's title.
    QObject::connect(qApp, &QGuiApplication::focusWindowChanged, &window, [&window](QWindow* now) {
        QWidget* focus = QApplication::focusWidget();
        if (now && now == window.windowHandle() && focus && window.isAncestorOf(focus)) {
            QAccessibleEvent back(focus, QAccessible::Focus);
            QAccessible::updateAccessibility(&back);
        }
    });
    // An open editor has the focus; only editors take it inside the viewport.
    QObject::connect(qApp, &QApplication::focusChanged, chartMenuKeys,
                     [grid, chartMenuKeys](QWidget*, QWidget* now) {
                         const bool inEditor = now && grid->viewport()->isAncestorOf(now);
                         chartMenuKeys->setEnabled(!inEditor);
                         if (inEditor)
                             now->setAccessibleName(cellEditorName(*grid));
                     });
}

void announcePlot(TChart& chart)
{
    if (!QAccessible::isActive())
        return;
    if (auto* iface = dynamic_cast<TChartAccessible*>(QAccessible::queryAccessibleInterface(&chart)))
        iface->announcePlot();
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "CellEditorDelegate.h"

#include "Ellipsis.h"

#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>

#include <algorithm>
#include <limits>

namespace {

// Qt's line edit, the cell editor, shows control characters as spaces; a cell
// does so for a tab too, whose tab stop lies past a cell's width and would
// leave only the ellipsis in view.
bool shownAsSpace(QChar c)
{
    return c.category() == QChar::Other_Control || c == QChar::LineSeparator
        || c == QChar::ParagraphSeparator;
}

// The line edit's own menu, with its entries' shortcut texts taken off.
QMenu* editorMenu(QLineEdit* editor)
{
    QMenu* menu = editor->createStandardContextMenu();
    // Qt writes each entry's shortcut after a tab, in whatever language the
    // entries are in. Those shortcuts are Ctrl+letter keys, which type
    // control characters that the key filter drops: the entries work from
    // the menu, the keys do not. Shift+Insert, Ctrl+Insert and Shift+Delete
    // type nothing and keep working.
    for (QAction* action : menu->actions()) {
        const QString text = action->text();
        if (const qsizetype tab = text.indexOf(u'\t'); tab >= 0)
            action->setText(text.left(tab));
    }
    return menu;
}

} // namespace

CellEditorDelegate::CellEditorDelegate(std::function<bool()> takesFocusAtOnce, QObject* parent)
    : QStyledItemDelegate(parent), takesFocusAtOnce_(std::move(takesFocusAtOnce))
{
}

QWidget* CellEditorDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                          const QModelIndex& index) const
{
    // One editor serves every cell. A screen reader holds on to the editor
    // it last met (Orca 48 asks it for its selection again and again after
    // the focus left it): a new editor each time would leave it asking after
    // destroyed ones, which Qt answers with a warning each time.
    if (!editor_ || editor_->parentWidget() != parent)
        editor_ = QStyledItemDelegate::createEditor(parent, option, index);
    QWidget* editor = editor_;
    // The view shows the editor and gives it the focus once it holds the
    // cell's text; it does both here, before. A screen reader that hears of
    // the editor's caret before its focus (Orca does) takes the caret for the
    // focus moving there, and then says nothing of the editor when the focus
    // follows. A hidden widget would only take the focus once shown.
    if (editor && takesFocusAtOnce_ && takesFocusAtOnce_()) {
        editor->show();
        editor->setFocus();
    }
    // A line edit keeps 32,767 characters unless told otherwise, and cuts
    // both a longer cell text it is opened on and a longer paste without a
    // word.
    if (auto* line = qobject_cast<QLineEdit*>(editor))
        line->setMaxLength(std::numeric_limits<int>::max());
    return editor;
}

void CellEditorDelegate::destroyEditor(QWidget* editor, const QModelIndex& index) const
{
    // The view has hidden it; it waits there for the next cell.
    if (editor != editor_)
        QStyledItemDelegate::destroyEditor(editor, index);
}

QString CellEditorDelegate::displayText(const QVariant& value, const QLocale& locale) const
{
    // Qt lays out the whole text before eliding it to the cell's width: a
    // mebibyte would take a second on every repaint.
    QString shown = value.toString();
    if (shown.size() > kShownCharacters) {
        qsizetype end = kShownCharacters;
        if (shown.at(end - 1).isHighSurrogate())
            --end;
        shown = shown.left(end) + kEllipsis;
    }
    shown = QStyledItemDelegate::displayText(shown, locale);
    std::replace_if(shown.begin(), shown.end(), shownAsSpace, QChar(u' '));
    return shown;
}

bool CellEditorDelegate::eventFilter(QObject* object, QEvent* event)
{
    // The view makes the delegate the filter of each editor it opens.
    if (event->type() == QEvent::ContextMenu) {
        if (auto* editor = qobject_cast<QLineEdit*>(object)) {
            QMenu* menu = editorMenu(editor);
            menu->setAttribute(Qt::WA_DeleteOnClose);
            menu->popup(static_cast<QContextMenuEvent*>(event)->globalPos());
            return true;
        }
    }
    return QStyledItemDelegate::eventFilter(object, event);
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "SelectableLabelAccessible.h"

#include <QLabel>

// The role given is static text; the text itself is served through the text interface that
// interface_cast below hands out.
SelectableLabelAccessible::SelectableLabelAccessible(QLabel* label)
    : QAccessibleWidget(label, QAccessible::StaticText)
{
}

bool SelectableLabelAccessible::fits(const QLabel& label)
{
    // Either selection flag is enough: a label selectable only by keyboard, or only by mouse,
    // still fits.
    return label.textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
}

QLabel* SelectableLabelAccessible::label() const
{
    return static_cast<QLabel*>(widget());
}

void* SelectableLabelAccessible::interface_cast(QAccessible::InterfaceType t)
{
    // Only the text interface is answered here, as this object itself; every other interface type
    // goes to the widget's default lookup.
    if (t == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface*>(this);
    return QAccessibleWidget::interface_cast(t);
}

QString SelectableLabelAccessible::text(QAccessible::Text t) const
{
    // An explicitly set accessible name wins; the label's text names it only when that name is
    // empty.
    if (t == QAccessible::Name && label()->accessibleName().isEmpty())
        return label()->text();
    return QAccessibleWidget::text(t);
}

void SelectableLabelAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = 0;
    // A label holds at most one selection, so any index but 0, or no selected text, yields the
    // empty range 0 to 0.
    if (selectionIndex != 0 || !label()->hasSelectedText())
        return;
    *startOffset = label()->selectionStart();
    *endOffset = *startOffset + static_cast<int>(label()->selectedText().size());
}

int SelectableLabelAccessible::selectionCount() const
{
    return label()->hasSelectedText() ? 1 : 0;
}

void SelectableLabelAccessible::addSelection(int startOffset, int endOffset)
{
    // Adding a selection replaces the single one the label can hold.
    setSelection(0, startOffset, endOffset);
}

void SelectableLabelAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex == 0)
        label()->setSelection(0, 0);
}

void SelectableLabelAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    // QLabel takes a start and a length, so offsets 1 to 3 become setSelection(1, 2).
    if (selectionIndex == 0)
        label()->setSelection(startOffset, endOffset - startOffset);
}

int SelectableLabelAccessible::cursorPosition() const
{
    // A label has no caret, so the position is reported as 0 and setting it does nothing.
    return 0;
}

void SelectableLabelAccessible::setCursorPosition(int) {}

QString SelectableLabelAccessible::text(int startOffset, int endOffset) const
{
    // The end offset is exclusive: offsets 1 to 3 of "abcd" give "bc".
    return label()->text().mid(startOffset, endOffset - startOffset);
}

int SelectableLabelAccessible::characterCount() const
{
    return static_cast<int>(label()->text().size());
}

QRect SelectableLabelAccessible::characterRect(int) const
{
    // No geometry is offered: an empty rectangle here, and -1 (no character) from offsetAtPoint.
    return {};
}

int SelectableLabelAccessible::offsetAtPoint(const QPoint&) const
{
    return -1;
}

void SelectableLabelAccessible::scrollToSubstring(int, int) {}

QString SelectableLabelAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    *startOffset = *endOffset = offset;
    return {};
}

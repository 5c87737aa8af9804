// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QAccessibleWidget>

class QLabel;

/// A label whose text the user can select, as the error box's message:
/// named by its text and readable as text, selection and all. Qt gives such
/// a label no text of its own to assistive technology, yet tells it each
/// change of the text it lays out, which Qt 6.8 then warns about as told of
/// an object without text.
class SelectableLabelAccessible : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit SelectableLabelAccessible(QLabel* label);

    /// Whether `label` is one: its text can be selected.
    static bool fits(const QLabel& label);

    void* interface_cast(QAccessible::InterfaceType t) override;
    QString text(QAccessible::Text t) const override;

    void selection(int selectionIndex, int* startOffset, int* endOffset) const override;
    int selectionCount() const override;
    void addSelection(int startOffset, int endOffset) override;
    void removeSelection(int selectionIndex) override;
    void setSelection(int selectionIndex, int startOffset, int endOffset) override;
    int cursorPosition() const override;
    void setCursorPosition(int position) override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint& point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int* startOffset, int* endOffset) const override;

private:
    QLabel* label() const;
};

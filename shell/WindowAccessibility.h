// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#pragma once

#include <QString>

#include <functional>

class QWidget;
class TChart;
class TStringGrid;

/// Makes Qt build the accessible interfaces of the program's own widgets
/// (the chart's), of its window, which assistive technology sees as a frame
/// named by its title, of the parts of the table that are not cells, and of
/// labels whose text can be selected (the error box's message). Called once,
/// before the first window is made, so that no widget is ever given a
/// generic interface first.
void installAccessibleInterfaces();

/// Lets the window's output reach a screen reader too: `table` is named by
/// its caption `tableName`, its headers tell what each column holds, a cell
/// editor tells which cell it edits, and `openChartMenu` (the chart's menu,
/// whose chart takes no focus) runs from the keyboard with the Menu key or
/// Shift+F10 wherever the focus is in `window`, except in a cell editor,
/// where those keys keep their own meaning.
void makeAccessible(QWidget& window, TStringGrid& table, const QString& tableName,
                    const std::function<void()>& openChartMenu);

/// Has a screen reader say at once what `chart` plots now, wherever the
/// focus is: called once a plot is made.
void announcePlot(TChart& chart);

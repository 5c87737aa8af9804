// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ImageClipboard.h"

#include "Exception.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include <optional>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

namespace {

// Windows counts every change of the clipboard's contents. While another
// program holds the clipboard open, Qt tries to open it a few times and then
// gives up without a word, leaving the old contents (perhaps an earlier
// picture of ours): an unchanged count is the only sign of that.
std::optional<unsigned long> clipboardChangeCount()
{
#ifdef Q_OS_WIN
    return GetClipboardSequenceNumber();
#else
    return std::nullopt;
#endif
}

} // namespace

void SystemImageClipboard::setImage(const QImage& image)
{
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (!clipboard)
        throw Exception(std::string(kCannotOpenClipboard));
    const std::optional<unsigned long> changesBefore = clipboardChangeCount();
    clipboard->setImage(image);
    if (changesBefore && clipboardChangeCount() == changesBefore)
        throw Exception(std::string(kCannotOpenClipboard));
    // Qt reports no failure of its own; a clipboard that did not take the
    // image is one we could not open.
    const QMimeData* data = clipboard->mimeData();
    if (!data || !data->hasImage())
        throw Exception(std::string(kCannotOpenClipboard));
}

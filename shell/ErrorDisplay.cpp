// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ErrorDisplay.h"

#include "ErrorBoxQuote.h"
#include "Exception.h"

#include <QApplication>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>

#include <exception>
#include <memory>

QString applicationTitle(const QString& programFile)
{
    QString name = QFileInfo(programFile).fileName();
    name = name.section(QLatin1Char('\\'), -1);
    name = name.section(QLatin1Char('.'), 0, 0);
    return name.left(1).toUpper() + name.mid(1).toLower();
}

QString errorBoxText(const QString& message)
{
    QString shown = withQuoteShown(message);
    if (!message.isEmpty() && message.back() > QLatin1Char('.'))
        shown += QLatin1Char('.');
    return shown;
}

void showErrorBox(const QString& message)
{
    // A box over a window is kept, hidden, until the next one is shown or
    // the window goes: a screen reader holds on to the box it read until the
    // focus is back in the window, and asks a destroyed box again and again
    // (Orca 48 does), which Qt answers with a warning each time.
    static QPointer<QMessageBox> lastBox;
    delete lastBox;
    QWidget* window = QApplication::activeWindow();
    auto box = std::make_unique<QMessageBox>(QMessageBox::Critical,
                                             applicationTitle(QCoreApplication::applicationName()),
                                             errorBoxText(message), QMessageBox::Ok, window);
    // Messages quote cell text, which may hold anything a user pasted: it is
    // shown as it is, never read as markup.
    box->setTextFormat(Qt::PlainText);
    box->exec();
    if (window)
        lastBox = box.release();
}

void runHandler(const std::function<void()>& handler) noexcept
{
    try {
        handler();
    } catch (const Exception& e) {
        const std::string& text = e.message();
        showErrorBox(QString::fromUtf8(text.data(), qsizetype(text.size())));
    } catch (const std::exception& e) {
        showErrorBox(QString::fromUtf8(e.what()));
    }
}

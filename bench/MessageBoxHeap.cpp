// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

// Qt alone, without any of the program: opens and closes the same critical
// message box over and over, as the program's error display does, and
// prints how the live heap grows. On Qt 6.8 every box leaves a new entry in
// Qt's pixmap cache (the box's icon is drawn anew each time), until the
// cache reaches its limit and growth stops; emptying the cache gives the
// memory back. On Qt 6.4 the heap stays level from the first box.

#include "HeapCounter.h"

#include <QApplication>
#include <QMessageBox>
#include <QPixmapCache>
#include <QTimer>

#include <cstdio>
#include <fstream>

namespace {

long residentKiB()
{
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return resident * 4;
}

void print(const char* when, int boxes)
{
    const HeapSnapshot heap = heapSnapshot();
    std::printf("%-22s %6d boxes: %6lld live blocks, %8lld live bytes, resident %6ld KiB\n", when, boxes,
                heap.liveBlocks, heap.liveBytes, residentKiB());
}

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform's notes on every box would bury the figures.
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QApplication app(argc, argv);
    std::printf("Qt %s, platform %s, pixmap cache limit %d KiB\n", qVersion(),
                qPrintable(QGuiApplication::platformName()), QPixmapCache::cacheLimit());
    constexpr int kBoxes = 4000;
    for (int box = 1; box <= kBoxes; ++box) {
        QMessageBox message(QMessageBox::Critical, QStringLiteral("Roots"), QStringLiteral("'x' is not a number."),
                            QMessageBox::Ok);
        QTimer::singleShot(0, &message, &QMessageBox::accept);
        message.exec();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (box % 500 == 0 || box == 1)
            print("after", box);
    }
    QPixmapCache::clear();
    print("pixmap cache emptied,", kBoxes);
    return 0;
}

// SPDX-FileCopyrightText: 2026 The Roots developers
//
// SPDX-License-Identifier: MIT

#include "ErrorDisplay.h"
#include "LostWindowCloser.h"
#include "Maincode.h"
#include "QtTranslations.h"
#include "WindowAccessibility.h"

#include <QApplication>
#include <QLocale>

#include <cstdio>
#include <cstdlib>
#include <memory>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    installQtTranslations(QLocale::system());
    installAccessibleInterfaces();
    LostWindowCloser lostWindowCloser;
    app.installNativeEventFilter(&lostWindowCloser);
    std::unique_ptr<TMainForm> form;
    runHandler([&form] { form = std::make_unique<TMainForm>(); });
    if (!form)
        return 0;
    MainForm = form.get();
    form->show();
    app.exec();
    form.reset();
    MainForm = nullptr;
    // Qt 6.4's Wayland platform can deadlock while QApplication tears its
    // connection down (the display waits for its event thread, which waits
    // inside libwayland), or crash there. The window is gone and nothing is
    // left that the system does not take back, so a Wayland run ends here.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    return 0;
}

// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop program.
#include <QApplication>
#include <QElapsedTimer>
#include <QWindow>
#include <cstdio>
#include <cstring>
#include <string>

#include "TovelHelp.h"
#include "platform/Icons.h"
#include "platform/IniSettings.h"
#include "platform/Translate.h"
#include "platform/ui/MessageBoxSink.h"
#include "session/Tovel1.h"
#include "shell/ui/frmTovel.h"

int main(int argc, char** argv) {
    // Answered before Qt starts, so that neither needs a display.
    if (argc > 1 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "--version") == 0)) {
        std::fputs(std::strcmp(argv[1], "--help") == 0 ? kTovelHelp : kTovelVersion, stdout);
        return std::fflush(stdout) == 0 ? 0 : 1;
    }
    QApplication app(argc, argv);  // takes Qt's own options out of argv
    QApplication::setWindowIcon(tovel::applicationIcon());
    // Lets the desktop match the windows to the installed tovel.desktop.
    QGuiApplication::setDesktopFileName(QStringLiteral("tovel"));
    // The window system's titles end in " — Tovel" (the platform adds the
    // display name with its own dash), while each window's own title stays
    // the caption it shows, which the picture export and the tests read.
    QGuiApplication::setApplicationDisplayName(QStringLiteral("Tovel"));
    // The language is chosen before the first window is built: read the
    // settings once for it (the window reads them again as it loads).
    {
        tovel::SettingsValues settings;
        (void)tovel::loadSettingsFile(settings, "ALL");
        tovel::loadTranslations(QString::fromStdString(settings.Language));
    }
    tovel::Tovel1 state;
    state.todayOverride = tovel::todayFromEnvironment();

    // The arguments are one command line: a path with blanks arrives whole
    // whether or not the shell kept it together.
    std::string commandLine;
    for (int i = 1; i < argc; ++i) {
        if (i > 1) commandLine += ' ';
        commandLine += argv[i];
    }

    tovel::MessageBoxSink sink;
    sink.setCharacterSet(&state.store.CharacterSet);
    tovel::frmTovel window(state, sink, commandLine);
    sink.setParent(&window);
    window.show();
    // The window is on screen before a start-up load, so that its progress shows.
    QElapsedTimer waited;
    waited.start();
    while (!(window.windowHandle() && window.windowHandle()->isExposed()) && waited.elapsed() < 2000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    window.Form_Load();
    // A close during one of the load's message boxes has already ended the run.
    if (!window.isVisible()) return 0;
    return app.exec();
}

// The desktop program.
#include <QApplication>
#include <string>

#include "platform/widgets/MessageBoxSink.h"
#include "shell/Tovel1.h"
#include "shell/frmTovel.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);  // takes Qt's own options out of argv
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
    tovel::frmTovel window(state, sink, commandLine);
    sink.setParent(&window);
    window.show();
    // Let the window appear before a start-up load, so its progress shows.
    QCoreApplication::processEvents();
    window.Form_Load();
    // A close during one of the load's message boxes has already ended the run.
    if (!window.isVisible()) return 0;
    return app.exec();
}

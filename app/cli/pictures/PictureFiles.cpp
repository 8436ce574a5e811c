// SPDX-License-Identifier: GPL-3.0-or-later
// The files of pictures a command draws (the tree's today, the charts'
// next), written through the same export as the windows'.
#include "cli/pictures/PictureFiles.h"

#include <QGuiApplication>
#include <cstdio>
#include <memory>

namespace tovel::cli {

int withPainting(const std::function<int()>& draw) {
    // Fonts and painting need the application object, which outlives every
    // image and font of the drawing.
    int argc = 1;
    char name[] = "tovel-cli";
    char* argv[] = {name, nullptr};
    // Qt's own notes about the environment (a missing runtime directory and
    // the like) would mix with the messages the CLI's stderr is for.
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtCriticalMsg || type == QtFatalMsg) std::fprintf(stderr, "%s\n", m.toLocal8Bit().constData());
        });
    struct Restore {
        QtMessageHandler h;
        ~Restore() { qInstallMessageHandler(h); }
    } restore{previous};
    std::unique_ptr<QGuiApplication> app;
    if (!QGuiApplication::instance()) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        app = std::make_unique<QGuiApplication>(argc, argv);
    }
    return draw();
}

int writePictureFile(const std::string& path, PictureFormat format, const CanvasPicture& picture,
                     PictureExtent extent) {
    if (path.empty()) return 0;
    const std::string failed = exportPicture(path, format, picture, extent);
    if (failed.empty()) return 0;
    // The name is used as its bytes: a path that is not valid UTF-8 is still
    // the path asked for.
    const std::string why = "tovel-cli: cannot write " + path + ": " + failed + "\n";
    std::fwrite(why.data(), 1, why.size(), stderr);
    return 1;
}

}  // namespace tovel::cli

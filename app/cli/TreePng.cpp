// tree --png and --svg: the picture of the tree window, drawn on an image or
// as a drawing of the whole tree.
#include "cli/TreePng.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <cstdio>
#include <memory>

#include "files/FileWrite.h"
#include "platform/QtCanvas.h"
#include "platform/StoredText.h"
#include "platform/TreePicture.h"
#include "tree/TreeCommands.h"
#include "tree/TreeDrawing.h"

namespace tovel::cli {

namespace {

int drawAndSave(Cli& cli, TreeState& tree, const std::string& png, const std::string& svg) {
    QImage image(1, 1, QImage::Format_RGB32);
    // The window's area in pixels at the image's resolution (96 dots an inch).
    const double dpi = image.logicalDpiY();
    const QSize area(qRound(kTreeAreaWidthTwips * dpi / 1440), qRound(kTreeAreaHeightTwips * dpi / 1440));
    image = QImage(area, QImage::Format_RGB32);

    TreeView view;
    view.greyBackground = cli.state.settings.BackColour;
    view.options = TreeViewOptions::fromSettings(cli.state.settings);
    image.fill(QColor(view.background().r, view.background().g, view.background().b));
    tree.toolbarHeight = qRound(kTreeToolbarHeightTwips * dpi / 1440) * 1000.0 / area.height();

    QtCanvas canvas(&image, QSizeF(area));
    canvas.setCharacterSet(&cli.state.store.CharacterSet);
    setTreeUnits(canvas);
    QPainter painter(&image);
    canvas.begin(&painter);
    // The font, then the layout in it, then the picture.
    TreeDrawing(tree, cli.state, view, canvas).setFontSize();
    canvas.end();
    painter.end();

    // The name is used as its bytes: a path that is not valid UTF-8 is still
    // the path asked for.
    const auto cannotWrite = [](const std::string& path, const std::string& reason) {
        const std::string why = "tovel-cli: cannot write " + path + ": " + reason + "\n";
        std::fwrite(why.data(), 1, why.size(), stderr);
        return 1;
    };
    if (!png.empty()) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        if (!image.save(&buffer, "PNG")) return cannotWrite(png, "the picture cannot be drawn");
        const std::string failed =
            writeFileAtomically(png, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
        if (!failed.empty()) return cannotWrite(png, failed);
    }
    if (!svg.empty()) {
        const std::string failed = exportTreePicture(
            svg, PictureFormat::Svg, canvas, view.background(),
            [&](Canvas& c) { TreeDrawing(tree, cli.state, view, c).paintTree(); },
            storedText(view.caption, cli.state.store.CharacterSet));
        if (!failed.empty()) return cannotWrite(svg, failed);
    }
    return 0;
}

}  // namespace

int writeTreePictures(Cli& cli, TreeState& tree, const std::string& png, const std::string& svg) {
    // Fonts and painting need the application object, which outlives every
    // image and font of the drawing. The CLI has no display, so it asks for
    // the offscreen platform whatever the environment says.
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
    return drawAndSave(cli, tree, png, svg);
}

}  // namespace tovel::cli

// SPDX-License-Identifier: GPL-3.0-or-later
// tree --png and --svg: the picture of the tree window, as an image of the
// window's area or as a drawing of the whole tree.
#include <QImage>

#include "cli/PictureModule.h"

#include "cli/pictures/PictureFiles.h"
#include "platform/QtCanvas.h"
#include "platform/StoredText.h"
#include "tree/TreeCommands.h"
#include "tree/TreeDrawing.h"

using namespace tovel;
using namespace tovel::cli;

extern "C" TOVEL_CLI_PICTURES_EXPORT int tovel_cli_tree_pictures(const Tovel1& state, TreeState& tree,
                                                                 const std::string& png, const std::string& svg) {
    return withPainting([&] {
        // The window's area in pixels at an image's resolution (96 dots an
        // inch); the image only measures, the export draws on its own.
        QImage measure(1, 1, QImage::Format_RGB32);
        const double dpi = measure.logicalDpiY();
        const QSize area(qRound(kTreeAreaWidthTwips * dpi / 1440), qRound(kTreeAreaHeightTwips * dpi / 1440));
        measure = QImage(area, QImage::Format_RGB32);

        TreeView view;
        view.greyBackground = state.settings.BackColour;
        view.options = TreeViewOptions::fromSettings(state.settings);
        tree.toolbarHeight = qRound(kTreeToolbarHeightTwips * dpi / 1440) * 1000.0 / area.height();

        QtCanvas canvas(&measure, QSizeF(area));
        canvas.setCharacterSet(&state.store.CharacterSet);
        setTreeUnits(canvas);
        // The font, then the layout in it (drawn on nothing yet).
        TreeDrawing(tree, state, view, canvas).setFontSize();

        const CanvasPicture picture{canvas, view.background(),
                                    [&](Canvas& c) { TreeDrawing(tree, state, view, c).paintTree(); },
                                    storedText(view.caption, state.store.CharacterSet), QStringLiteral("Family tree")};
        if (writePictureFile(png, PictureFormat::Png, picture, PictureExtent::Area) != 0) return 1;
        return writePictureFile(svg, PictureFormat::Svg, picture, PictureExtent::Whole);
    });
}

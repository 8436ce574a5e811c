// SPDX-License-Identifier: GPL-3.0-or-later
// chart --png, --svg and --pdf: the chart as its window's export draws it.
#include <QImage>
#include <algorithm>

#include "charts/ChartDrawing.h"
#include "cli/PictureModule.h"
#include "cli/pictures/PictureFiles.h"
#include "platform/QtCanvas.h"

using namespace tovel;
using namespace tovel::cli;

// Provides the entry points the program looks up by name: one returns the string it compares
// before using the module, the other draws a chart into up to three files. The chart is wrapped
// once as a paint callback, and each format is exported from that same picture.
extern "C" TOVEL_CLI_PICTURES_EXPORT const char* tovel_cli_pictures_abi() { return TOVEL_CLI_PICTURES_ABI; }

extern "C" TOVEL_CLI_PICTURES_EXPORT int tovel_cli_chart_pictures(const Tovel1& state, const Chart& chart,
                                                                  const ChartPictures& pictures, const std::string& png,
                                                                  const std::string& svg, const std::string& pdf) {
    return withPainting([&] {
        QImage measure(1, 1, QImage::Format_RGB32);
        // A side below 1, such as 0, is raised to 1 so that the canvas scale never has an empty
        // range.
        const QSizeF area(std::max(1.0, chart.width), std::max(1.0, chart.height));
        QtCanvas canvas(&measure, area);
        canvas.setCharacterSet(&state.store.CharacterSet);
        canvas.setScale(0, 0, area.width(), area.height());
        const CanvasPicture picture{canvas, kChartBackground,
                                    [&](Canvas& c) { paintChart(c, chart, state, &pictures); },
                                    QString::fromLatin1(chartKindName(chart.kind)), QStringLiteral("Chart")};
        // An empty name returns 0, so formats not asked for are passed over. The first failure
        // stops the rest.
        if (writePictureFile(png, PictureFormat::Png, picture, PictureExtent::Whole) != 0) return 1;
        if (writePictureFile(svg, PictureFormat::Svg, picture, PictureExtent::Whole) != 0) return 1;
        return writePictureFile(pdf, PictureFormat::Pdf, picture, PictureExtent::Whole);
    });
}

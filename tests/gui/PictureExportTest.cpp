// SPDX-License-Identifier: GPL-3.0-or-later
// The picture export over a drawing of its own: each format, the area alone
// or the whole picture, and the formats by the file's ending.
#include "platform/PictureExport.h"

#include <gtest/gtest.h>

#include <QImage>

using namespace tovel;

namespace {

// A 200 by 100 pixel area over units 0..200 and 0..100: a line inside it
// and a box that reaches past its right edge, to 300.
struct Drawing {
    QImage measure{200, 100, QImage::Format_RGB32};
    QtCanvas screen{&measure, QSizeF(200, 100)};
    Drawing() { screen.setScale(0, 0, 200, 100); }
    CanvasPicture picture() const {
        return {screen, Rgb{255, 255, 255},
                [](Canvas& c) {
                    c.line(10, 50, 190, 50, Rgb{0, 0, 0});
                    c.outlineRect(150, 20, 300, 80, Rgb{255, 0, 0});
                },
                QStringLiteral("A title"), QStringLiteral("A drawing")};
    }
};

TEST(PictureExport, FormatsByTheFilesEnding) {
    const std::pair<const char*, PictureFormat> cases[] = {
        {"tree.png", PictureFormat::Png}, {"TREE.PNG", PictureFormat::Png},     {"a.Svg", PictureFormat::Svg},
        {"b.pdf", PictureFormat::Pdf},    {"pdf", PictureFormat::Unknown},      {"c.svg.txt", PictureFormat::Unknown},
        {"", PictureFormat::Unknown},     {".png.gif", PictureFormat::Unknown},
    };
    for (const auto& [path, format] : cases) EXPECT_EQ(pictureFormat(path), format) << path;
}

TEST(PictureExport, TheAreaOrTheWholePictureInEachFormat) {
    const Drawing d;
    // The area: the window's pixels, the box cut at its edge.
    const auto areaPng = pictureBytes(PictureFormat::Png, d.picture(), PictureExtent::Area);
    ASSERT_TRUE(areaPng);
    const QImage area = QImage::fromData(*areaPng, "PNG");
    EXPECT_EQ(area.size(), QSize(200, 100));
    EXPECT_EQ(area.pixelColor(100, 50), QColor(Qt::black));
    EXPECT_EQ(area.pixelColor(100, 10), QColor(Qt::white));
    // The whole picture: from the line's start to the box's far side, a
    // 12-pixel margin round it.
    const auto wholePng = pictureBytes(PictureFormat::Png, d.picture(), PictureExtent::Whole);
    ASSERT_TRUE(wholePng);
    const QImage whole = QImage::fromData(*wholePng, "PNG");
    EXPECT_EQ(whole.size(), QSize(290 + 24, 60 + 24));
    EXPECT_EQ(whole.pixelColor(300 - 10 + 12, 50 - 20 + 12), QColor(Qt::red));

    const auto svg = pictureBytes(PictureFormat::Svg, d.picture(), PictureExtent::Whole);
    ASSERT_TRUE(svg);
    EXPECT_TRUE(svg->contains("<title>A title</title>"));
    EXPECT_TRUE(svg->contains("<desc>A drawing</desc>"));
    EXPECT_TRUE(svg->contains("viewBox=\"0 0 314 84\""));
    const auto pdf = pictureBytes(PictureFormat::Pdf, d.picture(), PictureExtent::Area);
    ASSERT_TRUE(pdf);
    EXPECT_TRUE(pdf->startsWith("%PDF"));
    EXPECT_FALSE(pictureBytes(PictureFormat::Unknown, d.picture(), PictureExtent::Whole));
}

}  // namespace

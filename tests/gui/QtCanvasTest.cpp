// SPDX-License-Identifier: GPL-3.0-or-later
// The QPainter canvas on images: the unit mapping, fonts as really obtained,
// drawing at any pixel ratio and onto a device of another resolution.
#include "platform/QtCanvas.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

using namespace tovel;

namespace {

// A white 96-dpi image of the given logical size drawn at a pixel ratio.
QImage blank(QSize logical, double ratio = 1, int dpi = 96) {
    QImage img(logical * ratio, QImage::Format_RGB32);
    img.setDevicePixelRatio(ratio);
    img.setDotsPerMeterX(qRound(dpi / 0.0254));
    img.setDotsPerMeterY(qRound(dpi / 0.0254));
    img.fill(Qt::white);
    return img;
}

bool anyInk(const QImage& img, QRect r) {
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (img.pixelColor(x, y) != QColor(Qt::white)) return true;
    return false;
}

TEST(QtCanvas, TreeUnitsOverTheArea) {
    QImage img = blank({1000, 700});
    QtCanvas c(&img, QSizeF(1000, 700));
    c.setScale(-500, 0, 500, 1000);
    EXPECT_EQ(c.toPixels(-500, 0), QPointF(0, 0));
    EXPECT_EQ(c.toPixels(500, 1000), QPointF(1000, 700));
    EXPECT_EQ(c.toPixels(0, 500), QPointF(500, 350));
    EXPECT_EQ(c.toUnits(QPointF(250, 70)), QPointF(-250, 100));
    // Text measures come in units: a pixel is one unit across, 10/7 down.
    const QFontMetricsF fm(c.font(), &img);
    EXPECT_DOUBLE_EQ(c.textWidth("Xelbo"), fm.horizontalAdvance("Xelbo"));
    EXPECT_DOUBLE_EQ(c.textHeight("Xelbo"), fm.height() * 1000 / 700);
    // A scale with no extent is refused.
    c.setScale(0, 0, 0, 10);
    EXPECT_EQ(c.toPixels(500, 1000), QPointF(1000, 700));
}

// Texts of the file by the character set the canvas is given (ANSEL puts the
// mark before its letter), followed as it changes; other texts as they are.
TEST(QtCanvas, TextsOfTheFileByTheirCharacterSet) {
    QImage img = blank({200, 40});
    QtCanvas c(&img, QSizeF(200, 40));
    const std::string ansel = "M\xE8ULLER", utf8 = "M\xC3\x9CLLER";
    const double unmarked = c.textWidth(ansel);
    std::string characterSet = "ANSEL";
    c.setCharacterSet(&characterSet);
    EXPECT_DOUBLE_EQ(c.textWidth(ansel), c.textWidth(utf8));
    EXPECT_LT(c.textWidth(ansel), unmarked);
    auto drawn = [&c](const std::string& text) {
        QImage shot = blank({200, 40});
        QPainter p(&shot);
        c.begin(&p);
        c.drawText(0, 0, text);
        c.end();
        return shot;
    };
    EXPECT_EQ(drawn(ansel), drawn(utf8));
    characterSet = "ANSI";
    EXPECT_DOUBLE_EQ(c.textWidth(ansel), unmarked);
}

TEST(QtCanvas, FontsAsTheyAreObtained) {
    QImage img = blank({100, 100});
    QtCanvas c(&img, QSizeF(100, 100));
    struct Case {
        const char* name;
        double asked, got;
    } const cases[] = {
        {"Arial", 8.25, 8.25},
        {"Arial", 9.75, 9.75},
        {"Arial", 12, 12},
        {"Small Fonts", 6, 6},
        // Sizes are whole pixels: 7.3 points are 9.7 pixels, so 10, which are 7.5 points.
        {"Arial", 7.3, 7.5},
    };
    for (const Case& k : cases) {
        c.setFont(k.name, k.asked);
        EXPECT_EQ(c.fontName(), k.name);
        EXPECT_DOUBLE_EQ(c.fontSize(), k.got) << k.name << " " << k.asked;
        // The font holds the family really used, which a drawing then names.
        EXPECT_EQ(c.font().family(), QFontInfo(c.font()).family()) << k.name;
    }
    c.setFont("Arial", 8.25);
    EXPECT_EQ(c.font().family(), "Liberation Sans");
    c.setFont("Small Fonts", 6);
    EXPECT_NE(c.font().family(), "Small Fonts");
}

TEST(QtCanvas, DrawsOnlyWhileAPainterIsBound) {
    QImage img = blank({200, 100});
    QtCanvas c(&img, QSizeF(200, 100));
    c.setScale(-500, 0, 500, 1000);
    c.fillRect(-500, 0, 500, 1000, {192, 192, 192});
    c.line(-500, 500, 500, 500, {0, 0, 0});
    EXPECT_FALSE(anyInk(img, img.rect()));

    QPainter p(&img);
    c.begin(&p);
    c.fillRect(-500, 0, 0, 1000, {192, 192, 192});
    c.line(0, 500, 500, 500, {0, 0, 128});
    c.setTextColour({0, 128, 128});
    c.drawText(100, 100, "Ann");
    c.end();
    p.end();
    EXPECT_EQ(img.pixelColor(10, 10), QColor(192, 192, 192));
    EXPECT_EQ(img.pixelColor(150, 50), QColor(0, 0, 128));
    EXPECT_EQ(img.pixelColor(150, 60), QColor(Qt::white));
    // The text hangs below its point, in its colour.
    const QRect box(120, 10, int(c.textWidth("Ann") / 5) + 1, int(c.textHeight("Ann") / 10) + 1);
    EXPECT_TRUE(anyInk(img, box));
    EXPECT_FALSE(anyInk(img, QRect(120, 0, 20, 9)));
}

TEST(QtCanvas, SamePictureAtTwiceThePixelRatio) {
    QImage img = blank({200, 100}, 2);
    QtCanvas c(&img, QSizeF(200, 100));
    c.setScale(-500, 0, 500, 1000);
    const double width = c.textWidth("Wilhelmina");
    QPainter p(&img);
    c.begin(&p);
    c.line(-500, 500, 500, 500, {0, 0, 0});
    EXPECT_DOUBLE_EQ(c.textWidth("Wilhelmina"), width);
    c.end();
    p.end();
    EXPECT_EQ(img.size(), QSize(400, 200));
    EXPECT_EQ(img.pixelColor(300, 100), QColor(Qt::black));
    EXPECT_EQ(img.pixelColor(300, 102), QColor(Qt::white));
}

TEST(QtCanvas, OnADeviceOfAnotherResolutionTextKeepsItsSize) {
    // As a page is printed: the area's pixels mapped onto a 1200-dpi device.
    QImage screen = blank({300, 100});
    QtCanvas c(&screen, QSizeF(300, 100));
    c.setScale(-500, 0, 500, 1000);
    c.setFont("Arial", 12);
    const double onScreen = c.textWidth("THISTLEWOOD, Rufus");
    const double high = c.textHeight("X");
    QImage page = blank({3750, 1250}, 1, 1200);
    QPainter p(&page);
    p.scale(12.5, 12.5);
    c.begin(&p);
    EXPECT_NEAR(c.textWidth("THISTLEWOOD, Rufus"), onScreen, onScreen * 0.03);
    EXPECT_NEAR(c.textHeight("X"), high, high * 0.05);
    c.drawText(-500, 0, "THISTLEWOOD, Rufus");
    c.end();
    p.end();
    // The text ends where the screen's measure says, scaled onto the page.
    const int end = qRound(onScreen * 0.3 * 12.5);
    EXPECT_TRUE(anyInk(page, QRect(end - 60, 0, 50, 250)));
    EXPECT_FALSE(anyInk(page, QRect(end + 40, 0, 100, 250)));
}

}  // namespace

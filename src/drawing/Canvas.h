// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tovel {

struct PictureCrop;

// What a picture is drawn on, without any window system: the tree draws on
// it, the platform layer realises it on a widget, a printed page or an image,
// and tests record the calls.

// Text measurement in the tree window's current font, in tree units (x from
// -500 to 500 across the drawing area, y from 0 to 1000 down it). The
// window's canvas measures with the real font; tests use fixed widths.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    virtual double textWidth(const std::string& text) const = 0;
    virtual double textHeight(const std::string& text) const = 0;
};

struct Rgb {
    int r = 0, g = 0, b = 0;
    bool operator==(const Rgb&) const = default;
};

enum class LineStyle { Solid, Dotted };

// A drawing surface in user units set by setScale (the tree
// window uses x -500..500 across and y 0..1000 down its drawing area). The
// window realises it on its widget, printing on the page and tovel-cli on an
// image; tests record the calls. Texts are the stored bytes of the records;
// the canvas decides how to show them. Text width and height (TextMeasure)
// are in user units in the current font.
class Canvas : public TextMeasure {
public:
    // (x1, y1) becomes the upper-left corner of the area, (x2, y2) the lower right.
    virtual void setScale(double x1, double y1, double x2, double y2) = 0;
    virtual void fillRect(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    // Outline and line use the current line width (1 or 2) and style.
    virtual void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void line(double x1, double y1, double x2, double y2, Rgb colour) = 0;
    virtual void setLineWidth(int width) = 0;
    virtual void setLineStyle(LineStyle style) = 0;
    // Text with the upper-left corner of its first line at (x, y), with a
    // transparent background, in the current text colour and font.
    virtual void drawText(double x, double y, const std::string& text) = 0;
    virtual void setTextColour(Rgb colour) = 0;
    // A filled polygon with its outline (a chart's fan). A surface without
    // fills of its own draws the outline alone.
    using Points = std::vector<std::pair<double, double>>;
    virtual void fillPolygon(const Points& points, Rgb fill, Rgb outline) {
        (void)fill;
        for (size_t i = 0; i < points.size(); ++i) {
            const auto& [x1, y1] = points[i];
            const auto& [x2, y2] = points[(i + 1) % points.size()];
            line(x1, y1, x2, y2, outline);
        }
    }
    // Text centred on (x, y), turned by `degrees` counter-clockwise (a name
    // along a fan's segment). A surface that cannot turn text writes it level.
    virtual void drawTextTurned(double x, double y, double degrees, const std::string& text) {
        (void)degrees;
        drawText(x - textWidth(text) / 2, y - textHeight(text) / 2, text);
    }
    // A picture from its file's bytes, cropped when a crop is given, fitted
    // into the rectangle with its proportions kept. A surface that cannot
    // show pictures leaves the place empty.
    virtual void drawImage(double x1, double y1, double x2, double y2, const std::string& bytes,
                           const PictureCrop* crop) {
        (void)x1, (void)y1, (void)x2, (void)y2, (void)bytes, (void)crop;
    }
    // A font by name and point size; fontSize() reads back the size the font
    // really got, which may differ from the one asked for.
    virtual void setFont(const std::string& name, double points) = 0;
    virtual std::string fontName() const = 0;
    virtual double fontSize() const = 0;
};

}  // namespace tovel

// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPointF>
#include <QSizeF>
#include <functional>
#include <span>
#include <string>
#include <unordered_map>

#include "drawing/Canvas.h"

class QPaintDevice;
class QPainter;

namespace tovel {

// The tree's canvas over QPainter. It keeps what the classic drawing surface
// keeps between drawings (the scale, the font, colours, line width and
// style); while a painter is bound it draws with it, otherwise drawing does
// nothing and the canvas only measures text.
//
// User units are mapped onto an area of logical pixels of the measuring
// device (a widget, an image). Fonts have their point sizes at that device's
// resolution; a painter on another device (a printer, a PDF page) whose
// transform maps those logical pixels onto it gets the same picture, the
// text as large against the lines as on screen.
class QtCanvas : public Canvas {
public:
    QtCanvas(QPaintDevice* measuringDevice, QSizeF area);

    // Draws with the painter until end(); its device may differ from the
    // measuring device. The painter's own transform is kept.
    void begin(QPainter* painter);
    // How the drawing's colours are painted (the screen follows the
    // system's palette); unset, as drawn, which printing and export keep.
    std::function<QColor(const QColor& drawn)> colourMap;
    void end();

    QSizeF area() const { return area_; }
    // A larger (or smaller) area for a copy that draws more than the window
    // shows; setScale maps the units onto it anew.
    void setArea(QSizeF area) { area_ = area; }

    // Texts of the file are shown by the character set named here (the
    // store's, read at each use: it changes with every load); none set, as
    // texts that are not from the file.
    void setCharacterSet(const std::string* characterSet) { characterSet_ = characterSet; }
    // The program's own texts the drawing builds around numbers (templates
    // with %1, %2 ...), shown in the chosen language; they live as long as
    // the canvas.
    void setBuiltTexts(std::span<const char* const> templates) { builtTexts_ = templates; }

    // From user units to logical pixels of the area, and back.
    QPointF toPixels(double x, double y) const;
    QPointF toUnits(QPointF pixels) const;

    // Canvas
    double textWidth(const std::string& text) const override;
    double textHeight(const std::string& text) const override;
    void setScale(double x1, double y1, double x2, double y2) override;
    void fillRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void outlineRect(double x1, double y1, double x2, double y2, Rgb colour) override;
    void line(double x1, double y1, double x2, double y2, Rgb colour) override;
    void setLineWidth(int width) override { lineWidth_ = width; }
    void setLineStyle(LineStyle style) override { lineStyle_ = style; }
    void drawText(double x, double y, const std::string& text) override;
    void setTextColour(Rgb colour) override { textColour_ = colour; }
    void fillPolygon(const Points& points, Rgb fill, Rgb outline) override;
    void drawTextTurned(double x, double y, double degrees, const std::string& text) override;
    void drawImage(double x1, double y1, double x2, double y2, const std::string& bytes,
                   const PictureCrop* crop) override;
    void setFont(const std::string& name, double points) override;
    std::string fontName() const override { return fontName_; }
    double fontSize() const override { return fontSize_; }

    // The current font as the measuring device resolves it.
    const QFont& font() const { return font_; }

private:
    QFont fontFor(const QPaintDevice* device) const;
    QString shown(const std::string& text) const;
    void setPen(Rgb colour);
    QColor mapped(Rgb colour) const;

    QPaintDevice* measuringDevice_;
    QSizeF area_;
    QPainter* painter_ = nullptr;
    const std::string* characterSet_ = nullptr;
    std::span<const char* const> builtTexts_;
    QFont drawingFont_;  // the font for the bound painter's device

    // Units to pixels: px = (x - originX_) * scaleX_.
    double originX_ = 0, originY_ = 0, scaleX_ = 1, scaleY_ = 1;

    std::string fontName_;
    double fontSize_ = 0;
    QFont font_;
    Rgb textColour_{};  // black, as a new drawing surface writes
    int lineWidth_ = 1;
    LineStyle lineStyle_ = LineStyle::Solid;
    // Pictures decoded and cropped once, by their bytes and crop: a chart
    // repaints them at every scroll.
    std::unordered_map<std::string, QImage> images_;
};

}  // namespace tovel

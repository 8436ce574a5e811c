// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <string>

#include "drawing/Canvas.h"

namespace tovel {

// A canvas that draws nothing and measures every character as the same
// width, as a fixed-width font would: the layout gets real sizes to work on
// where no window system is at hand (fuzzing, headless checks).
struct FixedWidthCanvas : Canvas {
    double points = 8.25;
    std::string font = "Arial";
    double textWidth(const std::string& text) const override { return 6.0 * static_cast<double>(text.size()); }
    double textHeight(const std::string&) const override { return 14; }
    void setScale(double, double, double, double) override {}
    void fillRect(double, double, double, double, Rgb) override {}
    void outlineRect(double, double, double, double, Rgb) override {}
    void line(double, double, double, double, Rgb) override {}
    void setLineWidth(int) override {}
    void setLineStyle(LineStyle) override {}
    void drawText(double, double, const std::string&) override {}
    void setTextColour(Rgb) override {}
    void setFont(const std::string& name, double size) override {
        font = name;
        points = size;
    }
    std::string fontName() const override { return font; }
    double fontSize() const override { return points; }
};

}  // namespace tovel

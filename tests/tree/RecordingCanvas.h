// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "tree/TreeDrawing.h"

namespace tovel::test {

// A canvas that writes every drawing call down as one line of text. Each
// character is 10 units wide and every text 20 units high; a font gets the
// size asked for unless that size is in `refusedSizes`, when it gets 10.
struct RecordingCanvas : Canvas {
    std::vector<std::string> ops;
    std::set<double> refusedSizes;
    std::string name = "Default";
    double size = 8.25;
    int width = 1;
    LineStyle style = LineStyle::Solid;
    Rgb colour{0, 0, 0};

    static std::string num(double v) {
        std::ostringstream s;
        s << v;
        return s.str();
    }
    static std::string rgb(Rgb c) { return num(c.r) + "," + num(c.g) + "," + num(c.b); }

    double textWidth(const std::string& text) const override { return 10.0 * static_cast<double>(text.size()); }
    double textHeight(const std::string&) const override { return 20; }
    void setScale(double x1, double y1, double x2, double y2) override {
        ops.push_back("scale " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2));
    }
    void fillRect(double x1, double y1, double x2, double y2, Rgb c) override {
        ops.push_back("fill " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + rgb(c));
    }
    void outlineRect(double x1, double y1, double x2, double y2, Rgb c) override {
        ops.push_back("box " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + rgb(c) + lineState());
    }
    void line(double x1, double y1, double x2, double y2, Rgb c) override {
        ops.push_back("line " + num(x1) + " " + num(y1) + " " + num(x2) + " " + num(y2) + " " + rgb(c) + lineState());
    }
    void setLineWidth(int w) override { width = w; }
    void setLineStyle(LineStyle s) override { style = s; }
    void drawText(double x, double y, const std::string& text) override {
        ops.push_back("text " + num(x) + " " + num(y) + " " + text + " [" + rgb(colour) + " " + name + " " + num(size) +
                      "]");
    }
    void setTextColour(Rgb c) override { colour = c; }
    void setFont(const std::string& n, double points) override {
        name = n;
        size = refusedSizes.count(points) ? 10 : points;
    }
    std::string fontName() const override { return name; }
    double fontSize() const override { return size; }

    std::string lineState() const {
        return std::string(" w") + num(width) + (style == LineStyle::Dotted ? " dotted" : "");
    }
    // The recorded calls that start with a prefix, one a line.
    std::string with(const std::string& prefix) const {
        std::string s;
        for (const std::string& op : ops)
            if (op.rfind(prefix, 0) == 0) s += op + "\n";
        return s;
    }
};

}  // namespace tovel::test

#pragma once
// What the fuzz targets share: quiet listeners, a canvas that draws nothing,
// and a load straight from the fuzzer's bytes.

#include <cstdint>
#include <cstdio>
#include <string>

#include "records/GedcomReader.h"
#include "session/MessageSink.h"
#include "tree/TreeDrawing.h"

namespace tovel::fuzz {

struct QuietSink : MessageSink {
    void message(const std::string&) override {}
    bool question(const std::string&) override { return true; }
};

// Measures like a fixed-width font, so the layout has real sizes to work on.
struct NullCanvas : Canvas {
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

// Loads the bytes as a file's contents, through a stream over memory.
inline void loadBytes(RecordStore& store, const uint8_t* data, size_t size) {
    static char empty[1];
    std::FILE* f = fmemopen(size ? const_cast<uint8_t*>(data) : reinterpret_cast<uint8_t*>(empty), size, "rb");
    if (!f) return;
    LoadListener quiet;
    store.CurrentFilePath = "fuzz.ged";
    readGedcomFrom(store, quiet, f, static_cast<int64_t>(size));
    std::fclose(f);
}

}  // namespace tovel::fuzz

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/PictureExport.h"

#include <QBuffer>
#include <QImage>
#include <QPainter>
#include <QPdfWriter>
#include <QRectF>
#include <QSvgGenerator>
#include <algorithm>
#include <cctype>
#include <memory>

#include "files/FileWrite.h"

namespace tovel {

namespace {

// A canvas that draws nothing and notes where everything would go, in
// units: the texts (measured in the screen's font), the lines and the
// marking boxes. Fills are left out: they clear the window's area or
// erase a box, and show nothing of the tree.
class ExtentCanvas : public Canvas {
public:
    explicit ExtentCanvas(QtCanvas measure) : m_(std::move(measure)) {}
    QRectF extent() const { return seen_ ? QRectF(QPointF(x1_, y1_), QPointF(x2_, y2_)) : QRectF(); }

    double textWidth(const std::string& text) const override { return m_.textWidth(text); }
    double textHeight(const std::string& text) const override { return m_.textHeight(text); }
    void setScale(double x1, double y1, double x2, double y2) override { m_.setScale(x1, y1, x2, y2); }
    void fillRect(double, double, double, double, Rgb) override {}
    void outlineRect(double x1, double y1, double x2, double y2, Rgb) override {
        add(x1, y1);
        add(x2, y2);
    }
    void line(double x1, double y1, double x2, double y2, Rgb) override {
        add(x1, y1);
        add(x2, y2);
    }
    void setLineWidth(int) override {}
    void setLineStyle(LineStyle) override {}
    void drawText(double x, double y, const std::string& text) override {
        if (text.empty()) return;
        add(x, y);
        add(x + m_.textWidth(text), y + m_.textHeight(text));
    }
    void setTextColour(Rgb) override {}
    void setFont(const std::string& name, double points) override { m_.setFont(name, points); }
    std::string fontName() const override { return m_.fontName(); }
    double fontSize() const override { return m_.fontSize(); }

private:
    void add(double x, double y) {
        x1_ = seen_ ? std::min(x1_, x) : x;
        y1_ = seen_ ? std::min(y1_, y) : y;
        x2_ = seen_ ? std::max(x2_, x) : x;
        y2_ = seen_ ? std::max(y2_, y) : y;
        seen_ = true;
    }
    QtCanvas m_;
    double x1_ = 0, y1_ = 0, x2_ = 0, y2_ = 0;
    bool seen_ = false;
};

std::string lower(std::string s) {
    for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return s;
}

bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

PictureFormat pictureFormat(const std::string& path) {
    const std::string p = lower(path);
    if (endsWith(p, ".png")) return PictureFormat::Png;
    if (endsWith(p, ".svg")) return PictureFormat::Svg;
    if (endsWith(p, ".pdf")) return PictureFormat::Pdf;
    return PictureFormat::Unknown;
}

QRectF pictureUnits(const QtCanvas& screen, const std::function<void(Canvas&)>& paint) {
    ExtentCanvas extent(screen);
    paint(extent);
    // The picture and a margin round it, in units; the screen's pixels per unit.
    const QPointF perUnit = screen.toPixels(1, 1) - screen.toPixels(0, 0);
    if (perUnit.x() <= 0 || perUnit.y() <= 0) return QRectF();
    const double margin = 12;  // pixels
    QRectF units = extent.extent();
    if (units.isEmpty()) units.setSize(QSizeF(1, 1));
    units.adjust(-margin / perUnit.x(), -margin / perUnit.y(), margin / perUnit.x(), margin / perUnit.y());
    return units;
}

QSize wholePicturePage(const CanvasPicture& picture, QtCanvas& page) {
    const QtCanvas& screen = picture.screen;
    const QRectF units = pictureUnits(screen, picture.paint);
    if (units.isEmpty()) return {};
    const QPointF perUnit = screen.toPixels(1, 1) - screen.toPixels(0, 0);
    const QSize pixels(qCeil(units.width() * perUnit.x()), qCeil(units.height() * perUnit.y()));
    page.setArea(QSizeF(pixels));
    page.setScale(units.left(), units.top(), units.left() + pixels.width() / perUnit.x(),
                  units.top() + pixels.height() / perUnit.y());
    return pixels;
}

std::optional<QByteArray> pictureBytes(PictureFormat format, const CanvasPicture& picture, PictureExtent extent) {
    if (format == PictureFormat::Unknown) return std::nullopt;
    const QtCanvas& screen = picture.screen;
    QtCanvas page = screen;
    QSize pixels = screen.area().toSize();
    if (extent == PictureExtent::Whole) {
        pixels = wholePicturePage(picture, page);
        if (pixels.isEmpty()) return std::nullopt;
    }
    if (pixels.isEmpty()) return std::nullopt;

    // Drawn into memory first: the file is written only once the picture
    // is whole, and every write of it is checked.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    // A page counts in the screen's logical pixels, at 96 to the inch.
    constexpr int kDpi = 96;
    std::unique_ptr<QPaintDevice> device;
    if (format == PictureFormat::Png) {
        device = std::make_unique<QImage>(pixels, QImage::Format_RGB32);
    } else if (format == PictureFormat::Svg) {
        auto svg = std::make_unique<QSvgGenerator>();
        svg->setOutputDevice(&buffer);
        svg->setSize(pixels);
        svg->setViewBox(QRect(QPoint(0, 0), pixels));
        svg->setResolution(kDpi);
        svg->setTitle(picture.title);
        svg->setDescription(picture.description);
        device = std::move(svg);
    } else {
        auto pdf = std::make_unique<QPdfWriter>(&buffer);
        pdf->setResolution(kDpi);
        pdf->setPageSize(QPageSize(QSizeF(pixels) * 72.0 / kDpi, QPageSize::Point));
        pdf->setPageMargins(QMarginsF(0, 0, 0, 0));
        pdf->setTitle(picture.title);
        device = std::move(pdf);
    }
    QPainter painter;
    if (!painter.begin(device.get())) return std::nullopt;
    const Rgb bg = picture.background;
    painter.fillRect(QRect(QPoint(0, 0), pixels), QColor(bg.r, bg.g, bg.b));
    // The screen draws a one-pixel line on the pixel right of (and below)
    // its coordinate; a drawing strokes it centred on it, so half a pixel
    // over keeps it on one pixel row when shown at its size. An image has
    // the screen's pixels and draws as the screen does.
    if (format != PictureFormat::Png) painter.translate(0.5, 0.5);
    page.begin(&painter);
    picture.paint(page);
    page.end();
    if (!painter.end()) return std::nullopt;
    if (format == PictureFormat::Png) {
        if (!static_cast<QImage*>(device.get())->save(&buffer, "PNG")) return std::nullopt;
    }
    // The PDF writer finishes its file only when it goes.
    device.reset();
    return bytes;
}

std::string exportPicture(const std::string& path, PictureFormat format, const CanvasPicture& picture,
                          PictureExtent extent) {
    const std::optional<QByteArray> bytes = pictureBytes(format, picture, extent);
    if (!bytes) return QT_TR_NOOP("the picture cannot be drawn");
    return writeFileAtomically(path, std::string_view(bytes->constData(), static_cast<size_t>(bytes->size())));
}

std::string pictureNotSaved(const std::string& path, const std::string& reason) {
    return "The picture could not be saved in " + path + ": " + reason + ".";
}

}  // namespace tovel

// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtCanvas.h"

#include <QPolygonF>

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>
#include <limits>

#include "pictures/Pictures.h"
#include "platform/StoredText.h"
#include "platform/Translate.h"

namespace tovel {

namespace {

// Draws through a QPainter in user units, and measures text in them whether or not a painter is
// bound. setScale fixes the origin and factors, and the drawing methods put their coordinates
// through toPixels before the painter sees them. begin and end bracket the drawing: begin derives
// drawingFont_ from font_ for the painter's device, and setFont renews it while a painter is
// bound. The painter is only borrowed, so it must stay alive until end().
QColor qColour(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QtCanvas::QtCanvas(QPaintDevice* measuringDevice, QSizeF area) : measuringDevice_(measuringDevice), area_(area) {
    // Gives text a measurable font from the start; setFont reads measuringDevice_, which is
    // already set here.
    setFont("Arial", 8.25);
}

void QtCanvas::begin(QPainter* painter) {
    painter_ = painter;
    if (!painter_) return;
    drawingFont_ = fontFor(painter_->device());
    // Lines and boxes on whole pixels, as the classic surface draws them;
    // text smooth.
    painter_->setRenderHint(QPainter::Antialiasing, false);
    painter_->setRenderHint(QPainter::TextAntialiasing, true);
}

void QtCanvas::end() { painter_ = nullptr; }

QPointF QtCanvas::toPixels(double x, double y) const {
    return QPointF((x - originX_) * scaleX_, (y - originY_) * scaleY_);
}

QPointF QtCanvas::toUnits(QPointF pixels) const {
    return QPointF(pixels.x() / scaleX_ + originX_, pixels.y() / scaleY_ + originY_);
}

QFont QtCanvas::fontFor(const QPaintDevice* device) const {
    if (!device || device == measuringDevice_) return font_;
    QFont f = font_;
    // Point sizes are meant at the measuring device's resolution: on a
    // device of another resolution, drawn through a transform from the
    // area's pixels, the text keeps its size against the lines.
    const double own = measuringDevice_ ? measuringDevice_->logicalDpiY() : 96;
    const double there = device->logicalDpiY();
    // With 96 here and 1200 there, 12 points become 0.96, which is 16 pixels on either device; the
    // painter's transform then enlarges text and lines alike.
    if (there > 0 && own > 0 && there != own) f.setPointSizeF(font_.pointSizeF() * own / there);
    return QFont(f, device);
}

// Measuring and drawing both take their text from here, so a width is that of the words as
// displayed. Decoding comes first because the templates are matched against decoded text.
QString QtCanvas::shown(const std::string& text) const {
    const QString stored = characterSet_ ? storedText(text, *characterSet_) : storedText(text);
    return builtTexts_.empty() ? stored : translatedByTemplates(stored, builtTexts_);
}

double QtCanvas::textWidth(const std::string& text) const {
    const QPaintDevice* device = painter_ ? painter_->device() : measuringDevice_;
    // While painting, the font that draws also measures, so widths agree with the drawn text. The
    // result is in units: 30 pixels at a scaleX_ of 4 are 7.5.
    const QFont& f = painter_ ? drawingFont_ : font_;
    return QFontMetricsF(f, device).horizontalAdvance(shown(text)) / scaleX_;
}

double QtCanvas::textHeight(const std::string& /*text*/) const {
    const QPaintDevice* device = painter_ ? painter_->device() : measuringDevice_;
    const QFont& f = painter_ ? drawingFont_ : font_;
    return QFontMetricsF(f, device).height() / scaleY_;
}

void QtCanvas::setScale(double x1, double y1, double x2, double y2) {
    // A range or area without extent leaves the previous mapping in force, as it would give a zero
    // or infinite factor. Otherwise an area 200 wide over units 10 to 60 gives scaleX_ 4, and unit
    // 20 lands on pixel 40.
    if (x2 == x1 || y2 == y1 || area_.width() <= 0 || area_.height() <= 0) return;
    originX_ = x1;
    originY_ = y1;
    scaleX_ = area_.width() / (x2 - x1);
    scaleY_ = area_.height() / (y2 - y1);
}

void QtCanvas::setPen(Rgb colour) {
    QPen pen(mapped(colour));
    pen.setWidthF(lineWidth_);
    if (lineStyle_ == LineStyle::Dotted) pen.setStyle(Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    // Clears any brush, so that outlineRect leaves the inside of its box as it was.
    painter_->setBrush(Qt::NoBrush);
}

QColor QtCanvas::mapped(Rgb colour) const { return colourMap ? colourMap(qColour(colour)) : qColour(colour); }

void QtCanvas::fillRect(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!painter_) return;
    // Corners may come in any order, and a scale running backwards swaps them; normalized() makes
    // width and height positive again.
    painter_->fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), mapped(colour));
}

void QtCanvas::outlineRect(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!painter_) return;
    setPen(colour);
    painter_->drawRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized());
}

void QtCanvas::line(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!painter_) return;
    setPen(colour);
    painter_->drawLine(toPixels(x1, y1), toPixels(x2, y2));
}

void QtCanvas::drawText(double x, double y, const std::string& text) {
    if (!painter_ || text.empty()) return;
    painter_->setFont(drawingFont_);
    painter_->setPen(mapped(textColour_));
    const QFontMetricsF fm(drawingFont_, painter_->device());
    const QPointF at = toPixels(x, y);
    // y is the top of the text, while QPainter places text by its baseline, one ascent lower.
    painter_->drawText(QPointF(at.x(), at.y() + fm.ascent()), shown(text));
}

void QtCanvas::fillPolygon(const Points& points, Rgb fill, Rgb outline) {
    if (!painter_ || points.empty()) return;
    QPolygonF polygon;
    for (const auto& [x, y] : points) polygon << toPixels(x, y);
    setPen(outline);
    // Must follow setPen, which clears the brush.
    painter_->setBrush(qColour(fill));
    painter_->drawPolygon(polygon);
    painter_->setBrush(Qt::NoBrush);
}

void QtCanvas::drawTextTurned(double x, double y, double degrees, const std::string& text) {
    if (!painter_ || text.empty()) return;
    painter_->save();
    painter_->setFont(drawingFont_);
    painter_->setPen(qColour(textColour_));
    const QFontMetricsF fm(drawingFont_, painter_->device());
    const QString shownText = shown(text);
    painter_->translate(toPixels(x, y));
    // QPainter turns clockwise for positive angles, so the minus makes degrees count
    // anticlockwise.
    painter_->rotate(-degrees);
    // Centres the text on the point: with an ascent of 10 and a descent of 2 the baseline lies 4
    // below it, and the text reaches 6 up and 6 down.
    painter_->drawText(QPointF(-fm.horizontalAdvance(shownText) / 2, (fm.ascent() - fm.descent()) / 2), shownText);
    painter_->restore();
}

void QtCanvas::drawImage(double x1, double y1, double x2, double y2, const std::string& bytes,
                         const PictureCrop* crop) {
    if (!painter_ || bytes.empty() || bytes.size() > static_cast<size_t>(std::numeric_limits<int>::max())) return;
    // The key: the bytes' hash and size, and the crop's sides.
    std::string key;
    const auto add = [&key](long long v) {
        key += std::to_string(v);
        key += ',';
    };
    add(static_cast<long long>(std::hash<std::string>{}(bytes)));
    add(static_cast<long long>(bytes.size()));
    // These fields are added only with a crop, so a whole picture and a cropped one get different
    // keys; -1 marks a height or width not given.
    if (crop) {
        add(crop->top);
        add(crop->left);
        add(crop->height.value_or(-1));
        add(crop->width.value_or(-1));
    }
    auto at = images_.find(key);
    if (at == images_.end()) {
        QImage image = QImage::fromData(reinterpret_cast<const uchar*>(bytes.data()), static_cast<int>(bytes.size()));
        if (!image.isNull()) {
            const PictureRect r =
                cropRect(crop ? std::optional<PictureCrop>(*crop) : std::nullopt, image.width(), image.height());
            image = image.copy(r.x, r.y, r.width, r.height);
            // A thumbnail needs no more than this; a photograph's millions
            // of pixels would only weigh on every repaint and export.
            if (image.height() > 160 || image.width() > 160)
                image = image.scaled(160, 160, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        }
        // Bytes that cannot be decoded are stored as a null image, so later repaints skip them
        // without trying again.
        at = images_.emplace(std::move(key), std::move(image)).first;
    }
    const QImage& image = at->second;
    if (image.isNull()) return;
    const QRectF box = QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized();
    // An image of 160 by 80 in a box of 100 by 100 becomes 100 by 50, with 25 pixels free above
    // and below.
    QSizeF size = QSizeF(image.size()).scaled(box.size(), Qt::KeepAspectRatio);
    const QRectF target(box.x() + (box.width() - size.width()) / 2, box.y() + (box.height() - size.height()) / 2,
                        size.width(), size.height());
    painter_->save();
    painter_->setRenderHint(QPainter::SmoothPixmapTransform, true);
    painter_->drawImage(target, image);
    painter_->restore();
}

void QtCanvas::setFont(const std::string& name, double points) {
    QFont f(QString::fromStdString(name));
    if (points > 0) f.setPointSizeF(points);
    font_ = measuringDevice_ ? QFont(f, measuringDevice_) : f;
    // The family the font system chose stands for the one asked for ("Small
    // Fonts", "Arial"), so that a drawing written from this canvas (SVG,
    // PDF) names a font that was really used.
    if (const QString used = QFontInfo(font_).family(); !used.isEmpty() && used != f.family()) {
        f.setFamily(used);
        font_ = measuringDevice_ ? QFont(f, measuringDevice_) : f;
    }
    fontName_ = name;
    // What the font system made of the request: sizes are whole pixels.
    fontSize_ = QFontInfo(font_).pointSizeF();
    // A font changed in the middle of a drawing must be fitted to the painter's device too, or
    // drawText would go on with the old one.
    if (painter_) drawingFont_ = fontFor(painter_->device());
}

}  // namespace tovel

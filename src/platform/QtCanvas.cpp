// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/QtCanvas.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QRectF>

#include "platform/StoredText.h"

namespace tovel {

namespace {

QColor qColour(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

QtCanvas::QtCanvas(QPaintDevice* measuringDevice, QSizeF area) : measuringDevice_(measuringDevice), area_(area) {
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
    if (there > 0 && own > 0 && there != own) f.setPointSizeF(font_.pointSizeF() * own / there);
    return QFont(f, device);
}

QString QtCanvas::shown(const std::string& text) const {
    return characterSet_ ? storedText(text, *characterSet_) : storedText(text);
}

double QtCanvas::textWidth(const std::string& text) const {
    const QPaintDevice* device = painter_ ? painter_->device() : measuringDevice_;
    const QFont& f = painter_ ? drawingFont_ : font_;
    return QFontMetricsF(f, device).horizontalAdvance(shown(text)) / scaleX_;
}

double QtCanvas::textHeight(const std::string& /*text*/) const {
    const QPaintDevice* device = painter_ ? painter_->device() : measuringDevice_;
    const QFont& f = painter_ ? drawingFont_ : font_;
    return QFontMetricsF(f, device).height() / scaleY_;
}

void QtCanvas::setScale(double x1, double y1, double x2, double y2) {
    if (x2 == x1 || y2 == y1 || area_.width() <= 0 || area_.height() <= 0) return;
    originX_ = x1;
    originY_ = y1;
    scaleX_ = area_.width() / (x2 - x1);
    scaleY_ = area_.height() / (y2 - y1);
}

void QtCanvas::setPen(Rgb colour) {
    QPen pen(qColour(colour));
    pen.setWidthF(lineWidth_);
    if (lineStyle_ == LineStyle::Dotted) pen.setStyle(Qt::DotLine);
    pen.setCapStyle(Qt::FlatCap);
    painter_->setPen(pen);
    painter_->setBrush(Qt::NoBrush);
}

void QtCanvas::fillRect(double x1, double y1, double x2, double y2, Rgb colour) {
    if (!painter_) return;
    painter_->fillRect(QRectF(toPixels(x1, y1), toPixels(x2, y2)).normalized(), qColour(colour));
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
    painter_->setPen(qColour(textColour_));
    const QFontMetricsF fm(drawingFont_, painter_->device());
    const QPointF at = toPixels(x, y);
    painter_->drawText(QPointF(at.x(), at.y() + fm.ascent()), shown(text));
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
    if (painter_) drawingFont_ = fontFor(painter_->device());
}

}  // namespace tovel

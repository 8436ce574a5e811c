// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "drawing/Canvas.h"
#include "platform/QtCanvas.h"

namespace tovel {

// Any picture a window draws on a Canvas (the tree, a chart), ready to be
// written to a file or printed. `screen` is the canvas the picture was laid
// out on, with its font and its units at the window's size; `paint` draws
// the picture on a canvas, as the window paints it.
struct CanvasPicture {
    const QtCanvas& screen;
    Rgb background;
    std::function<void(Canvas&)> paint;
    QString title;        // the document's title (SVG, PDF)
    QString description;  // what the drawing shows (SVG)
};

enum class PictureFormat { Unknown, Png, Svg, Pdf };

// By the file name's ending, ".png", ".svg" or ".pdf" in any case.
PictureFormat pictureFormat(const std::string& path);

// How much of the picture a file holds: all of it, every name and line
// and also what lies outside the window's area, with a margin round it; or
// the canvas's area alone, as the window shows it at its size.
enum class PictureExtent { Whole, Area };

// The rectangle, in units, that the whole picture takes with a margin round
// it: what a whole export draws, and what the window scrolls over. Empty
// when the canvas maps no unit onto a pixel.
QRectF pictureUnits(const QtCanvas& screen, const std::function<void(Canvas&)>& paint);

// Makes `page` (a copy of the screen's canvas) draw the whole picture and
// its margin on an area of its own, at the screen's pixels per unit; gives
// that area's size in pixels, or an empty size when nothing can be drawn.
QSize wholePicturePage(const CanvasPicture& picture, QtCanvas& page);

// The picture as the bytes of a PNG image, an SVG drawing or a one-page
// PDF, on a page just large enough for the extent asked for, at the
// screen's pixels (a copy of the screen's canvas draws it). Nothing when
// the picture cannot be drawn.
std::optional<QByteArray> pictureBytes(PictureFormat format, const CanvasPicture& picture, PictureExtent extent);

// The same picture written to `path` (its bytes taken as they are, whatever
// their encoding), replacing any earlier file only once the new one is
// whole. Empty when written, otherwise the reason it was not.
std::string exportPicture(const std::string& path, PictureFormat format, const CanvasPicture& picture,
                          PictureExtent extent = PictureExtent::Whole);

// What the windows say when an exported or printed picture could not be written.
std::string pictureNotSaved(const std::string& path, const std::string& reason);

}  // namespace tovel

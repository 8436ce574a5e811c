#pragma once

#include <QByteArray>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "drawing/Canvas.h"
#include "platform/QtCanvas.h"

namespace tovel {

enum class PictureFormat { Unknown, Svg, Pdf };

// By the file name's ending, ".svg" or ".pdf" in any case.
PictureFormat pictureFormat(const std::string& path);

// The whole picture of a tree, every name and line of it, also what lies
// outside the window's area, as the bytes of an SVG drawing or a one-page
// PDF. `screen` is the canvas the picture was laid out on: a copy of it,
// with its font and its units at the same size, draws on a page just large
// enough for the picture; `paint` draws the picture on a canvas, as the
// window paints it. Nothing when the picture cannot be drawn.
std::optional<QByteArray> treePictureBytes(PictureFormat format, const QtCanvas& screen, Rgb background,
                                           const std::function<void(Canvas&)>& paint, const QString& title);

// The same picture written to `path` (its bytes taken as they are, whatever
// their encoding), replacing any earlier file only once the new one is
// whole. Empty when written, otherwise the reason it was not.
std::string exportTreePicture(const std::string& path, PictureFormat format, const QtCanvas& screen, Rgb background,
                              const std::function<void(Canvas&)>& paint, const QString& title);

}  // namespace tovel

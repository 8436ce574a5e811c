#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <string>

#include "platform/PictureExport.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace tovel {

// Paints a picture whose area is given in logical pixels; the painter it
// gets maps that area onto the page.
using PaintPicture = std::function<void(QPainter&)>;

// Paints the picture on one page of the device (a printer, a PDF writer),
// as large as the printable area takes it with its proportions kept,
// centred. False when the device cannot be painted on.
[[nodiscard]] bool paintOnPage(QPagedPaintDevice& device, QSizeF area, const PaintPicture& paint);

// Writes the picture as a one-page PDF file on the printer's page, drawn as
// vectors, replacing an earlier file only once the new one is whole. Empty
// when written, otherwise the reason it was not.
[[nodiscard]] std::string printToPdf(const std::string& path, QSizeF area, const PaintPicture& paint,
                                     const QString& title = QString());

// The caption of the dialog that saves the picture when there is no printer.
inline constexpr const char* kNoPrinterCaption = "No printer: Print saves a PDF file instead";

// What became of a picture sent to print.
struct PrintOutcome {
    bool done = false;       // printed or saved
    std::string failedFile;  // the PDF file that could not be written, if any
    std::string reason;      // and why
};

// Where a picture to print goes: to the default printer through the print
// dialog when the system has a printer, otherwise into a PDF file that the
// user is offered to save. Tests put their own answers in place of both.
class PrintSeam {
public:
    PrintSeam();

    // True when the system has a default printer.
    std::function<bool()> hasPrinter;
    // The PDF file to write, empty when the user cancels.
    std::function<QString(QWidget* parent)> choosePdfFile;

    PrintOutcome print(QWidget* parent, QSizeF area, const PaintPicture& paint, const QString& title);
    // A canvas picture's area as the window shows it, under the picture's
    // title, drawn by a copy of the screen's canvas (with the busy pointer:
    // a page may take long to paint).
    PrintOutcome print(QWidget* parent, const CanvasPicture& picture);
};

}  // namespace tovel

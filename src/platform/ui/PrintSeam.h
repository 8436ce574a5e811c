#pragma once

#include <QSizeF>
#include <QString>
#include <functional>

class QPainter;
class QPrinter;
class QWidget;

namespace tovel {

// Paints a picture whose area is given in logical pixels; the painter it
// gets maps that area onto the page.
using PaintPicture = std::function<void(QPainter&)>;

// Paints the picture on one page of the printer, as large as the printable
// area takes it with its proportions kept, centred. False when the printer
// cannot be painted on.
bool paintOnPage(QPrinter& printer, QSizeF area, const PaintPicture& paint);

// Writes the picture as a one-page PDF file, drawn as vectors. False when
// the file cannot be written.
bool printToPdf(const QString& path, QSizeF area, const PaintPicture& paint, const QString& title = QString());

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

    // True when the picture was printed or saved.
    bool print(QWidget* parent, QSizeF area, const PaintPicture& paint, const QString& title);
};

}  // namespace tovel

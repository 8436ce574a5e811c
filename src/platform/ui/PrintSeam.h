// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QSizeF>
#include <QString>
#include <functional>
#include <optional>
#include <string>

#include "drawing/PageTurn.h"
#include "platform/PictureExport.h"

class QPagedPaintDevice;
class QPainter;
class QWidget;

namespace tovel {

// Paints a picture whose area is given in logical pixels; the painter it
// gets maps that area onto the page.
using PaintPicture = std::function<void(QPainter&)>;

// How a picture goes onto paper: made small enough for one page, or at its
// own size (a logical pixel a 96th of an inch) across as many pages as it
// takes, row by row.
enum class PageFit { OnePage, AcrossPages };

// The pages a picture of `area` logical pixels takes at its own size on
// pages whose printable part is `page` logical pixels: columns and rows.
struct PageGrid {
    int columns = 1;
    int rows = 1;
    int count() const { return columns * rows; }
};
PageGrid pagesAcross(QSizeF area, QSizeF page);

// The printable part of a device's page in logical pixels.
QSizeF printableArea(const QPagedPaintDevice& device);

// What the user is asked before printing: the pages the picture takes at
// its own size with the paper either way round, and the way it is turned
// now (the print dialog's choice, at first the one that fits the picture
// better).
struct PageOffer {
    PageGrid portrait;
    PageGrid landscape;
    PageTurn turn = PageTurn::Landscape;
    const PageGrid& pages(PageTurn t) const { return t == PageTurn::Portrait ? portrait : landscape; }
};
// And what the user chose.
struct PageChoice {
    PageFit fit = PageFit::OnePage;
    PageTurn turn = PageTurn::Landscape;
};

// Paints the picture on the device (a printer, a PDF writer): on one page,
// as large as the printable area takes it with its proportions kept and
// centred; or across pages at its own size. False when the device cannot
// be painted on.
[[nodiscard]] bool paintOnPages(QPagedPaintDevice& device, QSizeF area, const PaintPicture& paint, PageFit fit);

// Writes the picture as a PDF file on the printer's page, drawn as vectors,
// replacing an earlier file only once the new one is whole: the paper turned
// as given, or the way that fits the picture better. Empty when written,
// otherwise the reason it was not.
[[nodiscard]] std::string printToPdf(const std::string& path, QSizeF area, const PaintPicture& paint, PageFit fit,
                                     const QString& title = QString(), std::optional<PageTurn> turn = std::nullopt);

// The caption of the dialog that saves the picture when there is no printer.
inline constexpr const char* kNoPrinterCaption = QT_TR_NOOP("No printer: Print saves a PDF file instead");

// What became of a picture sent to print.
struct PrintOutcome {
    bool done = false;       // printed or saved
    std::string failedFile;  // the PDF file that could not be written, if any
    std::string reason;      // and why
};

// Where a picture to print goes: to the default printer through the print
// dialog when the system has a printer, otherwise into a PDF file that the
// user is offered to save. Before either, the user chooses one page or
// several and which way round the paper is, told how many pages the picture
// takes at its own size either way. Tests put their own answers in place of
// the dialogs.
class PrintSeam {
public:
    PrintSeam();

    // True when the system has a default printer.
    std::function<bool()> hasPrinter;
    // The PDF file to write, empty when the user cancels.
    std::function<QString(QWidget* parent)> choosePdfFile;
    // One page or several, and the way round, knowing the pages the picture
    // takes at its own size; nothing when the user cancels.
    std::function<std::optional<PageChoice>(QWidget* parent, const PageOffer& offer)> choosePageFit;

    PrintOutcome print(QWidget* parent, QSizeF area, const PaintPicture& paint, const QString& title);
    // The whole of a canvas picture (every part of it, also beyond the
    // window's area) under the picture's title, drawn by a copy of the
    // screen's canvas (with the busy pointer: a page may take long to paint).
    PrintOutcome print(QWidget* parent, const CanvasPicture& picture);
};

}  // namespace tovel

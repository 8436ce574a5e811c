#include "platform/ui/PrintSeam.h"

#include <QBuffer>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "files/FileWrite.h"
#include "platform/BusyPointer.h"

namespace tovel {

namespace {

// The pictures printed here are wider than high.
void prepare(QPrinter& printer, const QString& title) {
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!title.isEmpty()) printer.setDocName(title);
}

}  // namespace

bool paintOnPage(QPagedPaintDevice& device, QSizeF area, const PaintPicture& paint) {
    if (area.width() <= 0 || area.height() <= 0) return false;
    QPainter p;
    if (!p.begin(&device)) return false;
    // The painter's coordinates are the printable area's device pixels.
    const QRectF page(0, 0, device.width(), device.height());
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    p.translate(page.center() - QPointF(area.width() * scale / 2, area.height() * scale / 2));
    p.scale(scale, scale);
    p.setClipRect(QRectF(QPointF(0, 0), area));
    paint(p);
    return p.end();
}

std::string printToPdf(const std::string& path, QSizeF area, const PaintPicture& paint, const QString& title) {
    // The printer gives the page (the locale's paper, turned), a writer into
    // memory draws on it: the file is written only once the page is whole.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    prepare(printer, title);
    QByteArray bytes;
    {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(title);
        if (!paintOnPage(pdf, area, paint)) return "the picture cannot be drawn";
    }
    return writeFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

PrintSeam::PrintSeam() {
    hasPrinter = [] { return !QPrinterInfo::defaultPrinter().isNull(); };
    choosePdfFile = [](QWidget* parent) {
        // The dialog says why a save dialog comes where a print dialog was expected.
        return QFileDialog::getSaveFileName(parent, kNoPrinterCaption, "tree.pdf", "PDF files (*.pdf)");
    };
}

PrintOutcome PrintSeam::print(QWidget* parent, QSizeF area, const PaintPicture& paint, const QString& title) {
    PrintOutcome outcome;
    if (hasPrinter()) {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        prepare(printer, title);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return outcome;
        outcome.done = paintOnPage(printer, area, paint);
        return outcome;
    }
    const QString chosen = choosePdfFile(parent);
    if (chosen.isEmpty()) return outcome;
    const std::string path = QFile::encodeName(chosen).toStdString();
    outcome.reason = printToPdf(path, area, paint, title);
    outcome.done = outcome.reason.empty();
    if (!outcome.done) outcome.failedFile = path;
    return outcome;
}

PrintOutcome PrintSeam::print(QWidget* parent, const CanvasPicture& picture) {
    QtCanvas onPage = picture.screen;
    return print(
        parent, picture.screen.area(),
        [&picture, &onPage](QPainter& p) {
            BusyPointer busy;
            onPage.begin(&p);
            picture.paint(onPage);
            onPage.end();
        },
        picture.title);
}

}  // namespace tovel

#include "platform/ui/PrintSeam.h"

#include <QDialog>
#include <QFileDialog>
#include <QPageLayout>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

namespace tovel {

namespace {

// The pictures printed here are wider than high.
void prepare(QPrinter& printer, const QString& title) {
    printer.setPageOrientation(QPageLayout::Landscape);
    if (!title.isEmpty()) printer.setDocName(title);
}

}  // namespace

bool paintOnPage(QPrinter& printer, QSizeF area, const PaintPicture& paint) {
    if (area.width() <= 0 || area.height() <= 0) return false;
    QPainter p;
    if (!p.begin(&printer)) return false;
    // The painter's coordinates are the printable area's device pixels.
    const QRectF page(0, 0, printer.width(), printer.height());
    const double scale = std::min(page.width() / area.width(), page.height() / area.height());
    p.translate(page.center() - QPointF(area.width() * scale / 2, area.height() * scale / 2));
    p.scale(scale, scale);
    p.setClipRect(QRectF(QPointF(0, 0), area));
    paint(p);
    return p.end();
}

bool printToPdf(const QString& path, QSizeF area, const PaintPicture& paint, const QString& title) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    prepare(printer, title);
    return paintOnPage(printer, area, paint);
}

PrintSeam::PrintSeam() {
    hasPrinter = [] { return !QPrinterInfo::defaultPrinter().isNull(); };
    choosePdfFile = [](QWidget* parent) {
        return QFileDialog::getSaveFileName(parent, "Print", "tree.pdf", "(*.pdf)");
    };
}

bool PrintSeam::print(QWidget* parent, QSizeF area, const PaintPicture& paint, const QString& title) {
    if (hasPrinter()) {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        prepare(printer, title);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return false;
        return paintOnPage(printer, area, paint);
    }
    const QString path = choosePdfFile(parent);
    if (path.isEmpty()) return false;
    return printToPdf(path, area, paint, title);
}

}  // namespace tovel

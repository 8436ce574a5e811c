// SPDX-License-Identifier: GPL-3.0-or-later
#include "platform/ui/PrintSeam.h"

#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QHBoxLayout>
#include <QLabel>
#include <QPageLayout>
#include <QPainter>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRadioButton>
#include <QVBoxLayout>
#include <QtMath>
#include <algorithm>

#include "files/FileWrite.h"
#include "platform/BusyPointer.h"
#include "platform/Translate.h"

namespace tovel {

namespace {

// A picture's logical pixels, as the screen counts them.
constexpr double kLogicalDpi = 96;

// Prints a picture, or writes it as a PDF, either fitted to one page or spread over several at its
// own size. Picture and page are compared in logical pixels, 96 to the inch, and paintOnPages
// turns these into device pixels. PrintSeam::print asks its questions through replaceable function
// members, then paints on the printer or goes through printToPdf. The paper's turn decides the
// page count, so it is settled before painting begins.
QPageLayout::Orientation orientationOf(PageTurn turn) {
    return turn == PageTurn::Portrait ? QPageLayout::Portrait : QPageLayout::Landscape;
}
PageTurn turnOf(const QPrinter& printer) {
    return printer.pageLayout().orientation() == QPageLayout::Portrait ? PageTurn::Portrait : PageTurn::Landscape;
}

// The paper turned the way that fits the picture better, which the print
// dialog shows as its choice.
void prepare(QPrinter& printer, QSizeF area, const QString& title) {
    const QSizeF page = printableArea(printer);
    printer.setPageOrientation(orientationOf(betterTurn(area.width(), area.height(), page.width(), page.height())));
    if (!title.isEmpty()) printer.setDocName(title);
}

// The pages the picture takes at its own size with the paper either way
// round; the printer is left turned as it was.
PageOffer pageOffer(QPrinter& printer, QSizeF area) {
    PageOffer offer;
    offer.turn = turnOf(printer);
    // The printer is really turned and measured each way. With a printable area of 718 by 1047, a
    // picture of 1500 by 700 takes 3 pages upright and, at 1047 by 718, 2 pages turned.
    for (PageTurn t : {PageTurn::Portrait, PageTurn::Landscape}) {
        printer.setPageOrientation(orientationOf(t));
        (t == PageTurn::Portrait ? offer.portrait : offer.landscape) = pagesAcross(area, printableArea(printer));
    }
    // The loop ends on landscape, so the turn found at the start is put back.
    printer.setPageOrientation(orientationOf(offer.turn));
    return offer;
}

QString acrossText(PageGrid pages) {
    return pages.count() == 1 ? tx("At its own size (1 page)")
                              : tx("Across %1 pages (%2 across, %3 down), at its own size")
                                    .arg(pages.count())
                                    .arg(pages.columns)
                                    .arg(pages.rows);
}

// The default choice: a small dialog with the two ways, the paper's way
// round and the page count, which follows it.
std::optional<PageChoice> askPageFit(QWidget* parent, const PageOffer& offer) {
    QDialog dialog(parent);
    dialog.setObjectName("PrintPages");
    dialog.setWindowTitle(tx("Print"));
    auto* layout = new QVBoxLayout(&dialog);
    layout->addWidget(new QLabel(tx("How is the picture to be printed?"), &dialog));
    auto* one = new QRadioButton(tx("Fit to one page"), &dialog);
    one->setObjectName("OnePage");
    // The first caption is set here, since the connection below acts only on a later change. More
    // than one page also makes this the preset choice.
    auto* across = new QRadioButton(acrossText(offer.pages(offer.turn)), &dialog);
    across->setObjectName("AcrossPages");
    (offer.pages(offer.turn).count() > 1 ? across : one)->setChecked(true);
    layout->addWidget(one);
    layout->addWidget(across);
    // Radio buttons exclude each other among the children of one parent; a widget of their own
    // keeps the turn from unsetting the choice of fit.
    auto* turns = new QWidget(&dialog);
    auto* turnsLayout = new QHBoxLayout(turns);
    turnsLayout->setContentsMargins(0, 0, 0, 0);
    auto* portrait = new QRadioButton(tx("Portrait"), turns);
    portrait->setObjectName("Portrait");
    auto* landscape = new QRadioButton(tx("Landscape"), turns);
    landscape->setObjectName("Landscape");
    (offer.turn == PageTurn::Portrait ? portrait : landscape)->setChecked(true);
    turnsLayout->addWidget(portrait);
    turnsLayout->addWidget(landscape);
    turnsLayout->addStretch();
    layout->addWidget(turns);
    // Listening to one button is enough: choosing Landscape switches Portrait off, which also
    // fires toggled. The references captured stay valid because exec() returns before the locals
    // go.
    QObject::connect(portrait, &QRadioButton::toggled, &dialog, [&](bool onPortrait) {
        across->setText(acrossText(offer.pages(onPortrait ? PageTurn::Portrait : PageTurn::Landscape)));
    });
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &dialog, &QDialog::accept);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return PageChoice{across->isChecked() ? PageFit::AcrossPages : PageFit::OnePage,
                      portrait->isChecked() ? PageTurn::Portrait : PageTurn::Landscape};
}

}  // namespace

PageGrid pagesAcross(QSizeF area, QSizeF page) {
    // Stops an empty picture or page before the divisions below.
    if (page.width() <= 0 || page.height() <= 0 || area.width() <= 0 || area.height() <= 0) return {};
    // A hair over a page (rounding of the margins) is still one page.
    constexpr double kSlack = 0.5;
    // With a page 700 wide, a picture of 1400.4 gives 1399.9 / 700 and so 2 columns, while 1401
    // gives 1400.5 / 700 and so 3. The floor of 1 keeps a picture narrower than the slack on a
    // page.
    return {std::max(1, qCeil((area.width() - kSlack) / page.width())),
            std::max(1, qCeil((area.height() - kSlack) / page.height()))};
}

QSizeF printableArea(const QPagedPaintDevice& device) {
    const double dpiX = device.logicalDpiX(), dpiY = device.logicalDpiY();
    // The size returned here is an invalid one, which paintOnPages refuses as empty.
    if (dpiX <= 0 || dpiY <= 0) return {};
    // Device pixels to logical ones: 9600 pixels at 1200 dpi are 8 inches, so 768.
    return {device.width() * kLogicalDpi / dpiX, device.height() * kLogicalDpi / dpiY};
}

// Calls paint once for each page, always for the whole picture; the transform and the clip pick
// the part that lands on the page. The callback must therefore draw the same picture each time.
bool paintOnPages(QPagedPaintDevice& device, QSizeF area, const PaintPicture& paint, PageFit fit) {
    if (area.width() <= 0 || area.height() <= 0) return false;
    const QSizeF page = printableArea(device);
    if (page.isEmpty()) return false;
    QPainter p;
    if (!p.begin(&device)) return false;
    // The painter's coordinates are the printable area's device pixels.
    const QRectF devicePage(0, 0, device.width(), device.height());
    if (fit == PageFit::OnePage) {
        // The smaller ratio lets both sides fit: 1000 by 500 on 8000 by 6000 gives min(8, 12) = 8.
        // A small picture is enlarged by the same rule.
        const double scale = std::min(devicePage.width() / area.width(), devicePage.height() / area.height());
        // Moved before scaling, as the offset is in device pixels. In that example the picture
        // covers 8000 by 4000 and starts at (0, 1000).
        p.translate(devicePage.center() - QPointF(area.width() * scale / 2, area.height() * scale / 2));
        p.scale(scale, scale);
        p.setClipRect(QRectF(QPointF(0, 0), area));
        paint(p);
        return p.end();
    }
    const PageGrid grid = pagesAcross(area, page);
    const double scale = device.logicalDpiX() / kLogicalDpi;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            // begin() has already opened the first page, so a new one is asked for only before the
            // later ones. If that fails, painting stops and the whole print counts as failed.
            if ((row > 0 || column > 0) && !device.newPage()) {
                p.end();
                return false;
            }
            // Each page starts again from the untouched transform; without this the scales and
            // offsets would add up from page to page.
            p.save();
            p.scale(scale, scale);
            const QPointF corner(column * page.width(), row * page.height());
            // Applied after the scale, so the corner counts in logical pixels: with pages 700
            // wide, column 1 brings the picture's x = 700 to the left edge.
            p.translate(-corner);
            // The clip is in picture coordinates and also ends at the picture's edge, so nothing
            // beyond it shows on the last row or column.
            p.setClipRect(QRectF(corner, page).intersected(QRectF(QPointF(0, 0), area)));
            paint(p);
            p.restore();
        }
    }
    return p.end();
}

std::string printToPdf(const std::string& path, QSizeF area, const PaintPicture& paint, PageFit fit,
                       const QString& title, std::optional<PageTurn> turn) {
    // The printer gives the page (the locale's paper, turned), a writer into
    // memory draws on it: the file is written only once every page is whole.
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    prepare(printer, area, title);
    // A given turn overrides the one prepare() chose by the picture's shape.
    if (turn) printer.setPageOrientation(orientationOf(*turn));
    QByteArray bytes;
    {
        // The inner block closes the writer and the buffer before the bytes are read for the file.
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&buffer);
        // Layout and resolution come from the printer, so the writer's pages match the paper the
        // picture was prepared for.
        pdf.setPageLayout(printer.pageLayout());
        pdf.setResolution(printer.resolution());
        pdf.setTitle(title);
        if (!paintOnPages(pdf, area, paint, fit)) return QT_TR_NOOP("the picture cannot be drawn");
    }
    // An empty result means written; print() takes any other text as the reason for failure.
    return writeFileAtomically(path, std::string_view(bytes.constData(), static_cast<size_t>(bytes.size())));
}

// Sets the real dialogs and the printer check; each can be replaced on the object before print()
// is called.
PrintSeam::PrintSeam() {
    hasPrinter = [] { return !QPrinterInfo::defaultPrinter().isNull(); };
    choosePdfFile = [](QWidget* parent) {
        // The dialog says why a save dialog comes where a print dialog was expected.
        return QFileDialog::getSaveFileName(parent, tx(kNoPrinterCaption), "tree.pdf", tx("PDF files (*.pdf)"));
    };
    choosePageFit = askPageFit;
}

// Cancelling any of the dialogs returns the outcome as it was created, with nothing painted or
// written.
PrintOutcome PrintSeam::print(QWidget* parent, QSizeF area, const PaintPicture& paint, const QString& title) {
    PrintOutcome outcome;
    if (hasPrinter()) {
        QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
        prepare(printer, area, title);
        QPrintDialog dialog(&printer, parent);
        if (dialog.exec() != QDialog::Accepted) return outcome;
        // The pages counted on the paper the user chose, turned as chosen.
        const std::optional<PageChoice> choice = choosePageFit(parent, pageOffer(printer, area));
        if (!choice) return outcome;
        printer.setPageOrientation(orientationOf(choice->turn));
        outcome.done = paintOnPages(printer, area, paint, choice->fit);
        return outcome;
    }
    // Without a printer, a QPrinter set to PDF supplies the paper on which the pages are counted
    // for the question.
    QPrinter paper(QPrinter::HighResolution);
    paper.setOutputFormat(QPrinter::PdfFormat);
    prepare(paper, area, title);
    const std::optional<PageChoice> choice = choosePageFit(parent, pageOffer(paper, area));
    if (!choice) return outcome;
    const QString chosen = choosePdfFile(parent);
    if (chosen.isEmpty()) return outcome;
    // The path goes on as bytes in the file system's encoding, not as the dialog's Unicode text.
    const std::string path = QFile::encodeName(chosen).toStdString();
    // The turn is handed over because printToPdf sets up a printer of its own and would otherwise
    // choose again.
    outcome.reason = printToPdf(path, area, paint, choice->fit, title, choice->turn);
    outcome.done = outcome.reason.empty();
    if (!outcome.done) outcome.failedFile = path;
    return outcome;
}

PrintOutcome PrintSeam::print(QWidget* parent, const CanvasPicture& picture) {
    // The page's painter is begun on this copy, so the canvas the window paints with is not
    // redirected.
    QtCanvas onPage = picture.screen;
    const QSize area = wholePicturePage(picture, onPage);
    if (area.isEmpty()) return {false, {}, QT_TR_NOOP("the picture cannot be drawn")};
    const Rgb bg = picture.background;
    // The lambda may hold references to picture and onPage, as the painting is over when this call
    // returns.
    return print(
        parent, QSizeF(area),
        [&picture, &onPage, area, bg](QPainter& p) {
            // Made inside the callback, so it lasts only while a page is drawn and not while the
            // dialogs wait.
            BusyPointer busy;
            p.fillRect(QRect(QPoint(0, 0), area), QColor(bg.r, bg.g, bg.b));
            onPage.begin(&p);
            picture.paint(onPage);
            onPage.end();
        },
        picture.title);
}

}  // namespace tovel

// SPDX-License-Identifier: GPL-3.0-or-later
// Print on a system without a printer: the real dialog, not a test's stand-in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPainter>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>

#include "platform/ui/PrintSeam.h"

using namespace tovel;

namespace {

TEST(PrintSeam, WithoutAPrinterSaysItSavesAPdfFile) {
    PrintSeam seam;
    seam.hasPrinter = [] { return false; };
    seam.choosePageFit = [](QWidget*, const PageOffer& o) { return PageChoice{PageFit::OnePage, o.turn}; };
    QString caption;
    QStringList filters;
    QTimer::singleShot(0, [&] {
        QWidget* modal = QApplication::activeModalWidget();
        // Whatever dialog stands there is closed, so that a wrong one fails the test instead of hanging it.
        auto* dialog = qobject_cast<QFileDialog*>(modal);
        if (dialog) {
            caption = dialog->windowTitle();
            filters = dialog->nameFilters();
        }
        if (auto* shown = qobject_cast<QDialog*>(modal)) shown->reject();
    });
    const PrintOutcome outcome = seam.print(
        nullptr, QSizeF(100, 50), [](QPainter&) {}, "Tree");
    EXPECT_EQ(caption, "No printer: Print saves a PDF file instead");
    EXPECT_EQ(filters, QStringList{"PDF files (*.pdf)"});
    // A cancel writes nothing and says nothing.
    EXPECT_FALSE(outcome.done);
    EXPECT_TRUE(outcome.failedFile.empty());
}

// The page dialog as the user meets it: the paper turned the way that fits
// the picture better, the page count following the way round chosen, and
// the PDF's pages turned as chosen.
TEST(PrintSeam, ThePaperTurnsAsChosenDefaultingToTheBetterFit) {
    QTemporaryDir dir;
    const QString path = dir.filePath("print.pdf");
    struct Case {
        QSizeF area;
        bool defaultPortrait;
        bool turnIt;  // the user picks the other way round
    } const cases[] = {
        {{3000, 800}, false, false},
        {{800, 3000}, true, false},
        {{3000, 800}, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(
            QString("%1x%2%3").arg(c.area.width()).arg(c.area.height()).arg(c.turnIt ? " turned" : "").toStdString());
        PrintSeam seam;
        seam.hasPrinter = [] { return false; };
        seam.choosePdfFile = [&](QWidget*) { return path; };
        bool shown = false, portraitAtFirst = false;
        QString acrossAtFirst, acrossTurned;
        QTimer::singleShot(0, [&] {
            auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
            if (!dialog) return;
            auto* portrait = dialog->findChild<QRadioButton*>("Portrait");
            auto* landscape = dialog->findChild<QRadioButton*>("Landscape");
            auto* across = dialog->findChild<QRadioButton*>("AcrossPages");
            if (dialog->objectName() != "PrintPages" || !portrait || !landscape || !across) {
                dialog->reject();
                return;
            }
            shown = true;
            portraitAtFirst = portrait->isChecked();
            acrossAtFirst = across->text();
            across->setChecked(true);
            (portraitAtFirst ? landscape : portrait)->click();
            acrossTurned = across->text();
            if (!c.turnIt) (portraitAtFirst ? portrait : landscape)->click();
            dialog->accept();
        });
        const PrintOutcome outcome = seam.print(
            nullptr, c.area, [](QPainter&) {}, "Tree");
        ASSERT_TRUE(shown);
        EXPECT_EQ(portraitAtFirst, c.defaultPortrait);
        // Across a long tree the paper's way round changes the count.
        EXPECT_NE(acrossAtFirst, acrossTurned);
        ASSERT_TRUE(outcome.done) << outcome.reason;
        QFile pdf(path);
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
        const QString bytes = QString::fromLatin1(pdf.readAll());
        const QRegularExpressionMatch box = QRegularExpression(R"(/MediaBox \[0 0 ([0-9.]+) ([0-9.]+)\])").match(bytes);
        ASSERT_TRUE(box.hasMatch());
        const bool portraitPages = box.captured(1).toDouble() < box.captured(2).toDouble();
        EXPECT_EQ(portraitPages, c.defaultPortrait != c.turnIt);
        const QString count = (portraitPages == portraitAtFirst ? acrossAtFirst : acrossTurned);
        const QRegularExpressionMatch pages = QRegularExpression("Across ([0-9]+) pages").match(count);
        ASSERT_TRUE(pages.hasMatch()) << count.toStdString();
        EXPECT_EQ(bytes.count("/Type /Page\n"), pages.captured(1).toInt());
    }
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// Print on a system without a printer: the real dialog, not a test's stand-in.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFileDialog>
#include <QPainter>
#include <QTimer>

#include "platform/ui/PrintSeam.h"

using namespace tovel;

namespace {

TEST(PrintSeam, WithoutAPrinterSaysItSavesAPdfFile) {
    PrintSeam seam;
    seam.hasPrinter = [] { return false; };
    seam.choosePageFit = [](QWidget*, PageGrid) { return PageFit::OnePage; };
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

}  // namespace

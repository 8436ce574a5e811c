// SPDX-License-Identifier: GPL-3.0-or-later
// File, "Export picture..." of the tree window: the whole tree as SVG or PDF.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fstream>

#include "../browser/BrowserTestSupport.h"
#include "FullDisk.h"
#include "tree/ui/frmTree.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// Gives back the whole file as bytes, or an empty string when it cannot be opened. A missing file
// therefore fails a comparison with "old" just as an overwritten one does.
std::string slurp(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
}

// Each test gets its own state, message sink, temporary directory and shown window. The window is
// deleted in TearDown, while the state and sink it was built from still exist; if SetUp stops
// early, window_ is still null and the delete does nothing.
class frmTreeExport : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        loadFamily(state_);
        // Has to be set before the window is built, because a new window takes its top person from
        // here.
        state_.store.CurrentIndividual = 1;
        window_ = new frmTree(state_, sink_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void TearDown() override { delete window_; }

    std::string path(const char* name) const { return (dir_.path() + "/" + name).toStdString(); }
    // Answers the file question with a fixed path, triggers the menu action and reads the result
    // back at once. The chooser holds its own copy of the path, as it stays installed after this
    // call. An empty result means that no file can be read there.
    QByteArray exportTo(const std::string& file) {
        window_->setExportChooser([file] { return file; });
        window_->findChild<QAction*>("mnuFileExport")->trigger();
        QFile f(QString::fromStdString(file));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    Tovel1 state_;
    RecordingSink sink_;
    QTemporaryDir dir_;
    frmTree* window_ = nullptr;
};

TEST_F(frmTreeExport, SvgAndPdfByTheEnding) {
    EXPECT_EQ(window_->findChild<QAction*>("mnuFileExport")->text(), "Export picture...");
    // The upper-case ending is deliberate: the file type must be recognised whatever the case of
    // its letters.
    const QByteArray svg = exportTo(path("tree.SVG"));
    ASSERT_TRUE(svg.startsWith("<?xml")) << svg.left(100).toStdString();
    EXPECT_TRUE(svg.contains("<title>" + window_->windowTitle().toUtf8() + "</title>"));
    // Every person of the picture is on the drawing.
    const TreeState& t = window_->commands().tree();
    // With the top person alone, the loop below would say nothing about the rest of the tree.
    // Person entries count from 1.
    ASSERT_GT(t.treePersonCount, 1);
    for (int32_t p = 1; p <= t.treePersonCount; ++p)
        EXPECT_TRUE(svg.contains(QByteArray::fromStdString(t.person(p).label))) << t.person(p).label;

    EXPECT_TRUE(exportTo(path("tree.pdf")).startsWith("%PDF"));
    EXPECT_TRUE(sink_.messages.empty());
}

// The drawing names the fonts the picture was drawn in, not the names the
// tree asks for, which no viewer has.
TEST_F(frmTreeExport, NamesTheFontsReallyUsed) {
    window_->findChild<QAction*>("mnuViewDates")->trigger();
    const QByteArray svg = exportTo(path("dates.svg"));
    // Makes sure the dates are on the drawing before the font checks, which a drawing without them
    // could pass for the wrong reason.
    ASSERT_TRUE(svg.contains("1850"));
    EXPECT_FALSE(svg.contains("Small Fonts"));
    EXPECT_FALSE(svg.contains("font-family=\"Arial\""));
    // QFontInfo reports the family the system really matched, whereas the font itself would repeat
    // the family asked for.
    EXPECT_TRUE(svg.contains("font-family=\"" + QFontInfo(window_->canvas().font()).family().toUtf8() + "\""));
}

TEST_F(frmTreeExport, OtherEndingsAndUnwritablePlaces) {
    exportTo(path("tree.png"));
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path("tree.png"))));
    exportTo(path("missing/tree.svg"));
    // Compares the whole list, so the order and the number of messages count too: one for the
    // refused ending, one for the missing directory.
    EXPECT_EQ(sink_.messages,
              (std::vector<std::string>{
                  "Pictures are exported as .svg or .pdf files.",
                  "The picture could not be saved in " + path("missing/tree.svg") + ": No such file or directory."}));
    // Cancelled: nothing happens.
    window_->setExportChooser([] { return std::string(); });
    window_->mnuFileExport_Click();
    EXPECT_EQ(sink_.messages.size(), 2u);
}

// A full disk: the old file stays whole and the message says why, for the
// export and for printing to a PDF file alike.
TEST_F(frmTreeExport, AFullDiskKeepsTheOldFile) {
    FullDisk disk;
    TOVEL_NEED_FULL_DISK(disk);
    const std::string svg = disk.path("tree.svg"), pdf = disk.path("tree.pdf");
    // The old files must be written before the disk is filled. Each stream is a temporary, so its
    // file is flushed and closed by the end of the statement.
    for (const std::string& f : {svg, pdf}) std::ofstream(f, std::ios::binary) << "old";
    disk.fill();
    exportTo(svg);
    // Without a printer, mnuPrint takes the PDF route; these three replacements answer its
    // questions without opening a dialog.
    window_->printSeam().hasPrinter = [] { return false; };
    window_->printSeam().choosePdfFile = [&](QWidget*) { return QString::fromStdString(pdf); };
    window_->printSeam().choosePageFit = [](QWidget*, const PageOffer& o) {
        return PageChoice{PageFit::OnePage, o.turn};
    };
    window_->findChild<QAction*>("mnuPrint")->trigger();
    EXPECT_EQ(sink_.messages, (std::vector<std::string>{
                                  "The picture could not be saved in " + svg + ": No space left on device.",
                                  "The picture could not be saved in " + pdf + ": No space left on device.",
                              }));
    EXPECT_EQ(slurp(svg), "old");
    EXPECT_EQ(slurp(pdf), "old");
}

}  // namespace

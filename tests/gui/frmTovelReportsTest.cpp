// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's four report commands: each shows its report in the text viewer.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "RecordingSink.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "TempGedcom.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"
#include "viewer/ui/frmText.h"

using namespace tovel;
using tovel::test::TempGedcom;

namespace {

// Also notes whether the busy pointer was on while a message was shown.
struct BusyRecordingSink : tovel::test::RecordingSink {
    // Tells of the latest message, and stays false when none came, so a test must check the
    // messages as well.
    bool busyDuringMessage = false;
    void message(const std::string& text) override {
        RecordingSink::message(text);
        // overrideCursor() is null while no override pointer is set, so anything else counts as
        // busy. It is read during the call, because the pointer is back to normal once the command
        // returns.
        busyDuringMessage = QGuiApplication::overrideCursor() != nullptr;
    }
};

// Built on the sink above, so that sink_ offers busyDuringMessage besides the recorded messages.
class frmTovelReportsTest : public tovel::test::MainWindowFixture<BusyRecordingSink> {
protected:
    QAction* item(const char* name) { return window_->findChild<QAction*>(name); }
};

TEST_F(frmTovelReportsTest, EachCommandShowsItsReport) {
    TempGedcom file(TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Rook/", "1 SEX F", "0 TRLR"}));
    start(file.path());
    struct {
        const char* item;
        const char* title;
        const char* firstLine;
    } cases[] = {
        {"mnuViewStatistics", "Basic Statistics", "------Basic Statistics------------------------------------"},
        {"mnuGiveNames", "Given Names", "------First Names------------------------"},
        {"mnuViewChildNaming", "Child Naming", "------Child Naming------"},
        {"mnuGedcomIntegrity", "Gedcom Integrity", "------Gedcom Integrity------"},
    };
    for (const auto& c : cases) {
        ASSERT_NE(item(c.item), nullptr) << c.item;
        ASSERT_TRUE(item(c.item)->isEnabled()) << c.item;
        item(c.item)->trigger();
        // Override pointers stack in Qt, so a report that forgot to restore its own would leave
        // the program looking busy. Checked after each command, this names the one at fault.
        EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr) << c.item;
        ASSERT_NE(viewer(), nullptr) << c.item;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer()));
        EXPECT_EQ(viewer()->windowTitle().toStdString(), c.title);
        const QString shown = viewer()->findChild<QPlainTextEdit*>("Text1")->toPlainText();
        EXPECT_EQ(shown.section('\n', 0, 0).toStdString(), c.firstLine);
        // rfind with position 0 asks whether the text starts with the line. The state keeps CR LF,
        // while the viewer's text above is split at a bare \n.
        EXPECT_EQ(state_.TextWindowText.rfind(std::string(c.firstLine) + "\r\n", 0), 0u) << c.item;
    }
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(frmTovelReportsTest, BusyPointerFromStartToEndOfTheReport) {
    std::vector<std::string> lines = {"0 HEAD"};
    // Counts from 1 to 10001 inclusive, enough individuals for the given names to be refused.
    for (int i = 1; i <= 10001; ++i) lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
    TempGedcom file(TempGedcom::lines(lines));
    start(file.path());
    // Drops whatever the load had to say, so the comparison below sees just the report's own
    // message.
    sink_.messages.clear();
    // The given names of so many are refused with a message, shown while
    // the pointer is busy.
    item("mnuGiveNames")->trigger();
    EXPECT_EQ(sink_.messages, std::vector<std::string>{"Too many individuals"});
    EXPECT_TRUE(sink_.busyDuringMessage);
    // The refusal must restore the pointer too, and still bring up the viewer under its title.
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_NE(viewer(), nullptr);
    EXPECT_EQ(state_.TextWindowTitle, "Given Names");
}

}  // namespace

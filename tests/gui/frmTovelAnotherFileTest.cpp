// SPDX-License-Identifier: GPL-3.0-or-later
// The main window when another file is opened over the one it shows: while
// it is read, when it cannot be, when its load is cancelled, and what the
// other windows keep of the file that goes.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "RecordingSink.h"

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "TempGedcom.h"
#include "find/ui/frmFind.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"
#include "tree/ui/frmTree.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

const std::string kRooks =
    TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Rook/", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Bo /Rook/",
                       "1 FAMS @F1@", "0 @I3@ INDI", "1 NAME Cy /Rook/", "1 FAMC @F1@", "0 @F1@ FAM", "1 WIFE @I1@",
                       "1 HUSB @I2@", "1 CHIL @I3@", "0 TRLR"});

// Long enough for the reader to report its progress a few times.
std::string manyLanes() {
    std::vector<std::string> lines = {"0 HEAD"};
    for (int i = 1; i <= 400; ++i) {
        lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
        lines.push_back("1 NAME Di" + std::to_string(i) + " /Lane/");
    }
    lines.push_back("0 TRLR");
    return TempGedcom::lines(lines);
}

class frmTovelAnotherFileTest : public tovel::test::MainWindowFixture<RecordingSink> {
protected:
    template <typename T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    std::string caption() const { return window_->windowTitle().toStdString(); }
    // Started and on screen, where a click reaches the controls.
    void startShown(const std::string& commandLine) {
        start(commandLine);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    }

    // The commands that read the open file or open another, and whether each is on.
    std::vector<std::pair<std::string, bool>> commands() {
        std::vector<std::pair<std::string, bool>> v;
        for (const char* n : {"Combo3", "Combo2", "Command10", "Command11", "Text1"})
            v.emplace_back(n, control(n)->isEnabled());
        for (const char* n : {"mnuViewStatistics", "mnuViewMoreStatistics", "mnuViewGedcomVersion", "mnuViewFind",
                              "Find", "mnuFindRel", "mnuFileOpen", "Open", "mnufPrev1"})
            v.emplace_back(n, action(n)->isEnabled());
        return v;
    }
    static std::vector<std::pair<std::string, bool>> all(const std::vector<std::pair<std::string, bool>>& v, bool on) {
        auto out = v;
        for (auto& entry : out) entry.second = on;
        return out;
    }

    // Reads the file with `during` run once the load has begun, as a click
    // the window system hands the window while the reader runs.
    void readWhile(const std::string& path, const std::function<void()>& during) {
        bool ran = false;
        QTimer::singleShot(0, window_.get(), [&] {
            ran = true;
            during();
        });
        window_->readGedcom(path);
        EXPECT_TRUE(ran) << "the load took no events";
    }
    void cancel() {
        if (auto* button = control<QPushButton>("Command12")) QTest::mouseClick(button, Qt::LeftButton);
    }
    frmTree* tree() { return window_->windows().tree().window(); }
    frmFind* find() { return window_->windows().find().window(); }
    void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }
};

// While a file is read nothing can ask for its records; Cancel stops the load
// and the file open before it is the one shown, whole.
TEST_F(frmTovelAnotherFileTest, CommandsWaitForTheLoadAndCancelKeepsTheOpenFile) {
    TempGedcom first(kRooks), second(manyLanes());
    startShown(first.path());
    const std::string firstCaption = first.path() + " (3 individuals, 1 families)";
    ASSERT_EQ(caption(), firstCaption);
    ASSERT_NE(control("Command12"), nullptr);
    control<QLineEdit>("Text1")->setText("2");

    std::vector<std::pair<std::string, bool>> during;
    bool cancelShown = false;
    readWhile(second.path(), [&] {
        during = commands();
        auto* button = control("Command12");
        cancelShown = control("ProgressBar1")->isVisible() && button && button->isVisible();
        QTest::mouseClick(control<QPushButton>("Command10"), Qt::LeftButton);
        cancel();
    });
    EXPECT_EQ(during, all(during, false));
    EXPECT_TRUE(cancelShown);
    EXPECT_EQ(tree(), nullptr);

    EXPECT_EQ(caption(), firstCaption);
    EXPECT_EQ(state_.store.IndividualCount, 3);
    EXPECT_EQ(state_.store.CurrentFilePath, first.path());
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "2");
    EXPECT_EQ(commands(), all(commands(), true));
    EXPECT_TRUE(control("ProgressBar1")->isHidden());
    EXPECT_TRUE(control("Command12")->isHidden());
    EXPECT_EQ(state_.settings.recentFiles.count, 1);
    EXPECT_TRUE(sink_.messages.empty());

    // Without a file before it, a cancelled load leaves none open.
    startShown("");
    readWhile(second.path(), [&] { cancel(); });
    EXPECT_EQ(caption(), "File not open!");
    EXPECT_FALSE(control("Combo3")->isEnabled());
    EXPECT_TRUE(action("mnuFileOpen")->isEnabled());

    // Not cancelled, the file read takes the place of the open one once it
    // has been read; until then the windows read the open one, whole.
    startShown(first.path());
    int32_t shownDuring = -1;
    readWhile(second.path(), [&] { shownDuring = state_.store.IndividualCount; });
    EXPECT_EQ(shownDuring, 3);
    EXPECT_EQ(caption(), second.path() + " (400 individuals, 0 families)");
    EXPECT_EQ(commands(), all(commands(), true));
}

// A file that cannot be read leaves the open one, and the windows on it, as they were.
TEST_F(frmTovelAnotherFileTest, AFileThatCannotBeOpenedKeepsTheOpenOne) {
    TempGedcom first(kRooks);
    TempGedcom damaged("PK\x03\x04 this archive was cut short", ".gdz");
    QTemporaryDir folder;
    struct Case {
        const char* name;
        std::string path;
    };
    const Case cases[] = {
        {"missing", "/nonexistent/dir/lost.ged"},
        {"damaged archive", damaged.path()},
        {"a folder", folder.path().toStdString()},
    };
    start(first.path());
    const std::string firstCaption = caption();
    control<QPushButton>("Command10")->click();
    ASSERT_NE(tree(), nullptr);
    for (const Case& c : cases) {
        sink_.messages.clear();
        window_->readGedcom(c.path);
        settle();
        EXPECT_EQ(sink_.messages.size(), 1u) << c.name;
        EXPECT_EQ(caption(), firstCaption) << c.name;
        EXPECT_EQ(commands(), all(commands(), true)) << c.name;
        EXPECT_EQ(state_.store.IndividualCount, 3) << c.name;
        EXPECT_EQ(state_.store.ind(1).name, "Ann /Rook/") << c.name;
        EXPECT_NE(tree(), nullptr) << c.name;
    }
    EXPECT_EQ(state_.settings.recentFiles.count, 1);
}

// The load's boxes quote the file being read, in its character set, not in
// the one of the file still open.
TEST_F(frmTovelAnotherFileTest, TheLoadSpeaksInTheCharacterSetOfTheFileRead) {
    TempGedcom first(TempGedcom::lines({"0 HEAD", "1 CHAR UTF-8", "0 @I1@ INDI", "0 TRLR"}));
    TempGedcom second(TempGedcom::lines({"0 HEAD", "1 CHAR \xC9T", "0 @I1@ INDI", "0 TRLR"}));
    start(first.path());
    window_->readGedcom(second.path());
    EXPECT_EQ(sink_.messages, std::vector<std::string>{"The character set \xC3\x89T is not known: its texts are read "
                                                       "as Windows-1252."});
}

// Found records, the relationship mark and the reports belong to the file
// they came from: a position in it names someone else in the next.
TEST_F(frmTovelAnotherFileTest, AnotherFileTakesTheResultsOfTheLast) {
    TempGedcom first(kRooks), second(manyLanes());
    start(first.path());
    action("mnuViewFind")->trigger();
    ASSERT_NE(find(), nullptr);
    auto* findWhat = controlOf<QLineEdit>(find(), "Text1");
    findWhat->setText("rook");
    controlOf<QPushButton>(find(), "Command1")->click();
    ASSERT_EQ(controlOf<QLabel>(find(), "Label2")->text(), "Results (4 items found)");
    controlOf<QPushButton>(find(), "Command2")->click();  // hidden, keeping its results
    state_.store.CurrentIndividual = 3;
    action("mnuFindRel")->trigger();
    ASSERT_EQ(action("mnuFindRel")->text(), "Find relationship (3)");
    action("mnuViewStatistics")->trigger();
    ASSERT_NE(viewer(), nullptr);
    control<QPushButton>("Command10")->click();
    ASSERT_NE(tree(), nullptr);

    window_->readGedcom(second.path());
    settle();
    EXPECT_EQ(find(), nullptr);
    EXPECT_EQ(viewer(), nullptr);
    EXPECT_EQ(tree(), nullptr);
    EXPECT_FALSE(action("mnuFindRel")->isChecked());
    EXPECT_EQ(action("mnuFindRel")->text(), "Find relationship");
    EXPECT_EQ(state_.RelationshipMark, 0);

    // A find window opened again starts with nothing found.
    action("mnuViewFind")->trigger();
    ASSERT_NE(find(), nullptr);
    EXPECT_EQ(controlOf<QLabel>(find(), "Label2")->text(), "Results");
    EXPECT_EQ(controlOf<QComboBox>(find(), "Combo1")->count(), 0);
    EXPECT_EQ(state_.FoundTotal, 0);
    // The next use of the item marks someone of this file; it asks nothing.
    action("mnuFindRel")->trigger();
    EXPECT_EQ(action("mnuFindRel")->text(), "Find relationship (1)");
    EXPECT_EQ(viewer(), nullptr);
}

}  // namespace

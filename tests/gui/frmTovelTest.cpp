// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSink.h"
#include "WindowTestFixture.h"
#include "shell/ui/frmTovel.h"

#include <gtest/gtest.h>

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <filesystem>
#include <fstream>

#include "TempGedcom.h"
#include "platform/IniSettings.h"
#include "records/LoadChecks.h"
#include "session/Settings.h"
#include "shell/ui/WindowHub.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

// Runs the main window from start-up to closing, with its messages, questions and file chooser
// replaced by recorders. start builds the window, installs the chooser and calls Form_Load;
// settings files, chosen_ and the sink's answers must be in place before the step that uses them.
// Results are read from controls found by object name, from the caption, from state_ and from
// sink_. state_ outlives a window, so a second start sees what the first left there unless the
// test assigns a new Tovel1. The small file below loads as 3 individuals and 1 family, the counts
// many captions expect.
const std::string kSmallFile =
    TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Rook/", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Bo /Rook/",
                       "0 @I3@ INDI", "0 @F1@ FAM", "1 WIFE @I1@", "0 TRLR"});

// Each test has its own settings home and gets its current directory back.
class frmTovelTest : public tovel::test::WindowTest {
protected:
    // Destroys the window while the fixture's members still live. The chooser lambda holds this,
    // and chosen_ and chooserStartedIn_ are declared after window_, so they would otherwise go
    // first.
    void TearDown() override { window_.reset(); }
    // Can be called again in one test. The new window is built before the assignment destroys the
    // old one, so both exist for a moment; a test that must not have that resets window_ first.
    frmTovel& start(const std::string& commandLine) {
        window_ = std::make_unique<frmTovel>(state_, sink_, commandLine);
        // Installed before Form_Load, so no real dialog can come up during start-up or later. It
        // notes the folder the dialog would have started in and answers with chosen_.
        window_->setFileChooser([this](const std::string& dir) {
            chooserStartedIn_ = dir;
            return chosen_;
        });
        window_->Form_Load();
        return *window_;
    }
    template <typename T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    QAction* action(const char* name) { return control<QAction>(name); }
    std::string caption() const { return window_->windowTitle().toStdString(); }

    // Every control that needs a file, and whether it is enabled.
    std::vector<std::pair<std::string, bool>> fileDependent() {
        // Widgets and actions are found as different types, hence two loops into one list of names
        // and states.
        std::vector<std::pair<std::string, bool>> v;
        for (const char* n : {"Combo3", "Combo2", "Command10", "Command11", "Text1"})
            v.emplace_back(n, control(n)->isEnabled());
        for (const char* n :
             {"mnuViewStatistics", "mnuViewMoreStatistics", "mnuViewGedcomVersion", "mnuViewFind", "Find"})
            v.emplace_back(n, action(n)->isEnabled());
        return v;
    }
    bool allFileDependent(bool enabled) {
        // Stops at the first control in the wrong state. The comma runs the failure message first
        // and then gives false as the result, so the outer EXPECT_TRUE fails too.
        for (const auto& [name, on] : fileDependent())
            if (on != enabled) return ADD_FAILURE() << name << " enabled=" << on, false;
        return true;
    }

    Tovel1 state_;
    RecordingSink sink_;
    std::unique_ptr<frmTovel> window_;
    // Empty stands for a cancelled dialog. A path stays until a test changes it, so later Opens
    // choose the same file again.
    std::optional<std::string> chosen_;
    std::string chooserStartedIn_;
};

TEST_F(frmTovelTest, StartUpWithoutAFile) {
    start("");
    EXPECT_EQ(caption(), "File not open!");
    EXPECT_TRUE(allFileDependent(false));
    for (const char* n : {"mnuFileOpen", "mnuFindRel", "mnuViewOptions", "mnuHelpQuickStart", "mnuHelpMore",
                          "mnuViewAbout", "mnuFileExit", "Open"})
        EXPECT_TRUE(action(n)->isEnabled()) << n;
    EXPECT_TRUE(control("ProgressBar1")->isHidden());
    // Without a file the number reads "1"; once a file is loaded it reads " 1" with a leading
    // space. The tests compare the two forms exactly.
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), "1");
    for (int k = 1; k <= 10; ++k) EXPECT_FALSE(action(("mnufPrev" + std::to_string(k)).c_str())->isVisible());
    EXPECT_FALSE(action("mnuFileLine2")->isVisible());
    EXPECT_TRUE(sink_.messages.empty());
    // With no file to follow, the current directory is the program's own folder.
    EXPECT_EQ(QDir::currentPath(), QCoreApplication::applicationDirPath());
}

TEST_F(frmTovelTest, ControlsMenusAndLists) {
    start("");
    auto* combo2 = control<QComboBox>("Combo2");
    auto* combo3 = control<QComboBox>("Combo3");
    // The count comes first as an ASSERT, so the item indexes 0 to 12 below are known to exist.
    ASSERT_EQ(combo2->count(), 13);
    EXPECT_EQ(combo2->itemText(12), "all events");
    EXPECT_EQ(combo2->itemText(0), "all individuals");
    EXPECT_EQ(combo2->itemText(9), "all marriage dates and places");
    EXPECT_EQ(combo2->currentIndex(), 0);
    ASSERT_EQ(combo3->count(), 2);
    EXPECT_EQ(combo3->itemText(0), "family tree from current");
    EXPECT_EQ(combo3->currentIndex(), 1);
    EXPECT_EQ(control<QPushButton>("Command10")->text(), "Go");

    struct {
        const char* name;
        const char* caption;
        const char* shortcut;
    } menus[] = {
        {"mnuFile", "&File", ""},
        {"mnuFileOpen", "&Open", "Ctrl+O"},
        {"mnuFileExit", "E&xit", "Ctrl+Q"},
        {"mnuView", "&View", ""},
        {"mnuViewStatistics", "Statistics", ""},
        {"mnuViewMoreStatistics", "More Statistics", ""},
        {"mnuGiveNames", "Given Names", ""},
        {"mnuViewChildNaming", "Child Naming", ""},
        {"mnuGedcomIntegrity", "Gedcom Integrity", ""},
        {"mnuViewGedcomVersion", "Gedcom version", ""},
        {"mnuFindRel", "Find relationship", ""},
        {"mnuViewFind", "Find", "Ctrl+F"},
        {"mnuViewOptions", "&Options", ""},
        {"mnuHelp", "&Help", ""},
        {"mnuHelpQuickStart", "Quick start", "F1"},
        {"mnuHelpMore", "More", ""},
        {"mnuHelpTree", "Showing the family tree", ""},
        {"mnuHelpList", "Listing details of individuals and families", ""},
        {"mnuHelpFind", "Using find", ""},
        {"mnuHelpOptions", "Setting options", ""},
        {"mnuViewAbout", "About", ""},
    };
    for (const auto& m : menus) {
        QAction* a = action(m.name);
        // Skips a name that gave no action, as the next lines would follow a null pointer.
        if (!a) continue;
        EXPECT_EQ(a->text().toStdString(), m.caption) << m.name;
        // An action without a shortcut gives an empty string, so "" in the table checks that there
        // is none.
        EXPECT_EQ(a->shortcut().toString().toStdString(), m.shortcut) << m.name;
    }
    for (const char* sep : {"mnuFileLine1", "mnuFileLine2", "mnuViewLine1", "mnuHelpLine1"})
        EXPECT_TRUE(action(sep)->isSeparator()) << sep;
    EXPECT_EQ(action("Open")->toolTip(), "Open a gedcom file");
    EXPECT_EQ(action("Find")->toolTip(), "Find an individual or family");
}

TEST_F(frmTovelTest, StartUpWithAQuotedPath) {
    // The ending starts with a blank, so the path holds one, as a path handed over in quotes
    // might.
    TempGedcom file(kSmallFile, " my family.ged");
    start("\"" + file.path() + "\"");
    // The quotes are gone from the stored path, and the blank inside it is kept.
    EXPECT_EQ(state_.store.CurrentFilePath, file.path());
    EXPECT_EQ(caption(), file.path() + " (3 individuals, 1 families)");
    EXPECT_TRUE(allFileDependent(true));
    EXPECT_EQ(control<QLineEdit>("Text1")->text(), " 1");
    EXPECT_TRUE(control("ProgressBar1")->isHidden());
    const std::string name = std::filesystem::path(file.path()).filename().string();
    EXPECT_TRUE(action("mnufPrev1")->isVisible());
    // After a load the recent files are numbered from 0 behind an ampersand: slot 1 shows "&0 "
    // and the bare file name, which makes 0 its access key.
    EXPECT_EQ(action("mnufPrev1")->text().toStdString(), "&0 " + name);
    EXPECT_FALSE(action("mnufPrev2")->isVisible());
    EXPECT_TRUE(action("mnuFileLine2")->isVisible());
    EXPECT_EQ(QDir::currentPath().toStdString(), std::filesystem::path(file.path()).parent_path().string());
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(frmTovelTest, RelativePathIsTakenFromTheStartingDirectory) {
    QTemporaryDir dir;
    { std::ofstream(dir.filePath("family.ged").toStdString(), std::ios::binary) << kSmallFile; }
    // Must come before start, which may move the current directory. The relative name is resolved
    // against this folder.
    QDir::setCurrent(dir.path());
    start("family.ged");
    // Stored in full, since a relative name would lose its meaning once the current directory
    // changes.
    EXPECT_EQ(state_.store.CurrentFilePath, dir.filePath("family.ged").toStdString());
    EXPECT_EQ(state_.store.IndividualCount, 3);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(frmTovelTest, AutoloadFileWhenNoCommandLine) {
    TempGedcom file(kSmallFile);
    SettingsValues s;
    s.AutoLoadFile = file.path();
    // Written to disk first, because the window picks up the autoload path from the settings file
    // while it starts.
    ASSERT_TRUE(saveSettingsFile(s));
    start("");
    EXPECT_EQ(caption(), file.path() + " (3 individuals, 1 families)");
    EXPECT_EQ(state_.settings.recentFiles.count, 1);
    // The page and the view are written beside the file, as for any other way of opening it.
    EXPECT_EQ(QDir::currentPath().toStdString(), std::filesystem::path(file.path()).parent_path().string());
}

// A file that cannot be opened, or holds nothing of GEDCOM, says so by its
// name and stays out of the recent files.
TEST_F(frmTovelTest, FilesThatGiveNothingSaySoAndAreNotRemembered) {
    start("/nonexistent/dir/lost.ged");
    EXPECT_EQ(caption(), "File not open!");
    // The message names the path and carries the error number and text. Nothing was opened, so the
    // caption and the disabled controls stay as at the start.
    EXPECT_EQ(sink_.messages,
              std::vector<std::string>{"Cannot open /nonexistent/dir/lost.ged\n\nError no:  53 File not found"});
    EXPECT_TRUE(allFileDependent(false));
    EXPECT_EQ(state_.settings.recentFiles.count, 0);
    EXPECT_FALSE(action("mnufPrev1")->isVisible());

    // Three ways to hold no records: no bytes at all, plain prose, and a well-formed header and
    // trailer with nothing between them.
    for (const std::string& bytes : {std::string(), std::string("Dear Ann,\nthe photographs are in the box.\n"),
                                     std::string("0 HEAD\r\n1 CHAR UTF-8\r\n0 TRLR\r\n")}) {
        TempGedcom letter(bytes, ".txt");
        sink_.messages.clear();
        chosen_ = letter.path();
        action("Open")->trigger();
        EXPECT_EQ(sink_.messages, std::vector<std::string>{
                                      letter.path() + " holds no GEDCOM records: it is empty, or not a GEDCOM file."});
        // No good file was open before, so the caption does take this file's name, with counts of
        // 0. The last part of the test shows the other case.
        EXPECT_EQ(caption(), letter.path() + " (0 individuals, 0 families)");
        EXPECT_EQ(state_.settings.recentFiles.count, 0);
    }

    // The failures did not push a good file off the list.
    TempGedcom good(kSmallFile);
    chosen_ = good.path();
    action("Open")->trigger();
    chosen_ = "/nonexistent/lost.ged";
    action("Open")->trigger();
    EXPECT_EQ(state_.settings.recentFiles.count, 1);
    // Slots count from 1. The failed open of the lost file added nothing and pushed nothing down.
    EXPECT_EQ(state_.settings.recentFiles.paths[1], good.path());
    // Nor did a letter take the place of the good file: it says so and the good one stays open.
    TempGedcom letter("Dear Ann,\n", ".txt");
    // Kept to show that the rejected letter changes nothing while a good file is open.
    const std::string before = caption();
    sink_.messages.clear();
    chosen_ = letter.path();
    action("Open")->trigger();
    EXPECT_EQ(sink_.messages,
              std::vector<std::string>{letter.path() + " holds no GEDCOM records: it is empty, or not a GEDCOM file."});
    EXPECT_EQ(caption(), before);
    EXPECT_TRUE(allFileDependent(true));
}

TEST_F(frmTovelTest, ADroppedFileOpens) {
    TempGedcom file(kSmallFile);
    TempGedcom other(kSmallFile, ".txt");
    start("");
    // Plays both halves of a drag as the platform would: the drop is sent just when the window
    // accepted the enter event. sendEvent returns after the event is handled, so the local data
    // outlives both. The result tells whether the path was accepted.
    auto drop = [this](const std::string& path) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(QString::fromStdString(path))});
        const QPoint at = window_->rect().center();
        QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(window_.get(), &enter);
        const bool accepted = enter.isAccepted();
        QDropEvent dropped(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        if (accepted) QCoreApplication::sendEvent(window_.get(), &dropped);
        return accepted;
    };
    // The contents equal those of the accepted file, so it is the .txt ending that gets this one
    // refused.
    EXPECT_FALSE(drop(other.path()));
    EXPECT_EQ(caption(), "File not open!");
    EXPECT_TRUE(drop(file.path()));
    EXPECT_EQ(caption(), file.path() + " (3 individuals, 1 families)");
    EXPECT_EQ(QDir::currentPath().toStdString(), std::filesystem::path(file.path()).parent_path().string());
    EXPECT_EQ(state_.settings.recentFiles.paths[1], file.path());
    // The longer ending that GEDCOM 7 and other writers use is taken too.
    TempGedcom longer(kSmallFile, ".gedcom");
    EXPECT_TRUE(drop(longer.path()));
    EXPECT_EQ(caption(), longer.path() + " (3 individuals, 1 families)");
}

TEST_F(frmTovelTest, ManyFailingLinesAreCappedAndCounted) {
    std::vector<std::string> lines = {"0 HEAD", "0 @I1@ INDI"};
    // A family pointer without its @ signs, such as F0, fails to read. The 2500 lines therefore
    // give 2500 errors: one shown by itself and 2499 counted in the second box.
    for (int i = 0; i < 2500; ++i) lines.push_back("1 FAMS F" + std::to_string(i));
    lines.push_back("0 TRLR");
    TempGedcom file(TempGedcom::lines(lines));
    start(file.path());
    // The first failure, then one box that counts the others and lists them.
    ASSERT_EQ(sink_.messages.size(), 2u);
    EXPECT_EQ(sink_.messages[0], "Error no:  5 Invalid procedure call or argument");
    EXPECT_EQ(sink_.messages[1], "2499 more errors followed.");
    ASSERT_EQ(sink_.details.size(), 1u);
    const std::string& d = sink_.details[0];
    // One line for each error after the first: 2500 - 1 = 2499.
    EXPECT_EQ(std::count(d.begin(), d.end(), '\n'), 2499);
    EXPECT_EQ(d.rfind("Error no:  5 Invalid procedure call or argument\n", 0), 0u);
    EXPECT_EQ(d.find("Error no:  9"), std::string::npos);  // read whole, no slot is left out
    EXPECT_EQ(caption(), file.path() + " (1 individuals, 0 families)");

    // The count starts again with every load.
    sink_.messages.clear();
    window_->readGedcom(file.path());
    EXPECT_EQ(sink_.messages.size(), 2u);
}

TEST_F(frmTovelTest, FilesReadWholeUnlessTheOptionKeepsTheLimits) {
    std::string text;
    // One more than the limit, so a load that keeps the limits loses exactly one individual.
    for (int i = 1; i <= kMaxIndividuals + 1; ++i) text += "0 @I" + std::to_string(i) + "@ INDI\r\n";
    TempGedcom file(text);
    // Spells out 40000, so changing kMaxIndividuals has to change this text as well.
    const std::string limit = "Maximum no. of individuals (40000) has been exceeded. Truncating...";
    struct Case {
        const char* name;
        bool stopAtLimits, answer;
        std::vector<std::string> messages;
        int32_t individuals;
    };
    const Case cases[] = {
        {"read whole by default", false, false, {}, kMaxIndividuals + 1},
        {"the limits, OK in the box", true, false, {limit}, kMaxIndividuals},
        {"the limits, Read the whole file in the box", true, true, {limit}, kMaxIndividuals + 1},
    };
    for (const Case& c : cases) {
        // Starts from default settings in each round and saves them before start, so no choice
        // carries over from the case before.
        SettingsValues stored;
        stored.StopAtLimits = c.stopAtLimits;
        ASSERT_TRUE(saveSettingsFile(stored));
        // The sink's reply to the limit box: false stops at the limit, true reads on. Without
        // StopAtLimits the box does not appear and the value plays no part.
        sink_.readWhole = c.answer;
        sink_.messages.clear();
        start(file.path());
        EXPECT_EQ(sink_.messages, c.messages) << c.name;
        EXPECT_EQ(caption(), file.path() + " (" + std::to_string(c.individuals) + " individuals, 0 families)")
            << c.name;
        // The old window is gone before the next case writes its settings and builds another.
        window_.reset();
    }
    // The box's choice holds for that file only: the next load keeps the limits again.
    SettingsValues limits;
    limits.StopAtLimits = true;
    ASSERT_TRUE(saveSettingsFile(limits));
    sink_.readWhole = true;
    start(file.path());
    // The first load went past the limit on a yes. With the answer now no, the second load in the
    // same window must stop at kMaxIndividuals, which it would not do had the first choice been
    // kept.
    sink_.readWhole = false;
    window_->readGedcom(file.path());
    EXPECT_EQ(state_.store.IndividualCount, kMaxIndividuals);
}

// A file cut short still shows what was read, with one word that it may be
// incomplete; the whole file says nothing.
TEST_F(frmTovelTest, AFileCutShortSaysSoOnce) {
    // Has a header but no closing 0 TRLR. Both individuals still count, though the second one's
    // name is the last line read.
    TempGedcom cut(TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "0 @I2@ INDI", "1 NAME Bo"}));
    start(cut.path());
    EXPECT_EQ(sink_.messages, std::vector<std::string>{kIncompleteFileText});
    EXPECT_EQ(caption(), cut.path() + " (2 individuals, 0 families)");
    sink_.messages.clear();
    TempGedcom whole(TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Lee/", "0 TRLR"}));
    start(whole.path());
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(frmTovelTest, ProgressBarFollowsTheLoad) {
    std::vector<std::string> lines = {"0 HEAD"};
    for (int i = 1; i <= 400; ++i) lines.push_back("0 @I" + std::to_string(i) + "@ INDI");
    TempGedcom file(TempGedcom::lines(lines));
    start("");
    auto* bar = control<QProgressBar>("ProgressBar1");
    // The window is not shown in this test, so isVisible() is false for its children. isHidden()
    // tells whether the bar itself was hidden, and values set while it is hidden are left out.
    std::vector<int> seen;
    QObject::connect(bar, &QProgressBar::valueChanged, [&](int v) {
        if (bar->isVisible() || !bar->isHidden()) seen.push_back(v);
    });
    chosen_ = file.path();
    window_->findChild<QAction*>("mnuFileOpen")->trigger();
    // The range is the file's size in bytes plus 200, so a file of 9000 bytes would give a maximum
    // of 9200.
    EXPECT_EQ(bar->maximum(), static_cast<int>(std::filesystem::file_size(file.path())) + 200);
    ASSERT_GE(seen.size(), 5u);
    EXPECT_EQ(seen.front(), 0);
    // The bar may stand still but must not run backwards. It must also pass the half, so a load
    // that moves it just at the beginning fails.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
    EXPECT_GT(seen.back(), bar->maximum() / 2);
    EXPECT_TRUE(bar->isHidden());
}

TEST_F(frmTovelTest, FileOpenWithTheDialog) {
    TempGedcom file(kSmallFile);
    start("");
    const std::string startDir = QDir::currentPath().toStdString();
    // chosen_ is still empty here, so the chooser answers as if cancelled, and the caption and
    // controls must stay untouched.
    window_->findChild<QAction*>("mnuFileOpen")->trigger();  // cancelled
    EXPECT_EQ(chooserStartedIn_, startDir);
    EXPECT_EQ(caption(), "File not open!");
    EXPECT_TRUE(allFileDependent(false));

    chosen_ = file.path();
    action("Open")->trigger();
    EXPECT_EQ(caption(), file.path() + " (3 individuals, 1 families)");
    EXPECT_TRUE(allFileDependent(true));
    const std::string fileDir = std::filesystem::path(file.path()).parent_path().string();
    EXPECT_EQ(QDir::currentPath().toStdString(), fileDir);
    window_->findChild<QAction*>("mnuFileOpen")->trigger();
    // Opening the file moved the current directory, and the next dialog starts from there.
    EXPECT_EQ(chooserStartedIn_, fileDir);
}

TEST_F(frmTovelTest, OpeningAnotherFileClosesTheWindowsOfTheLast) {
    TempGedcom first(kSmallFile), second(kSmallFile);
    start(first.path());
    // These steps bring up a list window and a tree window; both are asserted, so that their
    // closing below means something.
    control<QComboBox>("Combo2")->setCurrentIndex(0);
    control<QPushButton>("Command11")->click();
    control<QPushButton>("Command10")->click();
    ASSERT_NE(window_->windows().list().window(), nullptr);
    ASSERT_NE(window_->windows().tree().window(), nullptr);
    chosen_ = second.path();
    action("Open")->trigger();
    // A window closed with deleteLater goes away when its DeferredDelete event is handled. No
    // event loop runs here, so those events are sent by hand before window() is checked.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window_->windows().list().window(), nullptr);
    EXPECT_EQ(window_->windows().tree().window(), nullptr);
    EXPECT_EQ(caption(), second.path() + " (3 individuals, 1 families)");
}

TEST_F(frmTovelTest, RecentFilesFromTheSettings) {
    TempGedcom there(kSmallFile);
    SettingsValues s;
    // Three kinds of entry: a file that is gone, one that exists, and a name of two blanks. All
    // three count, so slot 3 is visible although its text looks empty.
    s.recentFiles.paths[1] = "/gone/away.ged";
    s.recentFiles.paths[2] = there.path();
    s.recentFiles.paths[3] = "  ";
    s.recentFiles.count = 3;
    ASSERT_TRUE(saveSettingsFile(s));
    start("");
    const std::string name = std::filesystem::path(there.path()).filename().string();
    // Entries read from the settings show the bare name; the numbering such as "&0 " appears once
    // a file has been opened.
    EXPECT_EQ(action("mnufPrev1")->text(), "away.ged");
    EXPECT_EQ(action("mnufPrev2")->text().toStdString(), name);
    EXPECT_TRUE(action("mnufPrev3")->isVisible());
    EXPECT_FALSE(action("mnufPrev4")->isVisible());
    EXPECT_TRUE(action("mnuFileLine2")->isVisible());

    EXPECT_EQ(action("mnufPrev1")->toolTip(), "/gone/away.ged");
    EXPECT_EQ(action("mnufPrev1")->statusTip(), "/gone/away.ged");

    // A blank entry gives the plain message without a path, and no question about removing it.
    action("mnufPrev3")->trigger();
    EXPECT_EQ(sink_.messages, std::vector<std::string>{"File not found."});
    EXPECT_EQ(caption(), "File not open!");

    // A file that is gone is named, and its entry may go (the sink says Yes).
    sink_.messages.clear();
    action("mnufPrev1")->trigger();
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_EQ(
        sink_.questions,
        std::vector<std::string>{"/gone/away.ged is not there any more.\n\nRemove it from the list of recent files?"});
    EXPECT_EQ(caption(), "File not open!");
    // Taking out slot 1 moves the others up: the existing file goes from 2 to 1, the blank entry
    // from 3 to 2, and slot 3 is hidden.
    EXPECT_EQ(state_.settings.recentFiles.count, 2);
    EXPECT_EQ(state_.settings.recentFiles.paths[1], there.path());
    EXPECT_FALSE(action("mnufPrev3")->isVisible());

    action("mnufPrev1")->trigger();
    EXPECT_EQ(caption(), there.path() + " (3 individuals, 1 families)");
    EXPECT_EQ(action("mnufPrev1")->text().toStdString(), "&0 " + name);
    // The blank entry is now in slot 2, so its text is "&1 " followed by its own two blanks.
    EXPECT_EQ(action("mnufPrev2")->text(), "&1   ");
}

// Two files of one name from two folders show their folders; other names stay bare.
TEST_F(frmTovelTest, RecentFilesOfOneNameShowTheirFolders) {
    // Names are compared without regard to case, so slots 1 and 2 clash and show their folders.
    // Slot 4 has the same name too but no folder to show, and stays bare.
    SettingsValues s;
    s.recentFiles.paths[1] = "/home/ann/Genealogy/sample.ged";
    s.recentFiles.paths[2] = "/home/ann/Downloads/Sample.GED";
    s.recentFiles.paths[3] = "/home/ann/rook.ged";
    s.recentFiles.paths[4] = "sample.ged";
    s.recentFiles.count = 4;
    ASSERT_TRUE(saveSettingsFile(s));
    start("");
    EXPECT_EQ(action("mnufPrev1")->text(), "sample.ged  (/home/ann/Genealogy)");
    EXPECT_EQ(action("mnufPrev2")->text(), "Sample.GED  (/home/ann/Downloads)");
    EXPECT_EQ(action("mnufPrev3")->text(), "rook.ged");
    EXPECT_EQ(action("mnufPrev4")->text(), "sample.ged");
}

// File names are bytes; one in a single-byte code page opens from the recent
// files as it opened from the command line.
TEST_F(frmTovelTest, RecentFileNamedInASingleByteCodePage) {
    // The byte \xe9 followed by a dot is not valid UTF-8. Latin-1 maps each byte to one character,
    // which is why the expected caption and menu text are built with fromLatin1.
    TempGedcom file(kSmallFile, "-caf\xe9.ged");
    start(file.path());
    ASSERT_EQ(state_.store.IndividualCount, 3);
    EXPECT_EQ(window_->windowTitle(), QString::fromLatin1(file.path()) + " (3 individuals, 1 families)");
    EXPECT_EQ(action("mnufPrev1")->text(),
              "&0 " + QString::fromLatin1(std::filesystem::path(file.path()).filename().string()));
    // Empties the store by hand, so the 3 individuals at the end can come just from the second
    // load.
    state_.store.resetStore();
    state_.store.IndividualCount = 0;
    window_->findChild<QAction*>(QString("mnufPrev%1").arg(1))->trigger();
    // The streamed text is evaluated only when the check fails, and then messages is not empty, so
    // front() has something to return.
    EXPECT_TRUE(sink_.messages.empty()) << sink_.messages.front();
    EXPECT_EQ(state_.store.IndividualCount, 3);
}

// The caption's path is not a text of the file: a file in ANSEL keeps the
// path as it read while loading.
TEST_F(frmTovelTest, CaptionPathIsNotReadByTheFilesCharacterSet) {
    // In ANSEL the byte \xe9 is a combining mark and not é, so a caption read through the file's
    // character set would differ from the Latin-1 path.
    TempGedcom file(TempGedcom::lines({"0 HEAD", "1 CHAR ANSEL", "0 @I1@ INDI", "0 TRLR"}), "-caf\xe9.ged");
    start(file.path());
    EXPECT_EQ(state_.store.CharacterSet, "ANSEL");
    EXPECT_EQ(window_->windowTitle(), QString::fromLatin1(file.path()) + " (1 individuals, 0 families)");
}

// The arrows move through a closed choice and open nothing; Enter or Go
// opens the item reached.
TEST_F(frmTovelTest, ChoicesByKeyboard) {
    TempGedcom file(kSmallFile);
    start(file.path());
    window_->show();
    // Key presses and focus need an active window, so the test waits for it.
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    auto* list = control<QComboBox>("Combo2");
    list->setFocus();
    // From index 0, Down, Down and Up pass through 1 and 2 and end on 1.
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Up);
    // Lets queued events run first, so a list opened late by an arrow key would be caught by the
    // next checks.
    QCoreApplication::processEvents();
    EXPECT_EQ(list->currentIndex(), 1);
    EXPECT_EQ(window_->windows().list().window(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), list);
    QTest::keyClick(list, Qt::Key_End);
    EXPECT_EQ(list->currentIndex(), list->count() - 1);
    QTest::keyClick(list, Qt::Key_Home);
    QTest::keyClick(list, Qt::Key_Down);
    EXPECT_EQ(window_->windows().list().window(), nullptr);
    // Home and Down have put the choice back on index 1, so Return must open "All families".
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_NE(window_->windows().list().window(), nullptr);
    EXPECT_EQ(window_->windows().list().window()->windowTitle(), "All families");
    window_->windows().closeAll();

    auto* show = control<QComboBox>("Combo3");
    show->setFocus();
    // This choice starts on index 1, the second of two, so one Up reaches 0. Moving there opens no
    // tree; that takes the Go button.
    QTest::keyClick(show, Qt::Key_Up);
    EXPECT_EQ(show->currentIndex(), 0);
    EXPECT_EQ(window_->windows().tree().window(), nullptr);
    QTest::mouseClick(control<QPushButton>("Command10"), Qt::LeftButton);
    EXPECT_NE(window_->windows().tree().window(), nullptr);
    window_->windows().closeAll();
    // Finishes the deletion of the closed windows inside the test and not at some later point.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(frmTovelTest, Text1SelectsItsTextOnFocus) {
    TempGedcom file(kSmallFile);
    start(file.path());
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    auto* text1 = control<QLineEdit>("Text1");
    // The focus must be elsewhere first, or setting it on Text1 would bring no focus event and
    // select nothing.
    control("Combo2")->setFocus();
    text1->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    // The whole text is selected, leading blank included, so typing 7 leaves "7" and not " 17".
    EXPECT_EQ(text1->selectedText(), " 1");
    QTest::keyClicks(text1, "7");
    EXPECT_EQ(text1->text(), "7");

    // A click into the box selects as Tab does, so typing replaces the number.
    control("Combo2")->setFocus();
    QCoreApplication::processEvents();
    // The user's button comes up after the events of its press are done.
    QTest::mousePress(text1, Qt::LeftButton, Qt::NoModifier, text1->rect().center());
    QCoreApplication::processEvents();
    // Sent apart from the press, with events handled between them, where mouseClick would send
    // both in one go. The selection has to survive the release too.
    QTest::mouseRelease(text1, Qt::LeftButton, Qt::NoModifier, text1->rect().center());
    QCoreApplication::processEvents();
    EXPECT_EQ(text1->selectedText(), "7");
}

TEST_F(frmTovelTest, ClosingAndExitSaveTheSettings) {
    TempGedcom file(kSmallFile);
    for (const char* how : {"close", "File, Exit", "picture"}) {
        // Removes the file the round before wrote, so what is loaded below was saved by this way
        // of closing.
        std::filesystem::remove(settingsFilePath());
        state_ = Tovel1{};
        start(file.path());
        window_->show();
        // Changed in memory after the start, so finding it in the file shows that closing wrote
        // the current settings.
        state_.settings.ViewMainLine = true;
        // how is a plain char pointer; the std::string on the right makes this compare the letters
        // and not the addresses.
        if (how == std::string("close"))
            window_->close();
        else if (how == std::string("File, Exit"))
            action("mnuFileExit")->trigger();
        else
            QTest::mouseClick(control("Image1"), Qt::LeftButton);  // and Yes to its question
        EXPECT_FALSE(window_->isVisible()) << how;
        SettingsValues back;
        loadSettingsFile(back, "ALL");
        EXPECT_EQ(back.recentFiles.count, 1) << how;
        EXPECT_EQ(back.recentFiles.paths[1], file.path()) << how;
        EXPECT_TRUE(back.ViewMainLine) << how;
    }
}

// A path whose bytes are no UTF-8 is remembered as those bytes, and opens again.
TEST_F(frmTovelTest, ANonUtf8PathIsRememberedAndOpensAgain) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/caf\xe9.ged";
    { std::ofstream(path, std::ios::binary) << kSmallFile; }
    start(path);
    EXPECT_EQ(state_.store.CurrentFilePath, path);
    window_->show();
    window_->close();
    SettingsValues back;
    loadSettingsFile(back, "ALL");
    ASSERT_EQ(back.recentFiles.count, 1);
    EXPECT_EQ(back.recentFiles.paths[1], path);
    // A fresh state, so the path the menu entry opens can have come just from the settings file.
    state_ = Tovel1{};
    start("");
    EXPECT_EQ(caption(), "File not open!");
    action("mnufPrev1")->trigger();
    EXPECT_TRUE(sink_.messages.empty());
    // The same bytes again: a detour through UTF-8 would have replaced \xe9, and the file would
    // not be found.
    EXPECT_EQ(state_.store.CurrentFilePath, path);
    EXPECT_EQ(state_.store.IndividualCount, 3);
}

// Empty lines, millions of them, are no records: the file opens as without them.
TEST_F(frmTovelTest, EmptyLinesAreNoRecords) {
    // 12 << 20 is 12,582,912 line feeds, used twice, so some 25 million empty lines surround one
    // individual.
    const std::string padding(size_t{12} << 20, '\n');
    // Ends with \x1A, the old DOS end-of-file mark, behind the trailer. It must bring neither an
    // error nor a word about an incomplete file.
    TempGedcom file("0 HEAD\r\n" + padding + "0 @I1@ INDI\r\n1 NAME Ann /Lee/\r\n" + padding + "0 TRLR\r\n\x1A");
    start(file.path());
    EXPECT_EQ(caption(), file.path() + " (1 individuals, 0 families)");
    EXPECT_TRUE(sink_.messages.empty());
    EXPECT_TRUE(control("ProgressBar1")->isHidden());
}

// A file where the settings folder should be: the save cannot make the folder.
TEST_F(frmTovelTest, AFailedSaveIsSaidOnce) {
    const std::filesystem::path folder = std::filesystem::path(settingsFilePath()).parent_path();
    // Makes the folders above the settings folder, so that the plain file written next can take
    // the settings folder's own place.
    std::filesystem::create_directories(folder.parent_path());
    std::ofstream(folder) << "not a folder";
    start("");
    EXPECT_TRUE(sink_.messages.empty());
    // Both closings fail to save, but the message appears once. The window has to close in either
    // case, so a failed save does not keep the user in the program.
    for (int k = 0; k < 2; ++k) {
        window_->show();
        window_->close();
        EXPECT_FALSE(window_->isVisible());
    }
    EXPECT_EQ(sink_.messages, std::vector<std::string>{settingsNotSavedText(settingsFilePath())});
    // The file in the way is left as it is, not replaced by a folder.
    EXPECT_TRUE(std::filesystem::is_regular_file(folder));
}

TEST_F(frmTovelTest, DamagedSettingsDoNotStopStartUp) {
    std::filesystem::create_directories(std::filesystem::path(settingsFilePath()).parent_path());
    // The length is given because the bytes begin with a zero, where a plain C string would end.
    // The literal has 13 characters, and 14 takes in its terminating zero.
    const std::string garbage("\0\xff[\n=\x01garbage", 14);
    std::ofstream(settingsFilePath(), std::ios::binary) << garbage;
    start("");
    EXPECT_EQ(caption(), "File not open!");
    // Unreadable settings leave the defaults in force: surname style 2 and no recent files.
    EXPECT_EQ(state_.settings.SurnameStyle, 2);
    EXPECT_EQ(state_.settings.recentFiles.count, 0);
    // Said once, and the file is kept when the window closes.
    EXPECT_EQ(sink_.messages, std::vector<std::string>{settingsUnreadableText(settingsFilePath())});
    // Closing normally saves the settings. Here it must not, or the unreadable file would be
    // overwritten; the bytes are compared below.
    window_->close();
    std::ifstream in(settingsFilePath(), std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), garbage);
}

// A click on the picture is easily made by mistake: it asks before it quits.
TEST_F(frmTovelTest, ThePictureQuitsOnlyAfterAsking) {
    TempGedcom file(kSmallFile);
    start(file.path());
    window_->show();
    // The sink now answers No, so the click asks its question and the window stays open.
    sink_.answer = false;
    QTest::mouseClick(control("Image1"), Qt::LeftButton);
    EXPECT_EQ(sink_.questions, std::vector<std::string>{"Quit Tovel?"});
    EXPECT_TRUE(window_->isVisible());
    sink_.answer = true;
    QTest::mouseClick(control("Image1"), Qt::LeftButton);
    // Each click asks anew, so the two clicks leave two questions.
    EXPECT_EQ(sink_.questions.size(), 2u);
    EXPECT_FALSE(window_->isVisible());
}

// With no file open the window says what to do and offers the files opened
// last; once a file is open, the choices that need records take their place.
TEST_F(frmTovelTest, TheStartSaysWhatToDoAndListsTheRecentFiles) {
    TempGedcom first(kSmallFile, "-first.ged");
    TempGedcom second(kSmallFile, "-second.ged");
    start("");
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_TRUE(control("Label5")->isVisible());
    EXPECT_EQ(control<QLabel>("Label5")->text(), "Open a GEDCOM file (Ctrl+O) or drop one here");
    for (const char* n : {"Combo3", "Combo2", "Text1", "Recent1"}) EXPECT_FALSE(control(n)->isVisible()) << n;

    // Opened in this order, the second file is the latest, so it heads the list at the next start.
    for (const TempGedcom* f : {&first, &second}) {
        chosen_ = f->path();
        action("Open")->trigger();
    }
    EXPECT_FALSE(control("Label5")->isVisible());
    EXPECT_TRUE(control("Combo2")->isVisible());

    // The next start, the files opened last, the latest first, by name.
    window_->close();
    start("");
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(window_.get()));
    EXPECT_TRUE(control("Label5")->isVisible());
    auto* recent1 = control<QPushButton>("Recent1");
    ASSERT_TRUE(recent1->isVisible());
    EXPECT_EQ(recent1->text().toStdString(), std::filesystem::path(second.path()).filename().string());
    EXPECT_EQ(recent1->toolTip().toStdString(), second.path());
    EXPECT_TRUE(control("Recent2")->isVisible());
    // Two files were opened, so the third button has nothing to offer and stays hidden.
    EXPECT_FALSE(control("Recent3")->isVisible());
    // Recent2 holds the file opened first; a click loads it, and the opening hint goes away.
    QTest::mouseClick(control("Recent2"), Qt::LeftButton);
    EXPECT_EQ(state_.store.CurrentFilePath, first.path());
    EXPECT_FALSE(control("Label5")->isVisible());
    EXPECT_TRUE(sink_.messages.empty());
}

// The Open dialog itself, not a test's stand-in: it offers GEDCOM files by
// name first, and every file.
TEST_F(frmTovelTest, TheOpenDialogNamesItsFilter) {
    // Builds the window without start, which would put the recording chooser in place of the real
    // dialog.
    window_ = std::make_unique<frmTovel>(state_, sink_, "");
    window_->Form_Load();
    QStringList filters;
    // Queued before the trigger, which blocks while the dialog is open. The lambda copies the
    // filters and rejects the dialog, so that trigger can return.
    QTimer::singleShot(0, [&filters] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(dialog, nullptr);
        filters = dialog->nameFilters();
        dialog->reject();
    });
    action("Open")->trigger();
    EXPECT_EQ(filters, (QStringList{"GEDCOM files (*.ged *.gdz *.gedcom)", "All files (*)"}));
}

}  // namespace

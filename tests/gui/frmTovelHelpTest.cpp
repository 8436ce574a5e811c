// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's Help menu, About, View, Gedcom version and View, Options.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "RecordingSink.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "TempGedcom.h"
#include "platform/IniSettings.h"
#include "platform/Translate.h"
#include "shell/HelpTopics.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmTovel.h"
#include "viewer/ui/frmText.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

// Drives the main window's Help, About, Gedcom version and Options actions and checks what comes
// out in the text viewer, in the shared state and in the recording sink. A test calls start with a
// command line, empty for no file, then triggers an action by its object name. Help goes to
// state_.TextWindowText with CR LF line ends and to the viewer's Text1, while the two boxes go to
// sink_.boxes. Expected help text is cut from the shipped help file with readHelpFile and
// helpTopic, so rewording a topic breaks no comparison except the lists of fixed phrases.
class frmTovelHelpTest : public tovel::test::MainWindowFixture<RecordingSink> {
protected:
    // Follows viewer() and its Text1 child without a check, so a test asserts that viewer() is not
    // null before calling this. The result has bare \n line ends, as toPlainText gives them.
    std::string viewerText() { return viewer()->findChild<QPlainTextEdit*>("Text1")->toPlainText().toStdString(); }
    // The help file the build puts beside the executables.
    static std::string shippedHelp() {
        // Just one folder is offered, the one holding the test program, so the expected text
        // cannot come from the current directory.
        std::optional<std::string> text = readHelpFile({QCoreApplication::applicationDirPath().toStdString()});
        // EXPECT and not ASSERT, because ASSERT returns without a value and does not compile in a
        // function returning a string. The test goes on with an empty help text after the failure
        // is noted.
        EXPECT_TRUE(text.has_value()) << "help.txt is not beside the test program";
        return text.value_or("");
    }
    // Turns the stored text into the form the viewer gives back: "a\r\nb" becomes "a\nb". A \r
    // without a \n is dropped as well.
    static std::string asShown(std::string text) {
        std::string out;
        for (char c : text)
            if (c != '\r') out += c;
        return out;
    }
};

// The header carries a version but no date and no character set; the header box test relies on
// those gaps for its two "Unknown" lines.
const std::string kSmallFile = TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5", "0 @I1@ INDI", "0 TRLR"});

TEST_F(frmTovelHelpTest, EveryHelpItemShowsItsTopicUnderItsTitle) {
    start("");
    const std::string help = shippedHelp();
    // Runs over the table itself, so a new help item is tested as soon as it is added there.
    for (const HelpItem& item : kHelpItems) {
        action(item.menu)->trigger();
        ASSERT_NE(viewer(), nullptr) << item.menu;
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer())) << item.menu;
        EXPECT_EQ(viewer()->windowTitle().toStdString(), item.title) << item.menu;
        // The state must hold the topic byte for byte, CR LF included; the next check compares the
        // same text as the viewer shows it, with the \r taken out.
        EXPECT_EQ(state_.TextWindowText, helpTopic(help, item.key)) << item.menu;
        EXPECT_EQ(viewerText(), asShown(state_.TextWindowText)) << item.menu;
        // Prose, wrapped at the window's width: nothing to scroll sideways.
        auto* box = viewer()->findChild<QPlainTextEdit*>("Text1");
        EXPECT_EQ(box->lineWrapMode(), QPlainTextEdit::WidgetWidth) << item.menu;
        EXPECT_EQ(box->horizontalScrollBar()->maximum(), 0) << item.menu;
    }
    // Help belongs in the viewer, so none of the items may have raised a message box as well.
    EXPECT_TRUE(sink_.boxes.empty());
}

// The help covers what the program does now: each topic names the features
// of its window that a user would look for.
TEST_F(frmTovelHelpTest, TheTopicsCoverTheProgram) {
    start("");
    const struct {
        const char* menu;
        std::vector<const char*> phrases;
    } topics[] = {
        {"mnuHelpQuickStart",
         {".gdz", "GEDZIP", "drop it on the main window", "Open a GEDCOM file (Ctrl+O) or drop one here", "read whole",
          "Stop at the limits of older versions", "Read the whole file", "Quit Tovel?", "scrolls sideways", "wrapped"}},
        {"mnuHelpTree", {"Ctrl+0", "zoom", "Drag the background", "Export picture", "Tab steps through the people"}},
        {"mnuHelpFind", {"arrow keys", "Enter answers the one reached"}},
        {"mnuHelpOptions", {"Type its path", "Browse", "Stop at the limits of older versions"}},
    };
    for (const auto& t : topics) {
        action(t.menu)->trigger();
        ASSERT_NE(viewer(), nullptr) << t.menu;
        // Phrases are searched in the text with its line ends in place. A phrase that the help
        // file breaks over two lines is not found, so its words have to stay on one line there.
        const std::string shown = viewerText();
        for (const char* phrase : t.phrases)
            EXPECT_NE(shown.find(phrase), std::string::npos) << t.menu << ": " << phrase;
    }
}

TEST_F(frmTovelHelpTest, F1IsQuickStart) {
    start("");
    // A shortcut fires just for the active window, so the window is shown and waited for before F1
    // is sent.
    window_->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(window_.get()));
    QTest::keyClick(window_.get(), Qt::Key_F1);
    ASSERT_NE(viewer(), nullptr);
    EXPECT_EQ(state_.TextWindowTitle, "Quick Start");
    EXPECT_EQ(state_.TextWindowText, helpTopic(shippedHelp(), "QuickStart"));
}

// Opening a file moves the current directory to its folder; a help.txt
// there is not the program's, and is never read.
TEST_F(frmTovelHelpTest, HelpIsTheProgramsOwnWhateverTheFilesFolderHolds) {
    QTemporaryDir folder;
    const std::string ged = folder.filePath("family.ged").toStdString();
    { std::ofstream(ged, std::ios::binary) << kSmallFile; }
    start(ged);
    // Proves the setup: if the current directory had not moved to the folder, the help.txt put
    // there later would test nothing.
    ASSERT_EQ(QDir::currentPath(), folder.path());
    action("mnuHelpFind")->trigger();
    EXPECT_EQ(state_.TextWindowText, helpTopic(shippedHelp(), "Find"));
    // Two empty strings would also compare equal above, so the topic must hold something.
    EXPECT_FALSE(state_.TextWindowText.empty());

    { std::ofstream(folder.filePath("help.txt").toStdString(), std::ios::binary) << "***!!!Find\r\nlocal\r\n***!!!X"; }
    // Asked again now that a help.txt with its own Find topic lies in the current directory. If
    // that one were read, the text would differ from the shipped topic.
    action("mnuHelpFind")->trigger();
    EXPECT_EQ(state_.TextWindowText, helpTopic(shippedHelp(), "Find"));
}

// The help of the language in effect, shown as the UTF-8 it is even while a
// file in another character set is open; English without a translation.
TEST_F(frmTovelHelpTest, HelpInTheLanguageInEffectWithAccentsRightBesideAnAnselFile) {
    // The language outlives the test. The destructor puts English back even when an ASSERT leaves
    // the body early, so later tests find their English texts.
    struct Restore {
        ~Restore() { loadTranslations("en"); }
    } restore;
    // ANSEL puts the accent byte before its letter. The e is written \x65 because a plain e after
    // \xE2 would be taken as a further hex digit of the escape.
    TempGedcom ansel(
        TempGedcom::lines({"0 HEAD", "1 CHAR ANSEL", "0 @I1@ INDI", "1 NAME Jos\xE2\x65 /M\xE8uller/", "0 TRLR"}));
    start(ansel.path());
    // Without ANSEL in effect the test would not show that the help is left out of the file's
    // character set.
    ASSERT_EQ(state_.store.CharacterSet, "ANSEL");
    const std::string bin = QCoreApplication::applicationDirPath().toStdString();
    const struct {
        const char* language;
        const char* phrase;
    } cases[] = {{"de", "EINE DATEI ÖFFNEN"}, {"fr", "LA FENÊTRE PRINCIPALE"}, {"en", "OPENING A FILE"}};
    for (const auto& c : cases) {
        // Stops the test if another language than the one asked for comes into effect.
        ASSERT_EQ(loadTranslations(c.language), c.language);
        action("mnuHelpQuickStart")->trigger();
        ASSERT_NE(viewer(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowActive(viewer()));
        EXPECT_EQ(state_.TextWindowText, helpTopic(*readHelpFile({bin}, c.language), "QuickStart")) << c.language;
        EXPECT_EQ(viewerText(), asShown(state_.TextWindowText)) << c.language;
        // The comparison above would also hold if both sides fell back to English; a heading in
        // the language's own words rules that out. Ö and Ê also show that the accents came
        // through.
        EXPECT_NE(viewerText().find(c.phrase), std::string::npos) << c.language;
    }
}

TEST_F(frmTovelHelpTest, AboutBox) {
    start("");
    action("mnuViewAbout")->trigger();
    ASSERT_EQ(sink_.boxes.size(), 1u);
    EXPECT_EQ(sink_.boxes[0].first, "About");
    EXPECT_EQ(sink_.boxes[0].second, "Tovel.exe \r\nVersion 1.0");
}

TEST_F(frmTovelHelpTest, HeaderInformationBox) {
    start("");
    // With no file there is no header to show, so the item is disabled until the second start
    // loads one.
    EXPECT_FALSE(action("mnuViewGedcomVersion")->isEnabled());
    TempGedcom file(kSmallFile);
    start(file.path());
    action("mnuViewGedcomVersion")->trigger();
    ASSERT_EQ(sink_.boxes.size(), 1u);
    EXPECT_EQ(sink_.boxes[0].first, "Gedcom header infomation");
    EXPECT_EQ(sink_.boxes[0].second, "Version: 5.5\r\nDate: Unknown\r\nChar set: Unknown\r\n");
}

TEST_F(frmTovelHelpTest, ViewOptionsWaitsForTheDialog) {
    start("");
    window_->show();
    QWidget* parent = nullptr;
    // Queued before the trigger, because the trigger does not return while the dialog is open. The
    // timer fires inside the dialog's own event loop, where the lambda makes a choice and closes
    // it.
    QTimer::singleShot(0, [&parent] {
        auto* d = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
        ASSERT_NE(d, nullptr);
        parent = d->parentWidget();
        // The list counts from 0 and the setting from 1, so index 0 must come out as SurnameStyle
        // 1.
        d->findChild<QComboBox*>("Combo2")->setCurrentIndex(0);
        QTest::mouseClick(d->findChild<QPushButton*>("Command1"), Qt::LeftButton);
    });
    action("mnuViewOptions")->trigger();
    EXPECT_EQ(parent, window_.get());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    EXPECT_EQ(state_.settings.SurnameStyle, 1);
    // Read back from disk into a fresh object: the dialog's choice is saved at once, without
    // waiting for the main window to close.
    SettingsValues saved;
    loadSettingsFile(saved, "ALL");
    EXPECT_EQ(saved.SurnameStyle, 1);
}

}  // namespace

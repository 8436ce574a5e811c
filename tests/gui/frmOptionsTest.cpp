// SPDX-License-Identifier: GPL-3.0-or-later
#include "RecordingSink.h"
#include "WindowTestFixture.h"
#include "shell/ui/frmOptions.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <filesystem>
#include <fstream>

#include "TempGedcom.h"
#include "platform/IniSettings.h"
#include "platform/Translate.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

// Every value the dialog can change, to compare settings whole.
auto optionValues(const SettingsValues& s) {
    // make_tuple copies the values, so a tuple taken before a step still holds the old settings
    // after the dialog has changed them.
    return std::make_tuple(s.AutoLoadFile, s.SurnameStyle, s.SurnamePosn, s.ViewDates, s.ViewSurnames,
                           s.ViewDescendentMark, s.ViewMainLine, s.ViewNoSpouse, s.BackColour, s.FontSize,
                           s.StopAtLimits, s.WhitePaper, s.Language, s.ByteNameOrder);
}

// Each test has its own settings home, so that OK's save can be read back.
class frmOptionsTest : public tovel::test::WindowTest {
protected:
    // The dialog was built on state_ and sink_, so it is destroyed here while both still exist.
    void TearDown() override { dialog_.reset(); }
    // Shows a fresh dialog over the same state_. A test may call it again: the new dialog replaces
    // the old one, so widget pointers taken earlier dangle, while settings and sink messages carry
    // over.
    frmOptions& open() {
        dialog_ = std::make_unique<frmOptions>(state_, sink_);
        // Stands in for the real file dialog, which would block the test. It notes each call and
        // its start folder and answers with chosen_, where no value means that the user cancelled.
        dialog_->setFileChooser([this](const std::string& startDirectory) {
            ++chooserCalls_;
            chooserStartedIn_ = startDirectory;
            return chosen_;
        });
        dialog_->show();
        // Clicks, key presses and focus need a window that is really on screen, so wait until it
        // is exposed.
        EXPECT_TRUE(QTest::qWaitForWindowExposed(dialog_.get()));
        return *dialog_;
    }
    template <typename T = QWidget>
    T* control(const char* name) {
        // Looks the widget up by object name in the dialog open now, so call it again after each
        // open().
        return controlOf<T>(dialog_.get(), name);
    }
    QLineEdit* text1() { return control<QLineEdit>("Text1"); }
    void click(const char* button) { QTest::mouseClick(control<QPushButton>(button), Qt::LeftButton); }
    void clickTab(int index) {
        auto* tabs = control<QTabBar>("TabStrip1");
        // The click must land on the tab itself, so its position comes from the tab's own
        // rectangle within the bar.
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(index).center());
    }
    bool settingsSaved() const { return std::filesystem::exists(settingsFilePath()); }
    SettingsValues savedSettings() const {
        // Starts from default values and reads the file, so the result shows what was written to
        // disk and not what state_ holds.
        SettingsValues back;
        loadSettingsFile(back, "ALL");
        return back;
    }
    // Changes every control from the defaults.
    void changeEverything() {
        // click() and setCurrentIndex() also work on the page that is hidden, so no tab has to be
        // changed first.
        control<QRadioButton>("Option1")->click();
        control<QComboBox>("Combo2")->setCurrentIndex(5);
        // A click toggles: a box that opened ticked, such as Check1 when ViewDates is true, ends
        // up unticked.
        for (int k = 1; k <= 6; ++k) control<QCheckBox>(("Check" + std::to_string(k)).c_str())->click();
        control<QComboBox>("Combo1")->setCurrentIndex(0);
        control<QCheckBox>("Check8")->click();
        text1()->clear();
    }

    Tovel1 state_;
    RecordingSink sink_;
    std::unique_ptr<frmOptions> dialog_;
    // The answer of the next Browse; empty stands for a cancelled chooser.
    std::optional<std::string> chosen_;
    int chooserCalls_ = 0;
    std::string chooserStartedIn_;
};

TEST_F(frmOptionsTest, ControlsCaptionsAndLists) {
    open();
    EXPECT_EQ(dialog_->windowTitle(), "Options");
    EXPECT_TRUE(dialog_->isModal());
    auto* tabs = control<QTabBar>("TabStrip1");
    // An assertion that stops the test, since the tab checks below make sense only with three
    // tabs.
    ASSERT_EQ(tabs->count(), 3);
    EXPECT_EQ(tabs->tabText(0), "General");
    EXPECT_EQ(tabs->tabText(1), "Tree");
    EXPECT_EQ(tabs->tabText(2), "File check");
    EXPECT_EQ(tabs->currentIndex(), 0);

    struct {
        const char* name;
        const char* caption;
        // The frame the control must lie in; null for the two buttons, whose place is not checked.
        const char* page;
    } captions[] = {
        {"Label1", "Autoload:", "Frame1_0"},
        {"Command3", "Browse", "Frame1_0"},
        {"Label4", "appearance", "Frame1_0"},
        {"Label5", "position", "Frame1_0"},
        {"Option1", "John Smith", "Frame1_0"},
        {"Option2", "Smith, John", "Frame1_0"},
        {"Label2", "View", "Frame1_1"},
        {"Check1", "Dates", "Frame1_1"},
        {"Check2", "Family surname", "Frame1_1"},
        {"Check3", "Descendent mark (+)", "Frame1_1"},
        {"Check4", "Main line", "Frame1_1"},
        {"Check5", "No spouse", "Frame1_1"},
        {"Label3", "Fonts:", "Frame1_1"},
        {"Label6", "Background colour", "Frame1_1"},
        {"Check6", "Grey", "Frame1_1"},
        {"Check7", "White paper on screen", "Frame1_1"},
        {"Label7", "Language:", "Frame1_0"},
        {"Command1", "OK", nullptr},
        {"Command2", "Cancel", nullptr},
        {"Option3", "Stop at the limits of older versions", "Frame1_0"},
        {"Option4", "Read the whole file", "Frame1_0"},
        {"SpinLabel1", "Age at death, most (years)", "Frame1_2"},
        {"SpinLabel14", "No death yet, age most (years)", "Frame1_2"},
        {"SpinLabel15", "Birth after the father's death, most (days)", "Frame1_2"},
        {"Check8", "Sort names by their letters' codes, as older versions did", "Frame1_0"},
    };
    for (const auto& c : captions) {
        QWidget* w = control(c.name);
        if (!w) continue;
        QString text;
        // Labels and buttons have no common text() in QWidget. Check boxes, radio buttons and push
        // buttons are all QAbstractButton, so two casts cover the whole table.
        if (auto* l = qobject_cast<QLabel*>(w)) text = l->text();
        if (auto* b = qobject_cast<QAbstractButton*>(w)) text = b->text();
        EXPECT_EQ(text.toStdString(), c.caption) << c.name;
        if (c.page) {
            // isAncestorOf accepts any depth, so Option1 counts as being on Frame1_0 although it
            // sits inside Frame2.
            EXPECT_TRUE(control(c.page)->isAncestorOf(w)) << c.name;
        }
    }
    EXPECT_EQ(control<QGroupBox>("Frame2")->title(), "Surname");
    for (const char* n : {"Label4", "Combo2", "Label5", "Option1", "Option2"})
        EXPECT_TRUE(control("Frame2")->isAncestorOf(control(n))) << n;
    EXPECT_EQ(control<QGroupBox>("Frame3")->title(), "Large files");
    EXPECT_FALSE(control<QRadioButton>("Option3")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option4")->isChecked());

    // Collects a combo box's entries in order. The order matters because the stored numbers follow
    // from the index.
    auto items = [this](const char* name) {
        QStringList l;
        auto* c = control<QComboBox>(name);
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    };
    // SurnameStyle is the index plus one: "CAPITALS" at index 1 is style 2, "/Lowercase/" at index
    // 5 is style 6.
    EXPECT_EQ(items("Combo2"), (QStringList{"Normal", "CAPITALS", "/Slash/", "/SLASH/", "Lowercase", "/Lowercase/"}));
    // FontSize runs against the index, as 4 minus it: "Largest" at index 0 is 4, "Small" at index
    // 3 is 1.
    EXPECT_EQ(items("Combo1"), (QStringList{"Largest", "Large", "Medium", "Small"}));

    // The defaults as the dialog shows them.
    EXPECT_EQ(text1()->text(), "");
    EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "CAPITALS");
    EXPECT_FALSE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option2")->isChecked());
    for (int k = 1; k <= 6; ++k) EXPECT_FALSE(control<QCheckBox>(("Check" + std::to_string(k)).c_str())->isChecked());
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Medium");
    EXPECT_FALSE(control<QCheckBox>("Check8")->isChecked());
}

// The way in: values set before open() must appear in the controls. They differ from the defaults,
// so a control that ignored its setting would show.
TEST_F(frmOptionsTest, OpensOnTheStoredSettings) {
    state_.settings.SurnameStyle = 6;
    state_.settings.SurnamePosn = 1;
    state_.settings.FontSize = 4;
    state_.settings.ViewSurnames = true;
    state_.settings.BackColour = true;
    state_.settings.StopAtLimits = true;
    state_.settings.ByteNameOrder = true;
    open();
    EXPECT_TRUE(control<QCheckBox>("Check8")->isChecked());
    EXPECT_TRUE(control<QRadioButton>("Option3")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("Option4")->isChecked());
    EXPECT_EQ(control<QComboBox>("Combo2")->currentText(), "/Lowercase/");
    EXPECT_TRUE(control<QRadioButton>("Option1")->isChecked());
    EXPECT_FALSE(control<QRadioButton>("Option2")->isChecked());
    EXPECT_EQ(control<QComboBox>("Combo1")->currentText(), "Largest");
    // Comparing all six boxes at once proves that ViewSurnames and BackColour tick Check2 and
    // Check6 and no other box.
    std::vector<bool> ticked;
    for (int k = 1; k <= 6; ++k)
        ticked.push_back(control<QCheckBox>(("Check" + std::to_string(k)).c_str())->isChecked());
    EXPECT_EQ(ticked, (std::vector<bool>{false, true, false, false, false, true}));
}

TEST_F(frmOptionsTest, AutoloadPathShownWholeOrShortened) {
    state_.settings.AutoLoadFile = "C:\\a\\b.ged";
    open();
    EXPECT_EQ(text1()->text(), "C:\\a\\b.ged");

    // This path has 50 characters. The box shows at most 40, so "..." takes three and the last 37
    // remain: 50 - 37 = 13, where "/Genealogy" begins.
    const std::string fifty = "/home/someone/Genealogy/branches/smiths-family.ged";
    state_.settings.AutoLoadFile = fifty;
    open();
    EXPECT_EQ(text1()->text().toStdString(), "..." + fifty.substr(13));
    EXPECT_EQ(text1()->text().size(), 40);
}

TEST_F(frmOptionsTest, OkStoresEveryChoiceAndSaves) {
    open();
    // Option2 is already chosen by default, so go to Option1 and back to make it a real choice.
    control<QRadioButton>("Option1")->click();
    control<QRadioButton>("Option2")->click();         // "Smith, John"
    control<QComboBox>("Combo2")->setCurrentIndex(3);  // "/SLASH/"
    control<QRadioButton>("Option3")->click();         // "Stop at the limits of older versions"
    auto* byteOrder = control<QCheckBox>("Check8");
    QTest::mouseClick(byteOrder, Qt::LeftButton, {}, QPoint(6, byteOrder->height() / 2));
    // The boxes clicked next are on the Tree page, which has to be showing to receive real mouse
    // clicks.
    clickTab(1);
    control<QComboBox>("Combo1")->setCurrentIndex(3);  // "Small"
    for (int k : {1, 3, 6, 7}) {
        auto* box = control<QCheckBox>(("Check" + std::to_string(k)).c_str());
        // On the box itself: the widget may be wider than its box and caption.
        QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(6, box->height() / 2));
    }
    click("Command1");

    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(dialog_->result(), QDialog::Accepted);
    EXPECT_TRUE(dialog_->stored());
    EXPECT_TRUE(sink_.messages.empty());
    const SettingsValues& s = state_.settings;
    EXPECT_EQ(s.SurnamePosn, 2);
    // Index 3 in Combo2 gives style 4, and index 3 in Combo1 gives font size 4 - 3 = 1.
    EXPECT_EQ(s.SurnameStyle, 4);
    EXPECT_EQ(s.FontSize, 1);
    EXPECT_TRUE(s.StopAtLimits);
    EXPECT_TRUE(s.ByteNameOrder);
    // Boxes 1, 3 and 6 were clicked, so the first, third and last values are true; Check7 is
    // WhitePaper, tested below.
    EXPECT_EQ((std::vector<bool>{s.ViewDates, s.ViewSurnames, s.ViewDescendentMark, s.ViewMainLine, s.ViewNoSpouse,
                                 s.BackColour}),
              (std::vector<bool>{true, false, true, false, false, true}));
    EXPECT_TRUE(s.WhitePaper);
    EXPECT_EQ(s.Language, "");
    // Compares the file with memory as a whole, so a value that was stored but not saved is caught
    // too.
    EXPECT_EQ(optionValues(savedSettings()), optionValues(s));

    // Another round: "John Smith", "Read the whole file" and "Largest".
    open();
    control<QRadioButton>("Option1")->click();
    control<QRadioButton>("Option4")->click();
    control<QComboBox>("Combo1")->setCurrentIndex(0);
    // The first round stored ByteNameOrder as true, so this box opens ticked and one click clears
    // it.
    control<QCheckBox>("Check8")->click();
    // The languages by their own names, the system's first.
    auto* language = control<QComboBox>("Combo3");
    ASSERT_EQ(language->count(), 4);
    // The literal is split because a hex escape takes every hex digit that follows: without the
    // break, the "a" of "ais" would join \xa7. The two bytes are the UTF-8 form of the c with
    // cedilla.
    EXPECT_EQ(language->itemText(3), QString::fromUtf8("Fran\xc3\xa7"
                                                       "ais"));
    // The buddy link lets the label's shortcut and screen readers lead to the language list.
    EXPECT_EQ(control<QLabel>("Label7")->buddy(), language);
    language->setCurrentIndex(2);
    click("Command1");
    EXPECT_EQ(state_.settings.Language, "de");
    EXPECT_EQ(savedSettings().Language, "de");
    // The windows opened from now on are German.
    EXPECT_EQ(QCoreApplication::translate("Tovel", "Options"), "Einstellungen");
    // Translations hold for the whole application, so go back to English here, or later tests
    // would meet German captions.
    loadTranslations("en");
    EXPECT_EQ(QCoreApplication::translate("Tovel", "Options"), "Options");
    EXPECT_EQ(state_.settings.SurnamePosn, 1);
    EXPECT_EQ(state_.settings.FontSize, 4);
    EXPECT_FALSE(state_.settings.StopAtLimits);
    EXPECT_FALSE(state_.settings.ByteNameOrder);
    EXPECT_EQ(savedSettings().SurnamePosn, 1);
    EXPECT_FALSE(savedSettings().ByteNameOrder);
}

TEST_F(frmOptionsTest, OkAndTheAutoloadBox) {
    TempGedcom file("0 HEAD\r\n0 TRLR\r\n");
    // Emptying the box clears the autoload file although the file is there.
    state_.settings.AutoLoadFile = file.path();
    open();
    // Spaces alone count as an empty box, so no file is looked for and OK goes through.
    text1()->setText("   ");
    click("Command1");
    EXPECT_EQ(state_.settings.AutoLoadFile, "");
    EXPECT_EQ(savedSettings().AutoLoadFile, "");

    // A path typed into the box is the one checked and stored.
    TempGedcom typed("0 HEAD\r\n0 TRLR\r\n");
    state_.settings.AutoLoadFile = file.path();
    open();
    text1()->clear();
    // keyClicks types like a user and so emits textEdited, which setText does not.
    QTest::keyClicks(text1(), "/elsewhere/other.ged");
    click("Command1");
    EXPECT_EQ(sink_.messages, std::vector<std::string>{"Cannot find autoload file!"});
    EXPECT_TRUE(dialog_->isVisible());
    // The refused path is not stored; the earlier autoload file stays in place.
    EXPECT_EQ(state_.settings.AutoLoadFile, file.path());
    text1()->clear();
    // The leading space must be trimmed: the path stored below has none.
    QTest::keyClicks(text1(), QString::fromStdString(" " + typed.path()));
    click("Command1");
    EXPECT_TRUE(dialog_->stored());
    EXPECT_EQ(state_.settings.AutoLoadFile, typed.path());
    EXPECT_EQ(savedSettings().AutoLoadFile, typed.path());

    // Browse starts in the folder of what was typed.
    open();
    text1()->clear();
    QTest::keyClicks(text1(), "/tmp/none-such.ged");
    click("Command3");
    // The start folder is taken from the text of the path, so the file itself need not exist.
    EXPECT_EQ(chooserStartedIn_, "/tmp");
}

// The dialog Browse opens, not a test's stand-in: in the autoload file's
// folder, GEDCOM files first.
TEST_F(frmOptionsTest, BrowseOpensInTheFilesFolderOnGedcomFiles) {
    QTemporaryDir folder;
    const std::string path = folder.filePath("family.ged").toStdString();
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the dialog opens.
    std::ofstream(path) << "0 HEAD\r\n0 TRLR\r\n";
    state_.settings.AutoLoadFile = path;
    // Built here and not through open(), which would put the test's chooser in place of the real
    // one.
    dialog_ = std::make_unique<frmOptions>(state_, sink_);
    dialog_->show();
    QStringList filters;
    QString directory;
    // Browse runs a modal dialog and the click below does not return until it closes. The timer is
    // therefore set first and fires inside that dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* files = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        ASSERT_NE(files, nullptr);
        // Copied out now, to be compared after the file dialog has closed.
        filters = files->nameFilters();
        directory = files->directory().absolutePath();
        // Ends the modal loop; without it the click on Browse would wait for ever.
        files->reject();
    });
    click("Command3");
    EXPECT_EQ(filters, (QStringList{"GEDCOM files (*.ged *.gdz *.gedcom)", "All files (*)"}));
    // Both sides go through QDir, so the same folder is written the same way.
    EXPECT_EQ(directory, QDir(folder.path()).absolutePath());
}

TEST_F(frmOptionsTest, MissingAutoloadFileKeepsTheDialogOpen) {
    state_.settings.AutoLoadFile = "/gone/away.ged";
    const auto before = optionValues(state_.settings);
    open();
    changeEverything();
    text1()->setText("something");
    click("Command1");
    EXPECT_EQ(sink_.messages, std::vector<std::string>{"Cannot find autoload file!"});
    EXPECT_TRUE(dialog_->isVisible());
    EXPECT_FALSE(dialog_->stored());
    // OK checks the file before it stores anything, so even the valid changes on the other
    // controls are held back.
    EXPECT_EQ(optionValues(state_.settings), before);
    EXPECT_FALSE(settingsSaved());

    // Emptying the box lets OK through, with every other change.
    text1()->clear();
    // The dialog stayed open with the changes made above, so this second OK stores them: Combo2
    // index 5 gives style 6, Combo1 index 0 gives font size 4.
    click("Command1");
    EXPECT_FALSE(dialog_->isVisible());
    EXPECT_EQ(state_.settings.AutoLoadFile, "");
    EXPECT_EQ(state_.settings.SurnameStyle, 6);
    EXPECT_EQ(state_.settings.FontSize, 4);
    EXPECT_TRUE(settingsSaved());
}

TEST_F(frmOptionsTest, EscapeCancelAndCloseStoreNothing) {
    TempGedcom file("0 HEAD\r\n");
    state_.settings.AutoLoadFile = file.path();
    state_.settings.ViewDates = true;
    const auto before = optionValues(state_.settings);
    // A text box, a list, a radio button and a push button handle keys differently; Escape has to
    // reach the dialog from each of them.
    const char* focusIn[] = {"Text1", "Combo2", "Option1", "Command3"};
    for (const char* where : focusIn) {
        open();
        changeEverything();
        QWidget* w = control(where);
        w->setFocus();
        QTest::keyClick(w, Qt::Key_Escape);
        EXPECT_FALSE(dialog_->isVisible()) << where;
        EXPECT_EQ(dialog_->result(), QDialog::Rejected) << where;
    }
    open();
    changeEverything();
    clickTab(1);
    // The same from a control on the second page.
    QTest::keyClick(control("Check2"), Qt::Key_Escape);
    EXPECT_FALSE(dialog_->isVisible());

    open();
    changeEverything();
    click("Command2");
    EXPECT_FALSE(dialog_->isVisible());

    open();
    changeEverything();
    // Closing the window directly must count as a cancel too.
    dialog_->close();
    EXPECT_FALSE(dialog_->isVisible());

    EXPECT_FALSE(dialog_->stored());
    // All seven dialogs shared state_, so one comparison at the end shows that none of them
    // changed it. stored() above speaks for the last dialog only.
    EXPECT_EQ(optionValues(state_.settings), before);
    EXPECT_FALSE(settingsSaved());
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(frmOptionsTest, TabsShowOnePageAtATime) {
    open();
    auto* general = control("Frame1_0");
    auto* tree = control("Frame1_1");
    // Returns both pages' visibility as a pair, so that two pages shown together, or neither,
    // fails the comparison.
    auto shown = [&] { return std::make_pair(general->isVisible(), tree->isVisible()); };
    EXPECT_EQ(shown(), std::make_pair(true, false));
    clickTab(1);
    EXPECT_EQ(shown(), std::make_pair(false, true));
    // A second click on the current tab must leave its page showing.
    clickTab(1);
    EXPECT_EQ(shown(), std::make_pair(false, true));
    clickTab(0);
    EXPECT_EQ(shown(), std::make_pair(true, false));
    clickTab(0);
    EXPECT_EQ(shown(), std::make_pair(true, false));
    // The dialog keeps its size whichever page is shown.
    const QSize size = dialog_->size();
    clickTab(1);
    EXPECT_EQ(dialog_->size(), size);
}

TEST_F(frmOptionsTest, BrowseAndItsCancel) {
    TempGedcom file("0 HEAD\r\n", "-a-rather-long-file-name-for-the-autoload-box.ged");
    // The test needs a path too long for the box. What the box shows is then not the real path,
    // and OK must still store the full one.
    ASSERT_GT(file.path().size(), 40u);
    TempGedcom other("0 HEAD\r\n");
    state_.settings.AutoLoadFile = other.path();
    open();
    chosen_ = file.path();
    click("Command3");
    EXPECT_EQ(chooserCalls_, 1);
    // With no text typed, Browse starts in the folder of the present autoload file.
    EXPECT_EQ(chooserStartedIn_, std::filesystem::path(other.path()).parent_path().string());
    EXPECT_EQ(text1()->text().toStdString(), shortenedPath(file.path()));
    // A cancel keeps the file chosen last in this dialog.
    chosen_.reset();
    click("Command3");
    EXPECT_EQ(text1()->text().toStdString(), shortenedPath(file.path()));
    click("Command1");
    // The full path is stored, not the shortened text from the box.
    EXPECT_EQ(state_.settings.AutoLoadFile, file.path());

    // With nothing chosen yet in this dialog, a cancel empties the path, and
    // OK then clears the autoload file.
    open();
    // A new dialog starts from the stored file. It does not remember that the file was chosen
    // through Browse, and chosen_ is still empty, so the next click is a cancel.
    EXPECT_EQ(text1()->text().toStdString(), shortenedPath(file.path()));
    click("Command3");
    EXPECT_EQ(text1()->text(), "");
    click("Command1");
    EXPECT_EQ(state_.settings.AutoLoadFile, "");
}

TEST_F(frmOptionsTest, EnterIsOk) {
    open();
    control<QComboBox>("Combo2")->setCurrentIndex(0);
    // Return in the text box must press OK. Browse is a push button as well and could take the
    // key, hence the check that the chooser was not called.
    QTest::keyClick(text1(), Qt::Key_Return);
    EXPECT_EQ(chooserCalls_, 0);
    EXPECT_TRUE(dialog_->stored());
    EXPECT_EQ(state_.settings.SurnameStyle, 1);
}

TEST_F(frmOptionsTest, RunWaitsAndTellsWhetherOkStored) {
    for (const char* press : {"Command1", "Command2"}) {
        // run() blocks until its dialog closes, so the click that closes it is queued beforehand
        // and finds the dialog as the active modal widget.
        QTimer::singleShot(0, [press] {
            auto* d = qobject_cast<frmOptions*>(QApplication::activeModalWidget());
            ASSERT_NE(d, nullptr);
            // Index 1 is "Large", font size 4 - 1 = 3, which differs from the 2 set below.
            d->findChild<QComboBox*>("Combo1")->setCurrentIndex(1);
            QTest::mouseClick(d->findChild<QPushButton*>(press), Qt::LeftButton);
        });
        // Set anew in each round; otherwise the 3 stored by OK in the first round would hide
        // whether Cancel stores anything.
        state_.settings.FontSize = 2;
        const bool stored = frmOptions::run(state_, sink_, nullptr);
        // The std::string makes this a comparison of text and not of pointers.
        EXPECT_EQ(stored, press == std::string("Command1")) << press;
        EXPECT_EQ(state_.settings.FontSize, stored ? 3 : 2) << press;
    }
    // Neither way out may leave a modal window behind, as it would block the other windows.
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

}  // namespace

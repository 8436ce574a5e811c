// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's View, Find relationship: mark, then answer in the text viewer.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "RecordingSink.h"

#include <QAction>
#include <QDir>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>

#include "TempGedcom.h"
#include "platform/Translate.h"
#include "relationship/Relationship.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"
#include "viewer/ui/frmText.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

// Positions in the file differ from the record numbers: Tom @I7@ is 1,
// Ann @I3@ 2, their parents Adam @I1@ 3 and Eve @I2@ 4.
const std::string kFamily = TempGedcom::lines({"0 HEAD",
                                               "0 @I7@ INDI",
                                               "1 NAME Tom /Hale/",
                                               "1 SEX M",
                                               "1 FAMC @F1@",
                                               "0 @I3@ INDI",
                                               "1 NAME Ann /Hale/",
                                               "1 SEX F",
                                               "1 FAMC @F1@",
                                               "0 @I1@ INDI",
                                               "1 NAME Adam /Hale/",
                                               "1 SEX M",
                                               "1 FAMS @F1@",
                                               "0 @I2@ INDI",
                                               "1 NAME Eve /Hale/",
                                               "1 SEX F",
                                               "1 FAMS @F1@",
                                               "0 @F1@ FAM",
                                               "1 HUSB @I1@",
                                               "1 WIFE @I2@",
                                               "1 CHIL @I7@",
                                               "1 CHIL @I3@",
                                               "0 TRLR"});

// Ends the answers, with CR LF as state_.TextWindowText holds it. Text read from the viewer has
// bare \n, so expectations on the viewer spell the note out instead.
const std::string kNote = "\r\n\r\n(Blood relations only)";

// The item works in two steps. The first trigger marks the individual in view, checks the item and
// puts the number in its text; the second answers about the mark and the individual then in view,
// and clears the item again. Tests choose the individual by setting store.CurrentIndividual to a
// position in the file, not to a record number.
class frmTovelRelationshipTest : public tovel::test::MainWindowFixture<RecordingSink> {
protected:
    // Looked up by object name at each call, and null if there is no such action, which the first
    // test asserts against.
    QAction* item() { return window_->findChild<QAction*>("mnuFindRel"); }
};

TEST_F(frmTovelRelationshipTest, MarksThenAnswersAboutTheIndividualInView) {
    TempGedcom file(kFamily);
    start(file.path());
    ASSERT_NE(item(), nullptr);
    EXPECT_TRUE(item()->isCheckable());
    EXPECT_FALSE(item()->isChecked());

    // Position 2 is Ann, whose record is @I3@. The text and the mark below must show 2, which
    // tells the position from the record number.
    state_.store.CurrentIndividual = 2;
    item()->trigger();
    EXPECT_TRUE(item()->isChecked());
    EXPECT_EQ(item()->text(), "Find relationship (2)");
    EXPECT_EQ(state_.RelationshipMark, 2);
    // Marking alone opens no viewer; that waits for the second trigger.
    EXPECT_EQ(viewer(), nullptr);

    // Tom is now in view and Ann is marked. The one in view leads the answer, "Tom Hale is the
    // brother of Ann Hale", and the reverse follows it.
    state_.store.CurrentIndividual = 1;
    item()->trigger();
    EXPECT_FALSE(item()->isChecked());
    EXPECT_EQ(item()->text(), "Find relationship");
    ASSERT_NE(viewer(), nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer()));
    EXPECT_EQ(viewer()->windowTitle(), "Find relationship");
    EXPECT_EQ(viewer()->findChild<QPlainTextEdit*>("Text1")->toPlainText(),
              "Tom Hale is the brother of Ann Hale (through Adam Hale and Eve Hale)\n\nAnn Hale is the sister of Tom "
              "Hale\n\n(Blood relations only)");
}

// The answer comes in the language in effect, a name of a Windows-1252 file
// with its accent as it is in English.
TEST_F(frmTovelRelationshipTest, AnswersInTheLanguageInEffect) {
    // Puts English back however the test ends, so that later tests compare against English
    // answers.
    struct Restore {
        ~Restore() { loadTranslations("en"); }
    } restore;
    // \xF6 is ö in Windows-1252. Jörg's record has no FAMS line, so his link to Ann comes from the
    // family's HUSB and CHIL lines.
    TempGedcom file(TempGedcom::lines({"0 HEAD", "1 CHAR ANSI", "0 @I1@ INDI", "1 NAME J\xF6rg /Hale/", "1 SEX M",
                                       "0 @I2@ INDI", "1 NAME Ann /Hale/", "1 SEX F", "1 FAMC @F1@", "0 @F1@ FAM",
                                       "1 HUSB @I1@", "1 CHIL @I2@", "0 TRLR"}));
    start(file.path());
    const struct {
        const char* language;
        // UTF-8, compared whole, so word order and small words count too: French needs "d'Ann"
        // where it has "de Jörg".
        const char* answer;
    } cases[] = {
        {"de",
         "Ann Hale ist die Tochter von Jörg Hale\n\nJörg Hale ist der Vater von Ann Hale\n\n"
         "(Nur Blutsverwandtschaft)"},
        {"fr",
         "Ann Hale est la fille de Jörg Hale\n\nJörg Hale est le père d'Ann Hale\n\n"
         "(Parenté par le sang uniquement)"},
        {"en", "Ann Hale is daughter of Jörg Hale\n\nJörg Hale is father of Ann Hale\n\n(Blood relations only)"},
    };
    for (const auto& c : cases) {
        // Switched while the window is open; the next answer must follow without a restart.
        ASSERT_EQ(loadTranslations(c.language), c.language);
        // Two triggers make a full round: 1 is marked, then 2 is asked about, so Ann leads the
        // answer. The item ends up cleared and ready for the next language.
        state_.store.CurrentIndividual = 1;
        item()->trigger();
        state_.store.CurrentIndividual = 2;
        item()->trigger();
        ASSERT_NE(viewer(), nullptr);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(viewer()));
        EXPECT_EQ(viewer()->findChild<QPlainTextEdit*>("Text1")->toPlainText(), QString::fromUtf8(c.answer))
            << c.language;
    }
}

// The tree window's item is its own; only the mark is shared.
TEST_F(frmTovelRelationshipTest, AMarkFromTheTreeIsTheOneAskedAbout) {
    TempGedcom file(kFamily);
    start(file.path());
    state_.store.CurrentIndividual = 1;
    item()->trigger();
    // A second item on the same state, as a tree window would have. It keeps its own check mark
    // but writes the common mark.
    FindRelationshipItem treeItem;
    // Returns false because this click marks and does not answer: the tree item was not yet
    // checked, even though the main window's was.
    EXPECT_FALSE(treeItem.mnuFindRel_Click(state_, 4));
    // The main item still reads (1) although the mark is now 4, since the tree item does not touch
    // its text.
    EXPECT_EQ(item()->text(), "Find relationship (1)");

    state_.store.CurrentIndividual = 3;
    item()->trigger();
    // The answer is about 3 and 4, Adam and Eve, not about the 1 shown in the item's text: the
    // mark set last counts.
    EXPECT_EQ(state_.TextWindowText,
              "Adam Hale is the husband of Eve Hale\r\n\r\nEve Hale is the wife of Adam Hale" + kNote);
    EXPECT_NE(viewer(), nullptr);
    // The main window's answer clears its own item and leaves the tree's checked.
    EXPECT_TRUE(treeItem.checked());
}

TEST_F(frmTovelRelationshipTest, WorksBeforeAnyFile) {
    start("");
    EXPECT_TRUE(item()->isEnabled());
    item()->trigger();
    // With no records CurrentIndividual is 0, and 0 is marked like any other number.
    EXPECT_EQ(item()->text(), "Find relationship (0)");
    item()->trigger();
    // Neither name nor relation exists for 0, so just the joining " is " and the note remain.
    EXPECT_EQ(state_.TextWindowText, " is " + kNote);
    EXPECT_NE(viewer(), nullptr);
}

}  // namespace

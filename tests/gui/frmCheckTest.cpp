// SPDX-License-Identifier: GPL-3.0-or-later
// The file check's window through the main window's View, File check.
#include <gtest/gtest.h>

#include "MainWindowFixture.h"
#include "RecordingSink.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabBar>
#include <QTest>
#include <QTreeWidget>
#include <fstream>

#include "TempGedcom.h"
#include "check/ui/frmCheck.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmTovel.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

// Bea @I2@ is the second individual of the file and holds its one error.
std::string familyWith(const std::string& beasSex) {
    return TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5.1", "1 CHAR UTF-8", "0 @I7@ INDI", "1 NAME Al /Oak/",
                              "1 SEX M", "1 FAMS @F1@", "0 @I2@ INDI", "1 NAME Bea /Oak/", "1 SEX " + beasSex,
                              "1 FAMS @F1@", "0 @F1@ FAM", "1 HUSB @I7@", "1 WIFE @I2@", "0 TRLR"});
}

class frmCheckTest : public tovel::test::MainWindowFixture<RecordingSink> {
protected:
    frmCheck* openCheck() {
        action("mnuViewFileCheck")->trigger();
        auto* w = window_->findChild<frmCheck*>("frmCheck");
        EXPECT_NE(w, nullptr);
        return w;
    }
    // The rows of a part, as "severity line record".
    static QStringList rows(frmCheck* w, int part) {
        QStringList out;
        QTreeWidgetItem* p = w->findings()->topLevelItem(part);
        for (int i = 0; p && i < p->childCount(); ++i)
            out << p->child(i)->text(0) + " " + p->child(i)->text(1) + " " + p->child(i)->text(2);
        return out;
    }
};

TEST_F(frmCheckTest, SummaryRowsEnterOpensTheRecordAndMarkCheckedQuietsUntilItChanges) {
    TempGedcom file(familyWith("Q"));
    start(file.path());
    frmCheck* w = openCheck();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    EXPECT_EQ(w->summary()->text(),
              "GEDCOM 5.5.1, character set UTF-8, 16 lines\n\n"
              "              Errors  Warnings   Notes\n"
              "Structure          1         0       0\n"
              "Links              0         0       0\n"
              "Chronology         0         0       0");
    EXPECT_EQ(rows(w, 0), QStringList{"error 11 @I2@"});

    // Enter on the row opens the browser on Bea's page.
    state_.store.CurrentIndividual = 1;
    QTreeWidgetItem* row = w->findings()->topLevelItem(0)->child(0);
    w->findings()->setCurrentItem(row);
    w->findings()->setFocus();
    QTest::keyClick(w->findings(), Qt::Key_Return);
    EXPECT_EQ(state_.store.CurrentIndividual, 2);

    // Quiet once marked, here and when the file is checked again...
    w->findings()->setCurrentItem(w->findings()->topLevelItem(0)->child(0));
    QTest::mouseClick(w->findChild<QPushButton*>("MarkChecked"), Qt::LeftButton);
    EXPECT_TRUE(rows(w, 0).isEmpty());
    EXPECT_NE(w->summary()->text().indexOf("Structure          0         0       0"), -1);
    openCheck();
    EXPECT_TRUE(rows(w, 0).isEmpty());

    // ...until Bea's record changes.
    std::ofstream(file.path(), std::ios::binary) << familyWith("q");
    openCheck();
    EXPECT_EQ(rows(w, 0), QStringList{"error 11 @I2@"});
}

// The thresholds come from Options: Cy died at 85, no finding by the default
// of 90, one once the dialog's File check page says 80.
TEST_F(frmCheckTest, ThresholdSetInOptionsIsTheChecks) {
    TempGedcom file(
        TempGedcom::lines({"0 HEAD", "1 GEDC", "2 VERS 5.5.1", "1 CHAR UTF-8", "0 @I1@ INDI", "1 NAME Cy /Elm/",
                           "1 BIRT", "2 DATE 1 JAN 1800", "1 DEAT", "2 DATE 1 JUN 1885", "0 TRLR"}));
    start(file.path());
    frmCheck* w = openCheck();
    ASSERT_NE(w, nullptr);
    EXPECT_TRUE(rows(w, 2).isEmpty());

    {
        frmOptions options(state_, sink_, window_.get());
        options.show();
        QTest::mouseClick(options.findChild<QTabBar*>("TabStrip1"), Qt::LeftButton, {},
                          options.findChild<QTabBar*>("TabStrip1")->tabRect(2).center());
        ASSERT_TRUE(options.findChild<QWidget*>("Frame1_2")->isVisible());
        auto* oldAge = options.findChild<QSpinBox*>("Spin1");
        ASSERT_NE(oldAge, nullptr);
        EXPECT_EQ(oldAge->value(), 90);
        oldAge->selectAll();
        QTest::keyClicks(oldAge, "80");
        QTest::mouseClick(options.findChild<QPushButton*>("Command1"), Qt::LeftButton);
        EXPECT_TRUE(options.stored());
    }
    EXPECT_EQ(state_.settings.check.oldAge, 80);
    openCheck();
    EXPECT_EQ(rows(w, 2), QStringList{"warning 10 @I1@"});
    EXPECT_NE(w->findings()->topLevelItem(2)->child(0)->text(3).indexOf("(over 80)"), -1);
}

}  // namespace

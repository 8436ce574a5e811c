// SPDX-License-Identifier: GPL-3.0-or-later
// What a screen reader finds in the windows, through Qt's accessibility
// interfaces on the offscreen platform: names that tell controls apart, the
// labels bound to their controls, and the tree's people as children of the
// picture; and the picture's colours under a dark palette.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <set>

#include "RecordingSink.h"
#include "TempGedcom.h"
#include "WindowTestFixture.h"
#include "platform/Translate.h"
#include "platform/ui/CanvasWidget.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmTovel.h"
#include "tree/ui/frmTree.h"

using namespace tovel;

namespace {

const std::string kCouple = test::TempGedcom::lines(
    {"0 HEAD", "0 @I1@ INDI", "1 NAME John /Smith/", "1 BIRT", "2 DATE 1850", "1 DEAT", "2 DATE 1910", "1 FAMS @F1@",
     "0 @I2@ INDI", "1 NAME Mary /Jones/", "1 FAMS @F1@", "0 @I3@ INDI", "1 NAME Tom /Smith/", "1 FAMC @F1@",
     "0 @F1@ FAM", "1 HUSB @I1@", "1 WIFE @I2@", "1 CHIL @I3@", "0 TRLR"});

QString nameOf(QObject* o) {
    QAccessibleInterface* a = QAccessible::queryAccessibleInterface(o);
    return a ? a->text(QAccessible::Name) : QString();
}

class AccessibilityTest : public test::WindowTest {
protected:
    void SetUp() override {
        window_ = std::make_unique<frmTovel>(state_, sink_, file_.path());
        window_->show();
        window_->Form_Load();
    }
    void TearDown() override {
        window_.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    frmTree* openTree() {
        QTest::mouseClick(controlOf<QPushButton>(window_.get(), "Command10"), Qt::LeftButton);
        return window_->windows().tree().window();
    }
    // Every button of a window has a name of words, no two alike, and a tip.
    static void expectNamedButtons(QWidget* w) {
        std::set<QString> seen;
        for (QAbstractButton* b : w->findChildren<QAbstractButton*>()) {
            if (!b->isVisibleTo(w) || (!qobject_cast<QToolButton*>(b) && !qobject_cast<QPushButton*>(b))) continue;
            const QString name = nameOf(b);
            EXPECT_FALSE(name.isEmpty()) << b->objectName().toStdString();
            EXPECT_FALSE(name.contains(QRegularExpression("[a-z][A-Z]"))) << name.toStdString();
            EXPECT_TRUE(seen.insert(name).second) << "two buttons named " << name.toStdString();
            EXPECT_FALSE(b->toolTip().isEmpty()) << name.toStdString();
        }
    }

    test::TempGedcom file_{kCouple};
    Tovel1 state_;
    test::RecordingSink sink_;
    std::unique_ptr<frmTovel> window_;
};

TEST_F(AccessibilityTest, MainWindowControlsAreNamedAndLabelled) {
    EXPECT_EQ(nameOf(controlOf<QPushButton>(window_.get(), "Command10")), "Show the family tree");
    EXPECT_EQ(nameOf(controlOf<QPushButton>(window_.get(), "Command11")), "Show the list");
    // The visible captions stay.
    EXPECT_EQ(controlOf<QPushButton>(window_.get(), "Command10")->text(), "Go");
    const std::pair<const char*, const char*> buddies[] = {
        {"Label2", "Combo3"}, {"Label3", "Combo2"}, {"Label4", "Text1"}};
    for (const auto& [label, control] : buddies)
        EXPECT_EQ(controlOf<QLabel>(window_.get(), label)->buddy(), controlOf<QWidget>(window_.get(), control))
            << label;
    expectNamedButtons(window_.get());
}

// Qt on Linux names a combo box by its current item; every box of the
// windows says what it chooses instead, its current item as its value, and
// what the choice does, in each language.
TEST_F(AccessibilityTest, EveryComboBoxIsNamedByItsCaption) {
    struct Case {
        const char* lang;
        std::map<std::string, std::set<std::string>> names;  // by window
    } const cases[] = {
        {"en",
         {{"frmTovel", {"Show", "List"}},
          {"frmFind", {"Results", "Question", "Sounds like"}},
          {"frmOptions", {"Language", "Surname appearance", "Fonts"}},
          {"frmCharts", {"Chart"}}}},
        {"de",
         {{"frmTovel", {"Zeigen", "Liste"}},
          {"frmFind", {"Ergebnisse", "Frage", "Klingt wie"}},
          {"frmOptions", {"Sprache", "Darstellung des Nachnamens", "Schriften"}},
          {"frmCharts", {"Diagramm"}}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lang);
        loadTranslations(c.lang);
        SetUp();
        window_->windows().showFind();
        window_->windows().showCharts(1);
        frmOptions options(state_, sink_);
        std::map<std::string, QWidget*> windows = {{"frmTovel", window_.get()},
                                                   {"frmFind", window_->windows().find().window()},
                                                   {"frmOptions", &options},
                                                   {"frmCharts", window_->windows().charts().window()}};
        for (const auto& [name, w] : windows) {
            ASSERT_NE(w, nullptr) << name;
            std::set<std::string> found;
            for (QComboBox* box : w->findChildren<QComboBox*>()) {
                QAccessibleInterface* a = QAccessible::queryAccessibleInterface(box);
                ASSERT_NE(a, nullptr);
                found.insert(a->text(QAccessible::Name).toStdString());
                EXPECT_EQ(a->role(), QAccessible::ComboBox);
                EXPECT_EQ(a->text(QAccessible::Value), box->currentText()) << name;
                EXPECT_FALSE(a->text(QAccessible::Description).isEmpty()) << a->text(QAccessible::Name).toStdString();
                // The dropped list is still reached through the box.
                ASSERT_EQ(a->childCount(), 1);
                EXPECT_EQ(a->child(0)->object(), box->view());
            }
            EXPECT_EQ(found, c.names.at(name)) << name;
        }
        TearDown();
    }
    loadTranslations("en");
}

TEST_F(AccessibilityTest, TheTreesPeopleAreChildrenOfThePicture) {
    frmTree* tree = openTree();
    ASSERT_NE(tree, nullptr);
    expectNamedButtons(tree);
    QAccessibleInterface* picture = QAccessible::queryAccessibleInterface(tree->Picture());
    ASSERT_NE(picture, nullptr);
    const TreeState& t = tree->commands().tree();
    ASSERT_EQ(picture->childCount(), t.treePersonCount);
    ASSERT_GE(t.treePersonCount, 3);
    bool john = false;
    for (int i = 0; i < picture->childCount(); ++i) {
        QAccessibleInterface* person = picture->child(i);
        ASSERT_NE(person, nullptr);
        EXPECT_EQ(person->role(), QAccessible::ListItem);
        EXPECT_EQ(person->parent(), picture);
        EXPECT_EQ(picture->indexOfChild(person), i);
        EXPECT_TRUE(person->text(QAccessible::Name).startsWith(QString::fromStdString(t.person(i + 1).label)));
        // The box is the entry's, where the picture shows it.
        const PersonNode& n = t.person(i + 1);
        const QPoint centre =
            tree->Picture()->mapToGlobal(tree->pixelOf(n.left + n.width / 2.0, n.top + n.height / 2.0));
        EXPECT_TRUE(person->rect().contains(centre)) << i;
        EXPECT_EQ(picture->childAt(centre.x(), centre.y()), person);
        if (person->text(QAccessible::Name).contains("1850")) {
            john = true;
            EXPECT_EQ(person->text(QAccessible::Description), "(b.1850  d.1910)");
        }
    }
    EXPECT_TRUE(john);

    // Tab into the picture: the first person has the focus, and the next.
    tree->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(tree));
    tree->Toolbar1()->widgetForAction(tree->button("Open"))->setFocus();
    tree->Picture()->setFocus(Qt::TabFocusReason);
    ASSERT_EQ(tree->keyPerson(), 1);
    EXPECT_EQ(picture->focusChild(), picture->child(0));
    EXPECT_TRUE(picture->child(0)->state().focused);
    QTest::keyClick(tree->Picture(), Qt::Key_Tab);
    EXPECT_EQ(picture->focusChild(), picture->child(1));
}

// Under a dark palette the paper is the palette's base and the names its
// text; the white paper stays when the user asks for it.
TEST_F(AccessibilityTest, ThePictureFollowsADarkPalette) {
    frmTree* tree = openTree();
    ASSERT_NE(tree, nullptr);
    QPalette dark = tree->Picture()->palette();
    dark.setColor(QPalette::Base, QColor(30, 30, 30));
    dark.setColor(QPalette::Window, QColor(50, 50, 50));
    dark.setColor(QPalette::Text, QColor(230, 230, 230));
    tree->Picture()->setPalette(dark);
    const auto corner = [tree] { return tree->Picture()->grab().toImage().pixelColor(2, 2); };
    EXPECT_EQ(corner(), QColor(30, 30, 30));
    state_.settings.WhitePaper = true;
    EXPECT_EQ(corner(), QColor(255, 255, 255));
    state_.settings.WhitePaper = false;

    const std::pair<QColor, QColor> cases[] = {
        {QColor(255, 255, 255), QColor(30, 30, 30)},
        {QColor(0, 0, 0), QColor(230, 230, 230)},
        {QColor(192, 192, 192), QColor(50, 50, 50)},
    };
    for (const auto& [drawn, shown] : cases) {
        EXPECT_EQ(CanvasWidget::screenColour(drawn, dark, false), shown) << drawn.name().toStdString();
        EXPECT_EQ(CanvasWidget::screenColour(drawn, dark, true), drawn);
        EXPECT_EQ(CanvasWidget::screenColour(drawn, QPalette(Qt::white), false), drawn);
    }
    // The dates' teal stays teal, light enough to read.
    const QColor teal = CanvasWidget::screenColour(QColor(0, 128, 128), dark, false);
    EXPECT_EQ(teal.hslHue(), QColor(0, 128, 128).hslHue());
    EXPECT_GE(teal.lightness(), 170);
}

}  // namespace

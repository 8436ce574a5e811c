// SPDX-License-Identifier: GPL-3.0-or-later
// The family tree window driven through its real widgets on the offscreen
// platform, opened the way the user opens it.
#include "RecordingSink.h"
#include "WindowTestFixture.h"
#include "tree/ui/frmTree.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "TempGedcom.h"
#include "browser/ui/frmList.h"
#include "platform/ui/CanvasWidget.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

// Adam and Eve have Abel (one child) and Seth (three children, the youngest
// with a child of his own): the first picture follows Seth, the eldest line
// Abel. Entries of the first picture: 1 Adam, 2 Eve, 3 Abel, 4 Seth, 5 Noa,
// 6 Kenan, 7 Mahal, 8 Jared, 9 Zilla, 10 Lamech.
const std::string kFamily = TempGedcom::lines({"0 HEAD",
                                               "0 @I1@ INDI",
                                               "1 NAME Adam /Root/",
                                               "1 SEX M",
                                               "1 FAMS @F1@",
                                               "0 @I2@ INDI",
                                               "1 NAME Eve /Root/",
                                               "1 SEX F",
                                               "1 FAMS @F1@",
                                               "0 @I3@ INDI",
                                               "1 NAME Abel /Root/",
                                               "1 SEX M",
                                               "1 FAMC @F1@",
                                               "1 FAMS @F2@",
                                               "0 @I4@ INDI",
                                               "1 NAME Seth /Root/",
                                               "1 SEX M",
                                               "1 FAMC @F1@",
                                               "1 FAMS @F3@",
                                               "0 @I5@ INDI",
                                               "1 NAME Ada /Wife/",
                                               "1 SEX F",
                                               "1 FAMS @F2@",
                                               "0 @I6@ INDI",
                                               "1 NAME Enos /Root/",
                                               "1 FAMC @F2@",
                                               "0 @I7@ INDI",
                                               "1 NAME Noa /Wife/",
                                               "1 SEX F",
                                               "1 FAMS @F3@",
                                               "0 @I8@ INDI",
                                               "1 NAME Kenan /Root/",
                                               "1 FAMC @F3@",
                                               "0 @I9@ INDI",
                                               "1 NAME Mahal /Root/",
                                               "1 FAMC @F3@",
                                               "0 @I10@ INDI",
                                               "1 NAME Jared /Root/",
                                               "1 SEX M",
                                               "1 FAMC @F3@",
                                               "1 FAMS @F4@",
                                               "0 @I11@ INDI",
                                               "1 NAME Zilla /Wife/",
                                               "1 SEX F",
                                               "1 FAMS @F4@",
                                               "0 @I12@ INDI",
                                               "1 NAME Lamech /Root/",
                                               "1 FAMC @F4@",
                                               "0 @F1@ FAM",
                                               "1 HUSB @I1@",
                                               "1 WIFE @I2@",
                                               "1 CHIL @I3@",
                                               "1 CHIL @I4@",
                                               "0 @F2@ FAM",
                                               "1 HUSB @I3@",
                                               "1 WIFE @I5@",
                                               "1 CHIL @I6@",
                                               "0 @F3@ FAM",
                                               "1 HUSB @I4@",
                                               "1 WIFE @I7@",
                                               "1 CHIL @I8@",
                                               "1 CHIL @I9@",
                                               "1 CHIL @I10@",
                                               "0 @F4@ FAM",
                                               "1 HUSB @I10@",
                                               "1 WIFE @I11@",
                                               "1 CHIL @I12@",
                                               "0 TRLR"});

// Each test gets its own main window, built over a temporary copy of kFamily, and reaches the tree
// and the browser through that window's hub. Person numbers passed to the helpers are entries of
// the current picture, not the file's individual numbers: Noa is entry 5 but individual 7, while
// Seth happens to be 4 in both.
class frmTreeTest : public tovel::test::WindowTest {
protected:
    void SetUp() override {
        window_ = std::make_unique<frmTovel>(state_, sink_, file_.path());
        window_->show();
        window_->Form_Load();
    }
    // The main window goes first, then settle() clears whatever its closing left to be deleted
    // later, so no widget of this test is still pending when state_ and sink_ are destroyed or the
    // next test starts.
    void TearDown() override {
        window_.reset();
        settle();
    }
    // Qt holds back deleteLater() objects until control returns to an event loop. Sending the
    // DeferredDelete events by hand, with a null receiver meaning every object, destroys them at
    // once in a test that runs no loop.
    static void settle() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    template <typename T = QWidget>
    T* control(const char* name) {
        return controlOf<T>(window_.get(), name);
    }
    // Null until the tree is first shown and again once it has closed, so fetch it anew instead of
    // keeping the pointer, and check it before use. tables() and the click helpers below
    // dereference it unchecked.
    frmTree* tree() { return window_->windows().tree().window(); }
    frmList* browser() { return window_->windows().list().window(); }
    const TreeState& tables() { return tree()->commands().tree(); }
    // Takes the middle of the person's box in the tree's own units and lets the window convert it
    // to pixels of the picture. The result holds only for the picture now shown, since following
    // another line lays the boxes out and numbers them afresh.
    QPoint centreOf(int32_t p) {
        const PersonNode& n = tables().person(p);
        return tree()->pixelOf(n.left + n.width / 2.0, n.top + n.height / 2.0);
    }
    void click(Qt::MouseButton button, int32_t p, Qt::KeyboardModifiers mods = {}) {
        QTest::mouseClick(tree()->Picture(), button, mods, centreOf(p));
    }
    // gtest's ASSERT macros can only return from void functions, so a missing item is reported
    // with EXPECT and still handed back as null. The name is the action's object name, not its
    // caption.
    QAction* popupItem(const char* name) {
        QAction* a = tree()->mnuPopup()->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Clicks the widget the toolbar made for the action instead of triggering the action, so the
    // press takes the user's route. A failed ASSERT leaves only this helper, and the calling test
    // goes on.
    void press(const char* key) {
        QWidget* b = tree()->Toolbar1()->widgetForAction(tree()->button(key));
        ASSERT_NE(b, nullptr) << key;
        QTest::mouseClick(b, Qt::LeftButton);
    }

    TempGedcom file_{kFamily};
    Tovel1 state_;
    RecordingSink sink_;
    // Declared last so that it is destroyed before the state and the sink it was built with,
    // whatever way the test ends.
    std::unique_ptr<frmTovel> window_;
};

TEST_F(frmTreeTest, FromTheMainWindowToTheBrowserThePopupAndBack) {
    // "family tree from top" is the choice the main window starts with.
    ASSERT_EQ(control<QComboBox>("Combo3")->currentIndex(), 1);
    // Nothing has opened the tree yet; the hub has no window to give until the button is clicked.
    EXPECT_EQ(tree(), nullptr);
    QTest::mouseClick(control<QPushButton>("Command10"), Qt::LeftButton);
    ASSERT_NE(tree(), nullptr);
    EXPECT_TRUE(tree()->isVisible());
    EXPECT_EQ(tree()->windowTitle(), "ROOT, Adam");
    // Ten entries: Adam and Eve, their children Abel and Seth, then Noa with Kenan, Mahal and
    // Jared, then Zilla and Lamech. Ada and Enos are absent because Abel's own family is not
    // followed.
    EXPECT_EQ(tables().treePersonCount, 10);
    // The child is given by place among the family's CHIL lines, counted from 1, so 2 is Seth.
    EXPECT_EQ(tables().family(1).continuingChild, 2);
    EXPECT_FALSE(tree()->button("GoBack")->isEnabled());
    EXPECT_FALSE(tree()->button("UpArrow")->isEnabled());
    EXPECT_TRUE(tree()->button("DownArrow")->isEnabled());

    // A click on Seth shows him in the browser.
    click(Qt::LeftButton, 4);
    // The browser is opened by the click itself, so the pointer must be checked before the lines
    // below use it.
    ASSERT_NE(browser(), nullptr);
    EXPECT_TRUE(browser()->isVisible());
    EXPECT_EQ(state_.BrowserRequest, BrowserView::Individual);
    EXPECT_EQ(state_.store.CurrentIndividual, 4);
    EXPECT_EQ(browser()->windowTitle(), "ROOT, S. (4)");

    // The popup on the top person, then the eldest line: through Abel.
    click(Qt::RightButton, 1);
    EXPECT_TRUE(tree()->mnuPopup()->isVisible());
    EXPECT_TRUE(popupItem("mnuShowDesEldest")->isEnabled());
    // Adam stands in one family only, F1, so there is no other spouse to go to.
    EXPECT_FALSE(popupItem("mnuNextSpouse")->isEnabled());
    popupItem("mnuShowDesEldest")->trigger();
    // trigger() runs the action without passing through the menu, so the menu stays open until it
    // is hidden here.
    tree()->mnuPopup()->hide();
    EXPECT_EQ(tables().family(1).continuingChild, 1);
    EXPECT_EQ(tables().treeFamilyCount, 2);
    // With Abel as the continuing child, the picture holds F1 and F2: Adam, Eve, Abel, Seth, Ada
    // and Enos. Seth stays as a child, but his wife and descendants drop out.
    EXPECT_EQ(tables().treePersonCount, 6);
    EXPECT_TRUE(tree()->button("GoBack")->isEnabled());

    // The button was disabled at first and became enabled with the change of line; going back
    // restores both the chosen child and the count of ten.
    press("GoBack");
    EXPECT_EQ(tables().family(1).continuingChild, 2);
    EXPECT_EQ(tables().treePersonCount, 10);

    // Shown again from the browser while it is open: the same tree.
    QPointer<frmTree> same = tree();
    state_.BrowserRequest = BrowserView::Individual;
    QTest::mouseClick(browser()->Toolbar1()->widgetForAction(browser()->button("FamTree")), Qt::LeftButton);
    // The QPointer turns null if its window is destroyed, so a tree deleted and built again could
    // not pass as the same one, even at the same address.
    EXPECT_EQ(tree(), same.data());
    EXPECT_EQ(tables().treePersonCount, 10);
    EXPECT_EQ(tree()->windowTitle(), "ROOT, Adam");
}

// The popup's web page is written by the window hub, for the person the
// menu was opened on, into the current directory.
TEST_F(frmTreeTest, CreateHtmlFromThePopupWritesThePage) {
    QTest::mouseClick(control<QPushButton>("Command10"), Qt::LeftButton);
    ASSERT_NE(tree(), nullptr);
    QTemporaryDir out;
    ASSERT_TRUE(out.isValid());
    QDir::setCurrent(out.path());
    std::vector<std::string> opened;
    // Stands in for the web browser: the path is recorded and nothing is launched. Both callbacks
    // refer to locals of this test, while the tree lives on until TearDown, so nothing may call
    // them after the test body ends.
    tree()->setPageOpener([&](const std::string& path) { opened.push_back(path); });
    std::vector<std::string> offered;
    // Notes the suggested path but answers with another folder, so the checks below can tell the
    // suggestion from the choice and show that the page goes to the chosen place.
    tree()->setPageChooser([&](const std::string& suggested) -> std::optional<std::string> {
        offered.push_back(suggested);
        return QDir(out.path()).filePath("tovel.htm").toStdString();
    });
    click(Qt::RightButton, 4);
    EXPECT_TRUE(popupItem("mnuCreateHTML")->isEnabled());
    popupItem("mnuCreateHTML")->trigger();
    tree()->mnuPopup()->hide();
    QFile page(out.filePath("tovel.htm"));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(page.readAll().contains("Descendants of Seth /Root/"));
    // Questions are recorded apart from messages, so the one asked about opening the page does not
    // count here.
    EXPECT_TRUE(sink_.messages.empty());
    // Said where, and opened on Yes.
    const std::string written = QDir(out.path()).absoluteFilePath("tovel.htm").toStdString();
    EXPECT_EQ(sink_.questions,
              std::vector<std::string>{"The page is written to " + written + ".\n\nOpen it in your web browser?"});
    EXPECT_EQ(opened, std::vector<std::string>{written});
    // The Save dialog started in the GEDCOM file's folder.
    const std::string gedFolder = std::filesystem::path(state_.store.CurrentFilePath).parent_path().string();
    EXPECT_EQ(offered, std::vector<std::string>{gedFolder + "/tovel.htm"});
}

TEST_F(frmTreeTest, MenusAndTheirChecks) {
    // Set before the tree opens, so the checks read further down show that the menus take their
    // first state from the settings.
    state_.settings.ViewDates = true;
    state_.settings.FontSize = 3;
    // The combo box stands at 1 after loading, so going to 0 is a real change, and that change
    // alone opens the tree without Command10. Setting the index it already has would emit no
    // change signal.
    control<QComboBox>("Combo3")->setCurrentIndex(0);
    ASSERT_NE(tree(), nullptr);
    auto item = [this](const char* name) {
        QAction* a = tree()->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    };
    const std::vector<std::pair<const char*, const char*>> captions = {
        {"mnuFile", "File"},
        {"mnuFileOpen", "Open view"},
        {"mnuFileSave", "Save view"},
        {"mnuPrint", "Print"},
        {"mnuFileExit", "Exit"},
        {"mnuView", "View"},
        {"mnuViewDates", "Dates"},
        {"mnuViewFamilySurnames", "Family surnames"},
        {"mnuViewDescendentMark", "Descendent mark (+)"},
        {"mnuViewBloodLine", "Main line"},
        {"mnuViewNoSpouse", "No spouse"},
        {"mnuViewOptions", "&Options"},
        {"mnuFonts", "Fonts"},
        {"mnuFontsSize0", "Largest"},
        {"mnuFontsSize1", "Large"},
        {"mnuFontsSize2", "Medium"},
        {"mnuFontsSize3", "Small"},
    };
    for (const auto& [name, caption] : captions) EXPECT_EQ(item(name)->text(), caption) << name;
    std::vector<QString> popup;
    // Separators are written as a dash, so the comparison covers the grouping of the items as well
    // as their order.
    for (QAction* a : tree()->mnuPopup()->actions()) popup.push_back(a->isSeparator() ? "-" : a->text());
    EXPECT_EQ(popup, (std::vector<QString>{"Show descendants (eldest)", "Show descendants (most)", "-", "Show parents",
                                           "Set top", "Next spouse", "-", "Find relationship", "Count descendents",
                                           "Create HTML (tovel.htm)", "-", "triangle"}));
    std::vector<QString> keys;
    for (QAction* a : tree()->Toolbar1()->actions()) keys.push_back(a->objectName());
    EXPECT_EQ(keys,
              (std::vector<QString>{"Open", "Save", "Fonts", "Find", "GoBack", "UpArrow", "DownArrow", "Charts"}));

    EXPECT_TRUE(item("mnuViewDates")->isChecked());
    EXPECT_FALSE(item("mnuViewNoSpouse")->isChecked());
    // The setting and the menu count in opposite directions: FontSize 3 checks mnuFontsSize1, 2
    // checks mnuFontsSize2 and 1 checks mnuFontsSize3. A larger setting means larger type.
    EXPECT_TRUE(item("mnuFontsSize1")->isChecked());
    EXPECT_FALSE(item("mnuFontsSize2")->isChecked());

    item("mnuViewDates")->trigger();
    EXPECT_FALSE(item("mnuViewDates")->isChecked());
    EXPECT_FALSE(state_.settings.ViewDates);
    item("mnuFontsSize3")->trigger();
    EXPECT_EQ(state_.settings.FontSize, 1);
    EXPECT_TRUE(item("mnuFontsSize3")->isChecked());
    EXPECT_FALSE(item("mnuFontsSize1")->isChecked());
    // The toolbar button steps on from the size just chosen in the menu, from 1 to 2, and the
    // menu's check follows it.
    press("Fonts");
    EXPECT_EQ(state_.settings.FontSize, 2);
    EXPECT_TRUE(item("mnuFontsSize2")->isChecked());

    // The popup's Find relationship: marked here, its caption says whom.
    click(Qt::RightButton, 4);
    popupItem("mnuFindRel")->trigger();
    tree()->mnuPopup()->hide();
    EXPECT_TRUE(popupItem("mnuFindRel")->isChecked());
    EXPECT_EQ(popupItem("mnuFindRel")->text(), "Find relationship (4)");
    EXPECT_EQ(state_.RelationshipMark, 4);
}

TEST_F(frmTreeTest, CtrlClickMarksAndEscapeCloses) {
    control<QComboBox>("Combo3")->setCurrentIndex(0);
    ASSERT_NE(tree(), nullptr);
    click(Qt::LeftButton, 4, Qt::ControlModifier);
    EXPECT_EQ(tree()->commands().view().marks.size(), 1u);
    // With Ctrl held, the click only marks the person; the same click without it would have opened
    // the browser.
    EXPECT_EQ(browser(), nullptr);

    // The marked box is drawn in the picture: dark blue dots around Seth.
    const QImage shot = tree()->Picture()->grab().toImage();
    const PersonNode& seth = tables().person(4);
    const QPoint corner = tree()->pixelOf(seth.left, seth.top);
    bool blue = false;
    // The outline is dotted, so a single pixel may fall in a gap. The scan tries up to 55 points,
    // 11 across and 5 down, around the box's top left corner and stops at the first one in the
    // marking colour.
    for (int dx = -2; dx <= 8 && !blue; ++dx)
        for (int dy = -2; dy <= 2 && !blue; ++dy) blue = shot.pixelColor(corner + QPoint(dx, dy)) == QColor(0, 0, 128);
    EXPECT_TRUE(blue);

    QTest::keyClick(tree()->Picture(), Qt::Key_Escape);
    // The closed window may still be waiting for its deferred deletion, so tree() is read only
    // after settle() has delivered it.
    settle();
    EXPECT_EQ(tree(), nullptr);
    // The next showing builds a new tree from the individual it is given.
    window_->windows().showTree(4);
    ASSERT_NE(tree(), nullptr);
    EXPECT_EQ(tree()->windowTitle(), "ROOT, Seth");
    EXPECT_TRUE(tree()->commands().view().marks.empty());

    // Closing the main window closes the tree too.
    window_->close();
    // close() does not destroy the main window, which window_ still owns, so its hub can be asked
    // for the tree afterwards.
    settle();
    EXPECT_EQ(tree(), nullptr);
}

// Names are texts of the file: the picture, the boxes measured for them and
// the caption read them by the file's character set, as the browser does.
TEST_F(frmTreeTest, NamesShowDecodedByTheFilesCharacterSet) {
    // Answers the open dialog with a fixture file, which then replaces the family loaded in SetUp.
    window_->setFileChooser([](const std::string&) { return std::optional<std::string>(TOVEL_FIXTURES "/ansel.ged"); });
    control<QAction>("mnuFileOpen")->trigger();
    ASSERT_EQ(state_.store.CharacterSet, "ANSEL");
    // Filled in before the combo box changes, because that change opens the tree straight away.
    control<QLineEdit>("Text1")->setText("1");
    control<QComboBox>("Combo3")->setCurrentIndex(0);
    ASSERT_NE(tree(), nullptr);
    // The bytes are the UTF-8 forms of U+00DC and U+00E9. A hex escape runs on through every
    // following hex digit; here the letter L ends the first one.
    const QString name = QString::fromUtf8("M\xC3\x9CLLER, Jos\xC3\xA9");
    EXPECT_EQ(tree()->windowTitle(), name);
    // Measured with the canvas's own font and against the picture as the device, so the widths
    // match those used for drawing.
    const QFontMetricsF fm(tree()->canvas().font(), tree()->Picture());
    // The canvas's width counts as 1000 tree units. On an area 800 pixels wide, one pixel is 1.25
    // units, and a name 100 pixels long needs a box 125 units wide.
    const double unitsPerPixel = 1000.0 / tree()->canvas().area().width();
    EXPECT_NEAR(tables().person(1).width, fm.horizontalAdvance(name) * unitsPerPixel, 1);
}

TEST_F(frmTreeTest, PrintWithoutAPrinterSavesAPdf) {
    control<QComboBox>("Combo3")->setCurrentIndex(0);
    ASSERT_NE(tree(), nullptr);
    QTemporaryDir out;
    const QString path = out.filePath("tree.pdf");
    int asked = 0;
    // Fixed to false so that the test takes the PDF route whether or not the machine has a
    // printer.
    tree()->printSeam().hasPrinter = [] { return false; };
    // Answers the page choice without a dialog, keeping the turn that the offer proposes.
    tree()->printSeam().choosePageFit = [](QWidget*, const PageOffer& o) {
        return PageChoice{PageFit::OnePage, o.turn};
    };
    tree()->printSeam().choosePdfFile = [&](QWidget*) {
        ++asked;
        return path;
    };
    tree()->findChild<QAction*>("mnuPrint")->trigger();
    // The action has finished by the time trigger() returns, so the count and the file can be
    // checked at once.
    EXPECT_EQ(asked, 1);
    QFile pdf(path);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF-"));
    EXPECT_GT(bytes.size(), 1000);

    // Cancelled: nothing written.
    QFile::remove(path);
    // Only the file chooser changes; the printer and page answers set above still hold. The first
    // PDF is already removed, so a file found at the end could only come from this second run.
    tree()->printSeam().choosePdfFile = [](QWidget*) { return QString(); };
    tree()->findChild<QAction*>("mnuPrint")->trigger();
    EXPECT_FALSE(QFile::exists(path));
}

}  // namespace

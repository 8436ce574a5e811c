// SPDX-License-Identifier: GPL-3.0-or-later
// Re-rooting and the saved view through the tree window's real widgets on
// the offscreen platform.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "RecordingSink.h"
#include "TempGedcom.h"
#include "platform/ui/CanvasWidget.h"
#include "tree/TreeViewFile.h"
#include "tree/ui/frmTree.h"

using namespace tovel;
using tovel::test::RecordingSink;
using tovel::test::TempGedcom;

namespace {

// Gus and Gail have Amy, Alan and Ann; Alan and Beth have Carl and Cora;
// Cora and Dan have Ed. The first picture from Alan: 1 Alan, 2 Beth, 3 Carl,
// 4 Cora, 5 Dan, 6 Ed.
const std::string kFamily = TempGedcom::lines({"0 HEAD",
                                               "0 @I1@ INDI",
                                               "1 NAME Gus /Top/",
                                               "1 SEX M",
                                               "1 FAMS @F1@",
                                               "0 @I2@ INDI",
                                               "1 NAME Gail /Gw/",
                                               "1 SEX F",
                                               "1 FAMS @F1@",
                                               "0 @I3@ INDI",
                                               "1 NAME Amy /Top/",
                                               "1 SEX F",
                                               "1 FAMC @F1@",
                                               "0 @I4@ INDI",
                                               "1 NAME Alan /Top/",
                                               "1 SEX M",
                                               "1 FAMC @F1@",
                                               "1 FAMS @F2@",
                                               "0 @I5@ INDI",
                                               "1 NAME Ann /Top/",
                                               "1 SEX F",
                                               "1 FAMC @F1@",
                                               "0 @I6@ INDI",
                                               "1 NAME Beth /Bw/",
                                               "1 SEX F",
                                               "1 FAMS @F2@",
                                               "0 @I7@ INDI",
                                               "1 NAME Carl /Top/",
                                               "1 SEX M",
                                               "1 FAMC @F2@",
                                               "0 @I8@ INDI",
                                               "1 NAME Cora /Top/",
                                               "1 SEX F",
                                               "1 FAMC @F2@",
                                               "1 FAMS @F3@",
                                               "0 @I9@ INDI",
                                               "1 NAME Dan /Dh/",
                                               "1 SEX M",
                                               "1 FAMS @F3@",
                                               "0 @I10@ INDI",
                                               "1 NAME Ed /Dh/",
                                               "1 SEX M",
                                               "1 FAMC @F3@",
                                               "0 @F1@ FAM",
                                               "1 HUSB @I1@",
                                               "1 WIFE @I2@",
                                               "1 CHIL @I3@",
                                               "1 CHIL @I4@",
                                               "1 CHIL @I5@",
                                               "0 @F2@ FAM",
                                               "1 HUSB @I4@",
                                               "1 WIFE @I6@",
                                               "1 CHIL @I7@",
                                               "1 CHIL @I8@",
                                               "0 @F3@ FAM",
                                               "1 HUSB @I9@",
                                               "1 WIFE @I8@",
                                               "1 CHIL @I10@",
                                               "0 TRLR"});

// Drives one window, opened on Alan, through its buttons, keys and menus. Tests compare two things
// before and after a command: the tree's data as text from tables() and the drawn pixels from
// picture(). Two numberings are in use: individuals are numbered as in the file, while person
// entries are numbered within the current picture. Cora is individual 8 throughout, but entry 4
// under Alan and entry 1 when she is at the top.
class frmTreeRerootTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        cwd_ = QDir::currentPath();
        // The saved view is written to the current directory, so each test moves into its own
        // temporary one. That way no test finds a view left by another.
        ASSERT_TRUE(QDir::setCurrent(dir_.path()));
        tovel::test::loadInto(state_.store, file_.path());
        state_.store.CurrentIndividual = 4;
        window_ = new frmTree(state_, sink_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void TearDown() override {
        delete window_;
        // Goes back before dir_ is destroyed, as its destructor removes the directory the process
        // would otherwise still be in.
        QDir::setCurrent(cwd_);
    }

    // Asks the window each time, so that checks after a re-rooting look at the tree it has now.
    const TreeState& t() { return window_->commands().tree(); }
    // Joins the table lines into one string, so a single comparison covers all of them and a
    // failure prints both versions.
    std::string tables() {
        std::string s;
        for (const std::string& l : treeTableLines(t())) s += l + "\n";
        return s;
    }
    // Entry 1 is the person at the top; the result is that person's number in the store, not an
    // entry number.
    int32_t top() { return t().person(1).individual; }
    // The drawing area below the toolbar (whose GoBack button changes).
    QImage picture() {
        // Grabbing the canvas also captures the toolbar lying on it, which has to be cut off
        // before comparing.
        const QImage all = window_->Picture()->grab().toImage();
        // QRect::bottom() is the last row inside the rectangle, hence the 1: a toolbar in rows 0
        // to 29 has its bottom at 29, and the copy starts at row 30.
        const int below = window_->Toolbar1()->geometry().bottom() + 1;
        return all.copy(0, below, all.width(), all.height() - below);
    }
    // Clicks the button's widget instead of triggering its action, so the mouse path is tested too
    // and a disabled button does nothing. A failed ASSERT here leaves only this helper; the
    // calling test goes on.
    void press(const char* key) {
        QWidget* b = window_->Toolbar1()->widgetForAction(window_->button(key));
        ASSERT_NE(b, nullptr) << key;
        QTest::mouseClick(b, Qt::LeftButton);
    }
    QAction* menuItem(const char* name) {
        QAction* a = window_->menuBar()->findChild<QAction*>(name);
        EXPECT_NE(a, nullptr) << name;
        return a;
    }
    // Right-clicks person entry p and chooses a popup item, as the user does.
    void popup(int32_t p, const char* item, bool expectEnabled = true) {
        const PersonNode& n = t().person(p);
        // Aims at the middle of the box. The entry number must belong to the picture shown now,
        // since the same number may mean someone else after a re-rooting.
        QTest::mouseClick(window_->Picture(), Qt::RightButton, {},
                          window_->pixelOf(n.left + n.width / 2.0, n.top + n.height / 2.0));
        QMenu* menu = window_->mnuPopup();
        ASSERT_TRUE(menu->isVisible());
        QAction* a = menu->findChild<QAction*>(item);
        ASSERT_NE(a, nullptr) << item;
        EXPECT_EQ(a->isEnabled(), expectEnabled) << item;
        // The menu is closed before the action runs, as it would be after a real choice, so it is
        // not left open over the new picture.
        menu->hide();
        // An item expected to be disabled is only looked at, so the picture stays as it was for
        // the next call.
        if (a->isEnabled()) a->trigger();
    }

    QTemporaryDir dir_;
    QString cwd_;
    TempGedcom file_{kFamily};
    Tovel1 state_;
    RecordingSink sink_;
    frmTree* window_ = nullptr;
};

TEST_F(frmTreeRerootTest, UpThenDownGivesBackTheChain) {
    const std::string first = tables();
    ASSERT_EQ(top(), 4);
    ASSERT_EQ(t().treePersonCount, 6);
    const QImage before = picture();

    press("UpArrow");
    EXPECT_EQ(top(), 1);
    EXPECT_EQ(window_->windowTitle(), "TOP, Gus");
    // All ten people of the file: Gus and Gail, their three children, Beth, Carl, Cora, Dan and
    // Ed.
    EXPECT_EQ(t().treePersonCount, 10);
    EXPECT_FALSE(window_->button("UpArrow")->isEnabled());  // Gus has no parents
    EXPECT_TRUE(window_->button("GoBack")->isEnabled());
    // Down has to return to Alan, through whom the chain came up, although Amy is listed before
    // him among Gus's children.
    press("DownArrow");
    EXPECT_EQ(top(), 4);
    EXPECT_EQ(tables(), first);
    EXPECT_EQ(picture(), before);

    // The keys do the same.
    QTest::keyClick(window_, Qt::Key_Up);
    EXPECT_EQ(top(), 1);
    QTest::keyClick(window_, Qt::Key_Down);
    EXPECT_EQ(tables(), first);
    // Down once more: Cora's family heads the picture.
    QTest::keyClick(window_, Qt::Key_Down);
    // From Alan the chain goes on through Cora, not through Carl, who is listed first but has no
    // family of his own.
    EXPECT_EQ(top(), 8);
    EXPECT_TRUE(sink_.messages.empty());
    // Up from Cora: her parents are Alan and Beth again.
    press("UpArrow");
    // Going up from Cora must rebuild the same tables as the first picture, although this time the
    // tree was reached from below.
    EXPECT_EQ(tables(), first);
}

TEST_F(frmTreeRerootTest, PopupShowParentsAndSetTop) {
    popup(3, "mnuShowParents", false);  // Carl: a child of the picture
    popup(2, "mnuShowParents", false);  // Beth: no parents in the file
    popup(4, "mnuSetTop");              // Cora, the continuing child
    EXPECT_EQ(top(), 8);
    EXPECT_EQ(window_->windowTitle(), "TOP, Cora");
    // Cora, Dan and Ed; her parents and brother are no longer in the picture.
    EXPECT_EQ(t().treePersonCount, 3);
    // Entry 1 is Cora now. The same command was disabled for entries 3 and 2 under Alan, but she
    // is at the top and has parents in the file.
    popup(1, "mnuShowParents");
    EXPECT_EQ(top(), 4);
    // Cora is back at entry 4, so Alan's picture again continues through her.
    EXPECT_EQ(t().person(4).individual, 8);
    popup(3, "mnuSetTop");  // Carl, off the chain
    EXPECT_EQ(top(), 7);
    // Carl has neither spouse nor children, so he stands alone.
    EXPECT_EQ(t().treePersonCount, 1);
    // Choosing a new top also moves the store's current individual, which the rest of the program
    // shares through state_.
    EXPECT_EQ(state_.store.CurrentIndividual, 7);
    EXPECT_TRUE(sink_.messages.empty());
}

TEST_F(frmTreeRerootTest, SaveViewThenOpenViewGivesTheSamePicture) {
    const std::string saved = tables();
    const QImage before = picture();
    menuItem("mnuFileSave")->trigger();
    ASSERT_TRUE(QFile::exists(QDir(dir_.path()).filePath(kTreeViewFileName)));
    QTest::keyClick(window_, Qt::Key_Down);
    // Guards the test itself: if Down had changed nothing, finding the saved picture after "Open"
    // would prove nothing.
    ASSERT_NE(tables(), saved);
    ASSERT_NE(picture(), before);

    press("Open");
    EXPECT_EQ(tables(), saved);
    EXPECT_EQ(picture(), before);
    // The title has to follow the opened view as well, not just the boxes.
    EXPECT_EQ(window_->windowTitle(), "TOP, Alan");

    // The toolbar's "Save" and the menu's "Open view" are the same commands.
    QTest::keyClick(window_, Qt::Key_Up);
    const std::string parents = tables();
    const QImage parentsPicture = picture();
    // Saves over the first view, this time with Gus at the top. Opening it after Down must bring
    // back Gus and not the earlier picture of Alan.
    press("Save");
    QTest::keyClick(window_, Qt::Key_Down);
    menuItem("mnuFileOpen")->trigger();
    EXPECT_EQ(tables(), parents);
    EXPECT_EQ(picture(), parentsPicture);
    EXPECT_TRUE(sink_.messages.empty());

    // Without the file the picture stays and the user is told.
    ASSERT_TRUE(QFile::remove(QDir(dir_.path()).filePath(kTreeViewFileName)));
    press("Open");
    // No message had been recorded up to here, so the list must hold exactly this one. The two
    // checks after it make sure the failed opening has not cleared or altered the tree.
    EXPECT_EQ(sink_.messages, std::vector<std::string>{kViewNotFound});
    EXPECT_EQ(tables(), parents);
    EXPECT_EQ(picture(), parentsPicture);
}

}  // namespace

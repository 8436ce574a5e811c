// SPDX-License-Identifier: GPL-3.0-or-later
// The tree window follows its options at once: the View checks and the name
// settings lay the drawn tree out again, names without a surname show none,
// qualified years show their mark, and a small tree stands in the window's
// middle.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "../browser/BrowserTestSupport.h"
#include "platform/ui/CanvasWidget.h"
#include "tree/ui/frmTree.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// Sceaf (no surname at all) and Albert (blanks between the slashes) have
// three children with years that are wider than their names.
const std::string kFile = TempGedcom::lines({"0 HEAD",
                                             "0 @I1@ INDI",
                                             "1 NAME Sceaf",
                                             "1 SEX M",
                                             "1 BIRT",
                                             "2 DATE ABT 1820",
                                             "1 FAMS @F1@",
                                             "0 @I2@ INDI",
                                             "1 NAME Albert Augustus (Bertie) //",
                                             "1 SEX F",
                                             "1 FAMS @F1@",
                                             "0 @I3@ INDI",
                                             "1 NAME Ann /Root/",
                                             "1 BIRT",
                                             "2 DATE 1872",
                                             "1 DEAT",
                                             "2 DATE 1922",
                                             "1 FAMC @F1@",
                                             "0 @I4@ INDI",
                                             "1 NAME Bo /Root/",
                                             "1 BIRT",
                                             "2 DATE 1875",
                                             "1 DEAT",
                                             "2 DATE 1928",
                                             "1 FAMC @F1@",
                                             "0 @I5@ INDI",
                                             "1 NAME Cy /Root/",
                                             "1 BIRT",
                                             "2 DATE 1876",
                                             "1 DEAT",
                                             "2 DATE 1946",
                                             "1 FAMC @F1@",
                                             "0 @F1@ FAM",
                                             "1 HUSB @I1@",
                                             "1 WIFE @I2@",
                                             "1 CHIL @I3@",
                                             "1 CHIL @I4@",
                                             "1 CHIL @I5@",
                                             "0 TRLR"});

// Several windows can be open at once on the same state_, which lets a test compare a window that
// was changed with one opened afresh. The fixture owns them in windows_, and TearDown destroys
// them before the state and sink they were built from.
class frmTreeOptions : public ::testing::Test {
protected:
    void SetUp() override {
        loadText(state_.store, kFile);
        state_.store.CurrentIndividual = 1;
    }
    void TearDown() override { windows_.clear(); }
    // Opens one more window with the settings and current individual as they are now, so both must
    // be set beforehand. Pending events are processed after the window is exposed, so that callers
    // measure a settled layout. The returned pointer stays good when windows_ grows, since only
    // the owning pointers move. The exposure check is an EXPECT because ASSERT cannot be used in a
    // function that returns a value.
    frmTree* open() {
        auto w = std::make_unique<frmTree>(state_, sink_);
        w->show();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
        QCoreApplication::processEvents();
        windows_.push_back(std::move(w));
        return windows_.back().get();
    }
    // Lists the left edge of each box in person order. Comparing two such lists also compares the
    // number of persons.
    static std::vector<int32_t> lefts(frmTree* w) {
        std::vector<int32_t> out;
        for (int32_t p = 1; p <= w->commands().tree().treePersonCount; ++p)
            out.push_back(w->commands().tree().person(p).left);
        return out;
    }

    Tovel1 state_;
    RecordingSink sink_;
    std::vector<std::unique_ptr<frmTree>> windows_;
};

TEST_F(frmTreeOptions, DatesTurnedOnPlaceTheBoxesAsAFreshWindowDoes) {
    frmTree* drawn = open();
    // The first trigger turns the dates on in the shared settings and must lay out the window that
    // is already drawn.
    drawn->findChild<QAction*>("mnuViewDates")->trigger();
    ASSERT_TRUE(state_.settings.ViewDates);
    // "1872-1922" is wider than "Ann": the children move apart at once.
    frmTree* fresh = open();
    // The fresh window was laid out with dates from the start, so it serves as the reference; no
    // positions need to be written into the test.
    EXPECT_EQ(lefts(drawn), lefts(fresh));
    drawn->findChild<QAction*>("mnuViewDates")->trigger();
    // Ensures that the third window opens without dates, whatever the second trigger has left in
    // the settings.
    state_.settings.ViewDates = false;
    EXPECT_EQ(lefts(drawn), lefts(open()));
}

TEST_F(frmTreeOptions, NamesFollowTheNameSettingsAndShowNoMissingSurname) {
    frmTree* w = open();
    // Without a surname the title has neither a comma nor a gap, unlike "ROOT, Ann" further down.
    EXPECT_EQ(w->windowTitle(), "Sceaf");
    const TreeState& t = w->commands().tree();
    // From "Albert Augustus (Bertie) //" the label keeps the first name, shortens the second to
    // its initial and drops the nickname. The blank surname adds nothing, not even a trailing
    // space.
    EXPECT_EQ(t.person(2).label, "Albert A.");
    EXPECT_EQ(t.person(3).label, "Ann");
    EXPECT_EQ(w->commands().caption(), "Sceaf");

    // The options changed in another window: the tree follows when it is
    // next activated, every label in the new order, boxes measured anew.
    state_.store.CurrentIndividual = 3;
    // This second window has Ann at the top, because CurrentIndividual was changed just before it
    // opened.
    frmTree* ann = open();
    EXPECT_EQ(ann->windowTitle(), "ROOT, Ann");
    state_.settings.SurnamePosn = 1;
    state_.settings.SurnameStyle = 1;
    // Taken as a copy before the activation, since the same person entry is measured again
    // afterwards.
    const int32_t width = ann->commands().tree().person(1).width;
    QEvent activate(QEvent::WindowActivate);
    // sendEvent delivers the activation directly and returns when it has been handled, so the test
    // does not depend on the platform moving the focus. The settings were changed behind the
    // window's back, and this event is what makes it look at them again.
    QCoreApplication::sendEvent(ann, &activate);
    EXPECT_EQ(ann->windowTitle(), "Ann Root");
    // A changed title alone would not show that the boxes were measured again; the new width does.
    EXPECT_NE(ann->commands().tree().person(1).width, width);
}

TEST_F(frmTreeOptions, AQualifiedYearShowsItsMark) {
    // Set before the window opens, so the first layout already includes the dates.
    state_.settings.ViewDates = true;
    frmTree* w = open();
    QTemporaryDir dir;
    const std::string file = (dir.path() + "/tree.svg").toStdString();
    w->setExportChooser([file] { return file; });
    w->findChild<QAction*>("mnuFileExport")->trigger();
    QFile svg(QString::fromStdString(file));
    ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
    const QByteArray drawn = svg.readAll();
    // The angle brackets require the text element to hold exactly this: "ABT 1820" in the file
    // becomes "abt. 1820", and with no death recorded nothing follows the year.
    EXPECT_TRUE(drawn.contains(">abt. 1820<")) << drawn.left(400).toStdString();
}

TEST_F(frmTreeOptions, ASmallTreeStandsInTheMiddleOfALargeWindow) {
    frmTree* w = open();
    // Doubling both sides leaves room around the tree; the events must then be processed, or the
    // measurements below could still see the old layout.
    w->resize(w->width() * 2, w->height() * 2);
    QCoreApplication::processEvents();
    QWidget* view = w->PictureView()->viewport();
    const int toolbar = w->Toolbar1()->height();
    QRectF boxes;
    const TreeState& t = w->commands().tree();
    for (int32_t p = 1; p <= t.treePersonCount; ++p) {
        const PersonNode& n = t.person(p);
        // Box positions are in tree units, so both corners go through pixelOf before they are
        // joined into one rectangle around all persons.
        const QRectF box(w->pixelOf(n.left, n.top), w->pixelOf(n.left + n.width, n.top + n.height));
        boxes = boxes.isNull() ? box : boxes | box;
    }
    // Mapping into the viewport takes the scroll position into account, so the check is about what
    // the user sees and not about the place on the canvas.
    const QPointF inView = w->Picture()->mapTo(view, boxes.center().toPoint());
    // The tolerance grows with the view: in one 800 wide and 600 high, the centre may be 40 pixels
    // off sideways and 60 up or down.
    EXPECT_NEAR(inView.x(), view->width() / 2.0, view->width() / 20.0);
    EXPECT_NEAR(inView.y(), view->height() / 2.0, view->height() / 10.0);
    // Being centred is not enough; the top edge of the highest box must also lie lower than the
    // toolbar's height.
    EXPECT_GT(w->Picture()->mapTo(view, boxes.topLeft().toPoint()).y(), toolbar);
}

}  // namespace

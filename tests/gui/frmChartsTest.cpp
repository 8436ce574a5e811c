// SPDX-License-Identifier: GPL-3.0-or-later
// The chart window: a click on every box at any zoom opens that box's
// person (a reference box its first box), and the keyboard's way.
#include <gtest/gtest.h>

#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include "../browser/BrowserTestSupport.h"
#include "TempGedcom.h"
#include "charts/ui/frmCharts.h"
#include "platform/ui/CanvasWidget.h"
#include "platform/ui/ZoomingView.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// Drives the chart window with simulated mouse and key events and checks which person it shows,
// asks to open or marks. Asked stands in for the rest of the program: it stores each page or tree
// request instead of opening a window, so a test can compare the stored requests with the boxes it
// clicked. The fixture shows a window on person 15 of a fixture file before each test. Click
// points come from the chart itself, through boxCentre and pixelOf, so they must be worked out
// after a change of person, kind or zoom.
struct Asked : WindowRouter {
    std::vector<BrowserRequest> pages;
    std::vector<int32_t> trees;
    void showBrowser(const BrowserRequest& r) override { pages.push_back(r); }
    void showTree(int32_t individual) override { trees.push_back(individual); }
};

class frmChartsTest : public ::testing::Test {
protected:
    void SetUp() override {
        loadInto(state_.store, TOVEL_FIXTURES "/charts/collapse.ged");
        state_.RelationshipMark = 10;
        // The window gets the state, the sink and the router from outside, so TearDown deletes it
        // while these members still exist.
        window_ = new frmCharts(state_, sink_, &asked_);
        window_->setGenerations(5, 2);
        window_->present(15);
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
    }
    void TearDown() override { delete window_; }

    Tovel1 state_;
    RecordingSink sink_;
    Asked asked_;
    frmCharts* window_ = nullptr;
};

TEST_F(frmChartsTest, EveryBoxAtEveryZoomOpensItsPerson) {
    for (ChartKind kind : {ChartKind::Ancestors, ChartKind::Hourglass, ChartKind::Fan, ChartKind::Relationship}) {
        // The relationship chart is presented for person 9, with the mark 10 from SetUp; the other
        // kinds start from 15.
        window_->present(kind == ChartKind::Relationship ? 9 : 15);
        window_->setKind(kind);
        for (double zoom : {0.5, 1.0, 2.0}) {
            window_->zoomingView().setZoom(zoom, QPointF(0, 0));
            const Chart& c = window_->chart();
            ASSERT_GT(c.boxCount(), 3);
            for (int32_t n = 1; n <= c.boxCount(); ++n) {
                SCOPED_TRACE(std::string(chartKindName(kind)) + " " + std::to_string(zoom) + " box " +
                             std::to_string(n));
                const QPoint at = window_->pixelOf(boxCentre(c, n));
                // Emptied before each click, so that a size of 1 below counts this click alone.
                asked_.pages.clear();
                QTest::mouseClick(window_->Picture(), Qt::LeftButton, Qt::NoModifier, at);
                // A reference box holds the number of another box: the click asks for no page and
                // moves the key box there.
                if (c.box(n).reference) {
                    EXPECT_TRUE(asked_.pages.empty());
                    EXPECT_EQ(window_->keyBox(), c.box(n).reference);
                } else {
                    ASSERT_EQ(asked_.pages.size(), 1u);
                    EXPECT_EQ(asked_.pages[0], BrowserRequest::page(RecordKind::Individual, c.box(n).person));
                }
            }
        }
    }
}

TEST_F(frmChartsTest, DoubleClickRecentresAndTheMenuSetsTheTreesRoot) {
    window_->setKind(ChartKind::Ancestors);
    const Chart& c = window_->chart();
    const QPoint father = window_->pixelOf(boxCentre(c, 2));
    QTest::mouseDClick(window_->Picture(), Qt::LeftButton, Qt::NoModifier, father);
    // Box 2 of the ancestors chart is the father of 15, person 13, who becomes the centre and so
    // box 1 of the chart asked for next.
    EXPECT_EQ(window_->chart().person, 13);
    QTest::mouseClick(window_->Picture(), Qt::RightButton, Qt::NoModifier,
                      window_->pixelOf(boxCentre(window_->chart(), 1)));
    window_->mnuPopup()->findChild<QAction*>("mnuSetTop")->trigger();
    window_->mnuPopup()->hide();
    EXPECT_EQ(asked_.trees, std::vector<int32_t>{13});
}

TEST_F(frmChartsTest, ArrowsGoToParentsChildrenAndPartners) {
    window_->setKind(ChartKind::Hourglass);
    // The keyboard starts from the box clicked.
    QTest::mouseClick(window_->Picture(), Qt::LeftButton, Qt::NoModifier,
                      window_->pixelOf(boxCentre(window_->chart(), 1)));
    ASSERT_EQ(window_->keyBox(), 1);
    // Reads chart and key box anew at each call, so it follows every key press.
    const auto personAt = [&] { return window_->chart().box(window_->keyBox()).person; };
    QTest::keyClick(window_->Picture(), Qt::Key_Up);
    EXPECT_EQ(personAt(), 13);
    QTest::keyClick(window_->Picture(), Qt::Key_Down);
    EXPECT_EQ(personAt(), 15);
    QTest::keyClick(window_->Picture(), Qt::Key_Right);
    // The path is 15 up to 13, back down to 15, right to the partner 17, then down to 18.
    EXPECT_EQ(personAt(), 17);
    QTest::keyClick(window_->Picture(), Qt::Key_Down);
    EXPECT_EQ(personAt(), 18);
}

}  // namespace

namespace {

// The option draws Ben's picture where his box is otherwise plain; off by
// default.
TEST(frmChartsPictures, TheViewOptionDrawsThePicturesInTheBoxes) {
    Tovel1 state;
    RecordingSink sink;
    loadInto(state.store, TOVEL_FIXTURES "/chartmedia.ged");
    frmCharts window(state, sink, nullptr);
    window.present(1);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    auto* option = window.findChild<QAction*>("mnuViewPictures");
    ASSERT_NE(option, nullptr);
    EXPECT_FALSE(option->isChecked());
    // A copy, so the same point is sampled before, during and after the option is on.
    const ChartBox ben = window.chart().box(2);
    const auto shown = [&] {
        const QPoint at = window.pixelOf({ben.x + 20, ben.y + 20});
        return window.Picture()->grab().toImage().pixelColor(at);
    };
    const QColor plain = shown();
    option->trigger();
    EXPECT_TRUE(window.chart().options.pictures);
    EXPECT_NE(shown(), plain);
    option->trigger();
    // The old colour comes back, so switching off redraws the box without its picture.
    EXPECT_EQ(shown(), plain);
}

}  // namespace

// SPDX-License-Identifier: GPL-3.0-or-later
// The tree window's view of a tree larger than the window: scrolling over
// the whole of it, zoom, panning, and a window that keeps within the screen.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QRegularExpression>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QWheelEvent>

#include "../browser/BrowserTestSupport.h"
#include "platform/ui/CanvasWidget.h"
#include "platform/ui/PrintSeam.h"
#include "tree/ui/frmTree.h"

using namespace tovel;
using namespace tovel::test;

namespace {

// Sixteen generations, each couple with fourteen children of long names: the
// line of most descendants runs down through the first child of each.
std::string largeTree() {
    std::vector<std::string> lines = {"0 HEAD"};
    int next = 1;
    int parent = next++;
    lines.push_back("0 @I" + std::to_string(parent) + "@ INDI");
    lines.push_back("1 NAME Bartholomew Alexander /Featherstonehaugh/");
    lines.push_back("1 SEX M");
    lines.push_back("1 FAMS @F1@");
    for (int g = 1; g <= 16; ++g) {
        const int wife = next++;
        lines.push_back("0 @I" + std::to_string(wife) + "@ INDI");
        lines.push_back("1 NAME Wilhelmina Constance /Ravenscroft/");
        lines.push_back("1 SEX F");
        lines.push_back("1 FAMS @F" + std::to_string(g) + "@");
        lines.push_back("0 @F" + std::to_string(g) + "@ FAM");
        lines.push_back("1 HUSB @I" + std::to_string(parent) + "@");
        lines.push_back("1 WIFE @I" + std::to_string(wife) + "@");
        const int first = next;
        for (int c = 0; c < 14; ++c) lines.push_back("1 CHIL @I" + std::to_string(next++) + "@");
        for (int c = 0; c < 14; ++c) {
            lines.push_back("0 @I" + std::to_string(first + c) + "@ INDI");
            lines.push_back("1 NAME Maximilian" + std::to_string(c) + " Augustin /Featherstonehaugh/");
            lines.push_back("1 SEX M");
            lines.push_back("1 FAMC @F" + std::to_string(g) + "@");
            if (c == 0 && g < 16) lines.push_back("1 FAMS @F" + std::to_string(g + 1) + "@");
        }
        parent = first;
    }
    lines.push_back("0 TRLR");
    return TempGedcom::lines(lines);
}

class frmTreeView : public ::testing::Test {
protected:
    void SetUp() override {
        loadText(state_.store, largeTree());
        state_.store.CurrentIndividual = 1;
        window_ = new frmTree(state_, sink_);
        window_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window_));
        QCoreApplication::processEvents();
    }
    void TearDown() override { delete window_; }

    const TreeState& tables() const { return window_->commands().tree(); }
    QPointF centreOf(int32_t p) const {
        const PersonNode& n = tables().person(p);
        return window_->pixelOf(n.left + n.width / 2.0, n.top + n.height / 2.0);
    }
    // A right click on a person's middle opens the popup on that person.
    int32_t rightClickHits(int32_t p) {
        QTest::mouseClick(window_->Picture(), Qt::RightButton, {}, centreOf(p).toPoint());
        window_->mnuPopup()->hide();
        return tables().selectedPerson;
    }
    QSize exportedSize() {
        const std::string file = (dir_.path() + "/tree.svg").toStdString();
        window_->setExportChooser([file] { return file; });
        window_->findChild<QAction*>("mnuFileExport")->trigger();
        QFile f(QString::fromStdString(file));
        if (!f.open(QIODevice::ReadOnly)) return {};
        const QRegularExpressionMatch m =
            QRegularExpression(R"re(<svg[^>]* viewBox="0 0 ([0-9.]+) ([0-9.]+)")re").match(f.readAll());
        return m.hasMatch() ? QSize(qRound(m.captured(1).toDouble()), qRound(m.captured(2).toDouble())) : QSize();
    }

    Tovel1 state_;
    RecordingSink sink_;
    QTemporaryDir dir_;
    frmTree* window_ = nullptr;
};

TEST_F(frmTreeView, ScrollsOverTheWholeTreeAsTheExportDrawsIt) {
    ASSERT_EQ(tables().treeFamilyCount, 16);
    QScrollArea* view = window_->PictureView();
    CanvasWidget* picture = window_->Picture();
    // Larger than the window both ways: the view scrolls.
    EXPECT_GT(view->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(view->verticalScrollBar()->maximum(), 0);
    // Every person lies within the picture the view scrolls over.
    for (int32_t p = 1; p <= tables().treePersonCount; ++p) {
        const PersonNode& n = tables().person(p);
        const QRectF box(window_->pixelOf(n.left, n.top), window_->pixelOf(n.left + n.width, n.top + n.height));
        EXPECT_TRUE(QRectF(picture->rect()).contains(box)) << p;
    }
    // As wide as the exported drawing, which reaches past the window on both
    // sides; as high as it, from the window's top (the top person stands
    // below the toolbar, which the drawing leaves out).
    const QSize drawn = exportedSize();
    ASSERT_TRUE(drawn.isValid());
    EXPECT_NEAR(picture->minimumWidth(), drawn.width(), 1);
    const QPoint top = window_->pixelOf(tables().person(1).left, tables().person(1).top);
    EXPECT_GE(picture->minimumHeight(), drawn.height());
    EXPECT_LE(picture->minimumHeight(), drawn.height() + top.y());

    // The deepest person is reached by scrolling, and a click there hits him.
    const int32_t last = tables().treePersonCount;
    view->ensureVisible(qRound(centreOf(last).x()), qRound(centreOf(last).y()));
    EXPECT_EQ(rightClickHits(last), last);
    // The toolbar stays at the top of the view.
    EXPECT_EQ(window_->Toolbar1()->parentWidget(), view->viewport());
    EXPECT_EQ(window_->Toolbar1()->y(), 0);
}

// Printing takes the whole tree, not the window's area: on one page made
// small, or at its own size across the pages the choice names.
TEST_F(frmTreeView, PrintsTheWholeTreeOnOnePageOrAcrossPages) {
    PrintSeam& seam = window_->printSeam();
    seam.hasPrinter = [] { return false; };
    const QString path = dir_.filePath("print.pdf");
    seam.choosePdfFile = [&](QWidget*) { return path; };
    PageGrid offered;
    PageFit fit = PageFit::AcrossPages;
    seam.choosePageFit = [&](QWidget*, const PageOffer& offer) {
        offered = offer.pages(offer.turn);
        return std::optional<PageChoice>({fit, offer.turn});
    };
    auto pagesPrinted = [&] {
        window_->findChild<QAction*>("mnuPrint")->trigger();
        QFile f(path);
        if (!f.open(QIODevice::ReadOnly)) return -1;
        return static_cast<int>(f.readAll().count(QByteArray("/Type /Page\n")));
    };
    const int across = pagesPrinted();
    // Sixteen generations of rows wider than the window: several pages each way.
    EXPECT_GT(offered.columns, 1);
    EXPECT_GT(offered.rows, 1);
    EXPECT_EQ(across, offered.count());
    fit = PageFit::OnePage;
    EXPECT_EQ(pagesPrinted(), 1);

    // Cancelled at the choice: no file is asked for.
    QFile::remove(path);
    seam.choosePageFit = [](QWidget*, const PageOffer&) { return std::optional<PageChoice>(); };
    seam.choosePdfFile = [](QWidget*) -> QString {
        ADD_FAILURE() << "asked for a file";
        return {};
    };
    window_->findChild<QAction*>("mnuPrint")->trigger();
    EXPECT_FALSE(QFile::exists(path));
}

TEST(PageGrid, CountsThePagesAPictureTakes) {
    struct Case {
        QSizeF area, page;
        int columns, rows;
    } const cases[] = {{{100, 100}, {200, 150}, 1, 1},
                       {{200.3, 150}, {200, 150}, 1, 1},
                       {{401, 151}, {200, 150}, 3, 2},
                       {{0, 0}, {200, 150}, 1, 1},
                       {{500, 500}, {0, 0}, 1, 1}};
    for (const Case& c : cases) {
        const PageGrid g = pagesAcross(c.area, c.page);
        EXPECT_EQ(g.columns, c.columns) << c.area.width();
        EXPECT_EQ(g.rows, c.rows) << c.area.height();
    }
}

TEST_F(frmTreeView, ZoomKeepsClicksOnTheSamePerson) {
    const int32_t seth = 3;
    const QPointF before = centreOf(seth);
    const QPoint beforeCorner = window_->pixelOf(-1000, -1000);
    EXPECT_EQ(rightClickHits(seth), seth);
    QTest::keyClick(window_->Picture(), Qt::Key_Plus, Qt::ControlModifier);
    QTest::keyClick(window_->Picture(), Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window_->zoom(), frmTree::kZoomStep * frmTree::kZoomStep);
    // The person's place from the picture's corner grows by the zoom.
    const QPointF grown = (centreOf(seth) - QPointF(window_->pixelOf(-1000, -1000))) / window_->zoom();
    EXPECT_NEAR(grown.x(), (before - QPointF(beforeCorner)).x(), 1);
    EXPECT_NEAR(grown.y(), (before - QPointF(beforeCorner)).y(), 1);
    EXPECT_EQ(rightClickHits(seth), seth);
    EXPECT_EQ(rightClickHits(seth + 1), seth + 1);

    QTest::keyClick(window_->Picture(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window_->Picture(), Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(window_->Picture(), Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_DOUBLE_EQ(window_->zoom(), 1 / frmTree::kZoomStep);
    EXPECT_EQ(rightClickHits(seth), seth);

    // Fit to the window: the whole tree shows, nothing scrolls.
    QTest::keyClick(window_->Picture(), Qt::Key_0, Qt::ControlModifier);
    EXPECT_LT(window_->zoom(), 1);
    EXPECT_EQ(window_->PictureView()->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(window_->PictureView()->verticalScrollBar()->maximum(), 0);
    const int32_t last = tables().treePersonCount;
    EXPECT_EQ(rightClickHits(last), last);

    // Ctrl and the wheel zoom round the pointer: the person under it stays there.
    const int32_t middle = last / 2;
    const QPointF under = centreOf(middle);
    const QPointF inView = window_->Picture()->mapTo(window_->PictureView()->viewport(), under);
    QWheelEvent wheel(under, window_->Picture()->mapToGlobal(under), QPoint(), QPoint(0, 120), Qt::NoButton,
                      Qt::ControlModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(window_->Picture(), &wheel);
    EXPECT_GT(window_->zoom(), 0.7);
    EXPECT_NEAR(window_->Picture()->mapTo(window_->PictureView()->viewport(), centreOf(middle)).x(), inView.x(), 4);
    EXPECT_NEAR(window_->Picture()->mapTo(window_->PictureView()->viewport(), centreOf(middle)).y(), inView.y(), 4);
    EXPECT_EQ(rightClickHits(middle), middle);
}

TEST_F(frmTreeView, DraggingTheBackgroundPans) {
    QScrollBar* h = window_->PictureView()->horizontalScrollBar();
    QScrollBar* v = window_->PictureView()->verticalScrollBar();
    h->setValue(h->maximum() / 2);
    v->setValue(v->maximum() / 2);
    const int x0 = h->value(), y0 = v->value();
    // A point between the generations, on no one.
    const PersonNode& n = tables().person(tables().treePersonCount);
    const QPoint from = window_->pixelOf(n.left + n.width + 40, n.top - 25) + QPoint(0, 0);
    CanvasWidget* picture = window_->Picture();
    QTest::mousePress(picture, Qt::LeftButton, {}, from);
    QMouseEvent move(QEvent::MouseMove, QPointF(from + QPoint(-30, -20)),
                     QPointF(picture->mapToGlobal(from + QPoint(-30, -20))), Qt::NoButton, Qt::LeftButton, {});
    QCoreApplication::sendEvent(picture, &move);
    QTest::mouseRelease(picture, Qt::LeftButton, {}, from + QPoint(-30, -20));
    EXPECT_EQ(h->value(), x0 + 30);
    EXPECT_EQ(v->value(), y0 + 20);
}

TEST_F(frmTreeView, TheWindowKeepsWithinTheScreen) {
    const QRect free = window_->screen()->availableGeometry();
    EXPECT_LE(window_->width(), free.width());
    EXPECT_LE(window_->height(), free.height());
}

}  // namespace

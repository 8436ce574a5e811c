// SPDX-License-Identifier: GPL-3.0-or-later
// Pictures through the browser window: a person's first picture beside the page, a picture row opening the picture
// window, its zoom and its steps through the record's pictures, a missing file said in its place.
#include <gtest/gtest.h>

#include <QAction>
#include <QLabel>
#include <QTableView>
#include <QTest>

#include "../browser/BrowserTestSupport.h"
#include "browser/ui/frmList.h"
#include "pictures/ui/PictureWindow.h"
#include "session/Requests.h"

using namespace tovel;
using namespace tovel::test;

namespace {

struct PictureHarness {
    Tovel1 state;
    RecordingSink sink;
    ListWindowHost host{state, sink};
    frmList* w = nullptr;

    explicit PictureHarness(const std::string& file) {
        loadInto(state.store, TOVEL_FIXTURES "/" + file);
        state.todayOverride = DateParts{1, 7, 2024};
        w = host.show(BrowserRequest::page(RecordKind::Individual, 1));
    }
    int rowOf(const QString& label, const QString& text = {}) const {
        const QAbstractItemModel* m = w->grid1()->model();
        for (int r = 0; r < m->rowCount(); ++r)
            if (m->index(r, 0).data().toString() == label &&
                (text.isEmpty() || m->index(r, 1).data().toString().startsWith(text)))
                return r;
        return -1;
    }
    void clickRow(int row) {
        QTableView* g = w->grid1();
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 1)).center());
    }
};

TEST(PictureWindow, ThumbnailRowsAndSteps) {
    PictureHarness t("media.ged");
    // The primary picture, 24 by 32, scaled into the box beside the page.
    ASSERT_TRUE(t.w->thumbnail1()->isVisible());
    const QSize thumb = t.w->thumbnail1()->pixmap().size();
    EXPECT_EQ(thumb.height() * 24, thumb.width() * 32);

    t.clickRow(t.rowOf("Picture"));
    PictureWindow* p = t.w->pictureWindow();
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(p->isVisible());
    // The record's pictures in file order: the media record's, its own, the missing one.
    EXPECT_EQ(p->current(), 1u);
    EXPECT_EQ(p->image().size(), QSize(24, 32));
    EXPECT_EQ(p->windowTitle(), "Ada at ten (2 of 3) - Tovel");
    const double fitted = p->scale();
    p->action("ZoomIn")->trigger();
    EXPECT_GT(p->scale(), fitted);
    p->action("Actual")->trigger();
    EXPECT_DOUBLE_EQ(p->scale(), 1.0);
    p->action("Fit")->trigger();
    EXPECT_DOUBLE_EQ(p->scale(), fitted);

    p->action("Previous")->trigger();
    EXPECT_EQ(p->image().size(), QSize(40, 30));
    EXPECT_FALSE(p->action("Previous")->isEnabled());
    p->action("Next")->trigger();
    p->action("Next")->trigger();
    EXPECT_TRUE(p->image().isNull());
    EXPECT_EQ(p->picture()->text(), "The file missing.jpg was not found.");
    EXPECT_FALSE(p->action("Next")->isEnabled());
    EXPECT_FALSE(p->action("ZoomIn")->isEnabled());

    QTest::keyClick(p, Qt::Key_Left);
    EXPECT_EQ(p->current(), 1u);
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());

    // A missing file's row says so and opens nothing.
    EXPECT_GE(t.rowOf("  File", "missing.jpg (file not found)"), 0);
}

TEST(PictureWindow, ArchivePicturesAndTheCrop) {
    PictureHarness t("media.gdz");
    // The portrait, 40 by 30, cut to its 20 by 20 crop.
    ASSERT_TRUE(t.w->thumbnail1()->isVisible());
    const QSize thumb = t.w->thumbnail1()->pixmap().size();
    EXPECT_EQ(thumb.width(), thumb.height());
    t.clickRow(t.rowOf("Picture"));
    ASSERT_NE(t.w->pictureWindow(), nullptr);
    EXPECT_EQ(t.w->pictureWindow()->image().size(), QSize(40, 30));

    // The lists of the records the load passes by, a toolbar button each; a row opens its page.
    t.w->button("Repositories")->trigger();
    EXPECT_EQ(t.w->windowTitle(), "All repositories");
    t.clickRow(1);
    EXPECT_EQ(t.w->windowTitle(), "Repository (1)");
    t.w->button("Media")->trigger();
    EXPECT_EQ(t.w->windowTitle(), "All media");
    EXPECT_EQ(t.w->grid1()->model()->rowCount(), 3);

    // A page without pictures has no thumbnail.
    t.w->present(BrowserRequest::page(RecordKind::Source, 1));
    EXPECT_FALSE(t.w->thumbnail1()->isVisible());
}

}  // namespace

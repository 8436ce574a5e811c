// SPDX-License-Identifier: GPL-3.0-or-later
// The browser window driven through its real widgets on the offscreen platform.
#include "WindowTestFixture.h"
#include "browser/ui/frmList.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>

#include "../browser/BrowserTestSupport.h"
#include "browser/ListChoice.h"
#include "platform/Translate.h"
#include "session/Requests.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmTovel.h"
#include "viewer/ui/frmText.h"

using namespace tovel;
using namespace tovel::test;

namespace {

struct Harness {
    // Counts the browser's requests for the text viewer, and shows a real one
    // when a test gives it.
    struct Router : WindowRouter {
        int texts = 0;
        std::string text;
        TextWindowHost* viewer = nullptr;
        void showText(const std::optional<std::string>& title, const std::string& shown) override {
            ++texts;
            text = shown;
            if (viewer) viewer->show(title, shown);
        }
    };
    Tovel1 state;
    RecordingSink sink;
    Router router;
    ListWindowHost host{state, sink, &router};
    QPointer<frmList> w;
    const int& texts = router.texts;

    Harness() { loadFamily(state); }

    // What the main window does for a list choice.
    frmList& choose(int position, const std::string& text1) {
        if (const auto request = chooseList(position, text1, state, sink)) w = host.show(*request);
        return *w;
    }
    QString cell(int row, int column) const { return w->grid1()->model()->index(row, column).data().toString(); }
    int rows() const { return w->grid1()->model()->rowCount(); }
    int rowOf(const QString& label) const {
        for (int r = 0; r < rows(); ++r)
            if (cell(r, 0) == label) return r;
        return -1;
    }
    void clickRow(int row) {
        QTableView* g = w->grid1();
        QRect cellRect = g->visualRect(g->model()->index(row, 1));
        QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, cellRect.center());
    }
    void clickLabel(int row) {
        QHeaderView* h = w->grid1()->verticalHeader();
        QTest::mouseClick(h->viewport(), Qt::LeftButton, {},
                          QPoint(h->width() / 2, h->sectionViewportPosition(row) + h->sectionSize(row) / 2));
    }
    void press(const QString& key) {
        QWidget* b = w->Toolbar1()->widgetForAction(w->button(key));
        ASSERT_NE(b, nullptr) << key.toStdString();
        QTest::mouseClick(b, Qt::LeftButton);
    }
    bool enabled(const QString& key) const { return w->button(key)->isEnabled(); }
};

// Twips are 1440 to the inch: at 96 dpi, 430 twips are 28.67 and round to 29 pixels.
int px(int twips, int dpi) { return qRound(twips * dpi / 1440.0); }

TEST(frmList, PageLinkBackForwardEscapeAndReopen) {
    Harness t;
    frmList& w = t.choose(kCurrentIndividualChoice, " 1");
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "SMITH, J. W. (1)");
    EXPECT_EQ(t.rows(), 14);  // the death place last
    EXPECT_FALSE(t.enabled("Back"));

    t.clickRow(t.rowOf("Fams 1"));
    EXPECT_EQ(w.windowTitle(), "Family (1)");
    EXPECT_EQ(t.cell(2, 1), "SMITH, John William");
    EXPECT_TRUE(t.enabled("Back"));

    t.press("Back");
    EXPECT_EQ(w.windowTitle(), "SMITH, J. W. (1)");
    EXPECT_FALSE(t.enabled("Back"));
    EXPECT_TRUE(t.enabled("Forward"));
    t.press("Forward");
    EXPECT_EQ(w.windowTitle(), "Family (1)");

    // A click on the frozen label column follows the row's link too.
    t.clickLabel(t.rowOf("Child 1"));
    EXPECT_EQ(w.windowTitle(), "SMITH, A. E. (3)");

    QTest::keyClick(w.grid1(), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(t.w);  // hidden, not closed

    frmList& again = t.choose(3, "2");
    EXPECT_EQ(&again, &w);
    EXPECT_TRUE(again.isVisible());
    EXPECT_EQ(again.windowTitle(), "Family (2)");
    // The history survived the hiding.
    EXPECT_EQ(historyText(again.browser().backList()), "*IND1*FAM1*IND3");
}

TEST(frmList, ClosingStartsAFreshHistory) {
    Harness t;
    t.choose(kCurrentIndividualChoice, "1");
    t.clickRow(t.rowOf("Fams 1"));
    // Unlike Escape, which hides, closing destroys the window and its history with it, so the next
    // choice starts with Back disabled.
    t.w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(t.w);
    frmList& w = t.choose(kCurrentIndividualChoice, "2");
    EXPECT_EQ(w.windowTitle(), "JONES, M. (2)");
    EXPECT_FALSE(t.enabled("Back"));
}

TEST(frmList, GridShowsRowZeroAndColumnZeroAsHeaders) {
    Harness t;
    frmList& w = t.choose(1, "1");
    QTableView* g = w.grid1();
    EXPECT_EQ(g->objectName(), "grid1");
    EXPECT_EQ(g->model()->headerData(1, Qt::Horizontal).toString(), "Family");
    EXPECT_EQ(g->model()->headerData(0, Qt::Horizontal).toString(), "Number");
    EXPECT_EQ(g->model()->headerData(2, Qt::Vertical).toString(), "2");
    EXPECT_EQ(t.cell(2, 1), "? & JONES, Mary");
    EXPECT_TRUE(g->isRowHidden(0));
    EXPECT_TRUE(g->isColumnHidden(0));
    EXPECT_TRUE(g->isColumnHidden(2));
    EXPECT_EQ(g->model()->index(1, 1).data(Qt::TextAlignmentRole).toInt(), int(Qt::AlignLeft | Qt::AlignTop));

    const int dx = w.logicalDpiX(), dy = w.logicalDpiY();
    EXPECT_EQ(g->verticalHeader()->width(), px(frmList::kColumn0Width, dx));
    // The list's own column (the year of marriage) takes its share of the
    // text column's, which has what the window is wider than its design
    // for the toolbar too.
    EXPECT_FALSE(g->isColumnHidden(gridColumnIndex(GridColumn::Married)));
    EXPECT_EQ(
        g->columnWidth(1) + g->columnWidth(gridColumnIndex(GridColumn::Married)),
        px(frmList::kDesignWidth - 100 - frmList::kColumn1Margin, dx) + w.width() - px(frmList::kDesignWidth, dx));
    // Three rows would fit, but the window keeps the whole grid's height.
    const int topTwips = qRound(g->y() * 1440.0 / dy);
    EXPECT_NEAR(w.frameGeometry().height(), px(browserHeight(topTwips, frmList::kDesignHeight - topTwips - 420), dy),
                1);
}

TEST(frmList, KeepsOneHeightFromPageToPage) {
    Harness t;
    frmList& w = t.choose(kCurrentIndividualChoice, "1");
    const int height = w.frameGeometry().height();
    // Pages and lists of every length: the person's, a family's, the three
    // families, and back.
    t.clickRow(t.rowOf("Fams 1"));
    ASSERT_EQ(w.windowTitle(), "Family (1)");
    EXPECT_EQ(w.frameGeometry().height(), height);
    t.press("ListAll");
    EXPECT_EQ(w.frameGeometry().height(), height);
    t.press("Back");
    t.press("Back");
    ASSERT_EQ(w.windowTitle(), "SMITH, J. W. (1)");
    EXPECT_EQ(w.frameGeometry().height(), height);
    // A height the user chose stays too.
    w.resize(w.width(), w.height() + 40);
    const int chosen = w.frameGeometry().height();
    t.clickRow(t.rowOf("Fams 1"));
    EXPECT_EQ(w.frameGeometry().height(), chosen);
}

TEST(frmList, ToolbarButtons) {
    Harness t;
    frmList& w = t.choose(6, "1");
    const char* keys[] = {"Back", "Forward", "Find",   "ListAll",      "FamTree", "Previous",
                          "Next", "Top",     "Charts", "Repositories", "Media"};
    QList<QAction*> actions = w.Toolbar1()->actions();
    ASSERT_EQ(actions.size(), 11);
    for (int i = 0; i < 11; ++i) EXPECT_EQ(actions[i]->objectName(), keys[i]);
    EXPECT_EQ(w.button("ListAll")->toolTip(), "Cycle between all individuals and all families");
    EXPECT_EQ(w.button("Top")->toolTip(), "Keep this screen on the top all the time");
    EXPECT_FALSE(t.enabled("FamTree"));
    EXPECT_FALSE(t.enabled("Next"));

    t.press("ListAll");
    EXPECT_EQ(w.windowTitle(), "All individuals");
    t.clickRow(2);
    EXPECT_EQ(w.windowTitle(), "JONES, M. (2)");
    EXPECT_TRUE(t.enabled("FamTree"));
    EXPECT_TRUE(t.enabled("Next"));
    t.press("Next");
    EXPECT_EQ(w.windowTitle(), "SMITH, A. E. (3)");
    QTest::keyClick(w.grid1(), Qt::Key_Left);
    EXPECT_EQ(w.windowTitle(), "JONES, M. (2)");
    QTest::keyClick(w.grid1(), Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(w.windowTitle(), "All individuals");

    t.press("Top");
    EXPECT_TRUE(w.button("Top")->isChecked());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(w.isVisible());
    t.press("Top");
    EXPECT_FALSE(w.button("Top")->isChecked());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
}

// Every toolbar button stands beside the filter box, none under it, at the
// window's default width in each language; narrowed, the window hands the
// buttons that no longer fit to the bar's extension menu instead.
TEST(frmList, ToolbarButtonsStandBesideTheFilterBox) {
    struct Restore {
        ~Restore() { loadTranslations("en"); }
    } restore;
    for (const char* language : {"en", "de", "fr"}) {
        SCOPED_TRACE(language);
        ASSERT_EQ(loadTranslations(language), language);
        Harness t;
        frmList& w = t.choose(6, "1");
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
        const auto onWindow = [&w](const QWidget* b) { return QRect(b->mapTo(&w, QPoint(0, 0)), b->size()); };
        const auto clearOfTheBox = [&](bool narrowed) {
            const QRect filter = onWindow(w.Filter1());
            EXPECT_TRUE(w.Filter1()->isVisible());
            EXPECT_LE(filter.right(), w.width());
            int shown = 0;
            for (QAction* a : w.Toolbar1()->actions()) {
                QWidget* b = w.Toolbar1()->widgetForAction(a);
                ASSERT_NE(b, nullptr) << a->objectName().toStdString();
                if (!narrowed) {
                    EXPECT_TRUE(b->isVisible()) << a->objectName().toStdString();
                }
                if (!b->isVisible()) continue;
                ++shown;
                EXPECT_FALSE(onWindow(b).intersects(filter))
                    << a->objectName().toStdString() << " at " << onWindow(b).x() << "+" << b->width() << ", filter at "
                    << filter.x();
            }
            const auto* more = w.Toolbar1()->findChild<QWidget*>("qt_toolbar_ext_button");
            const bool extended = more && more->isVisible();
            EXPECT_EQ(extended, shown < w.Toolbar1()->actions().size());
            if (extended) {
                EXPECT_FALSE(onWindow(more).intersects(filter));
            }
        };
        clearOfTheBox(false);
        w.resize(w.width() / 2, w.height());
        QCoreApplication::processEvents();
        clearOfTheBox(true);
    }
}

TEST(frmList, KeepOnTopOutlivesTheWindow) {
    Harness t;
    t.choose(kCurrentIndividualChoice, "1");
    t.press("Top");
    t.w->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // A new window starts ordinary, while the switch still reads on: the
    // first press therefore asks for the ordinary band.
    frmList& w = t.choose(kCurrentIndividualChoice, "1");
    EXPECT_FALSE(w.button("Top")->isChecked());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    t.press("Top");
    EXPECT_FALSE(w.button("Top")->isChecked());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowStaysOnTopHint);
    // The press before has brought the switch in line with the window, so this one turns both on.
    t.press("Top");
    EXPECT_TRUE(w.button("Top")->isChecked());
    EXPECT_TRUE(w.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(frmList, MessagesAndTheTextViewer) {
    Harness t;
    t.state.store.individuals.at(1).more().occupation = std::string(150, 'x');
    t.choose(kCurrentIndividualChoice, "1");
    t.clickRow(t.rowOf("Birth place"));
    // The corner cell belongs to the header row.
    QTest::mouseClick(t.w->grid1()->findChild<QAbstractButton*>(), Qt::LeftButton);
    EXPECT_EQ(t.sink.messages, (std::vector<std::string>{"York", "Details"}));
    t.clickRow(t.rowOf("Occ"));
    t.clickRow(t.rowOf("Note "));
    EXPECT_EQ(t.texts, 2);
    EXPECT_EQ(t.router.text, "Born at sea");
}

// A note of three lines, one of them longer than the column is wide: its
// list row holds the first line alone, its page shows every line.
TEST(frmList, NotesShowTheirFirstLineInTheListAndWholeOnTheirPage) {
    Harness t;
    loadText(t.state.store, TempGedcom::lines({"0 HEAD", "0 @N1@ NOTE The mill burned in 1868.", "1 CONT The wheel",
                                               "1 CONC house was saved, and the book of the parish says that every "
                                               "household of the village sent a man to fight the fire.",
                                               "1 CONT It stands still.", "0 @I1@ INDI", "1 NOTE @N1@", "0 TRLR"}));
    t.choose(4, "1");
    ASSERT_EQ(t.rows(), 2);
    EXPECT_EQ(t.cell(1, 1), "The mill burned in 1868.");
    QHeaderView* rows = t.w->grid1()->verticalHeader();
    const int plain = rows->sectionSize(1);

    t.w = t.host.show(BrowserRequest::page(RecordKind::Note, 1));
    const int note = t.rowOf("Note");
    ASSERT_GT(note, 0);
    EXPECT_TRUE(t.cell(note, 1).endsWith("It stands still."));
    // Four lines at least: three of the note, the long one wrapped.
    EXPECT_GE(rows->sectionSize(note), 4 * t.w->grid1()->fontMetrics().lineSpacing());
    EXPECT_EQ(rows->sectionSize(t.rowOf("No.")), plain);
    // The window shows the whole row, down to the grid's foot.
    const QRect shown = t.w->grid1()->visualRect(t.w->grid1()->model()->index(note, 1));
    EXPECT_LE(t.w->grid1()->viewport()->mapTo(t.w, shown.bottomLeft()).y(), t.w->height());
    EXPECT_EQ(t.w->grid1()->geometry().bottom(), t.w->height() - 1);
}

// The last line of ink of a part of a picture (a baseline, for letters
// without descenders); -1 for none.
int lastInkRow(const QImage& image, const QRect& part) {
    // The search runs upward, so the first dark pixel met lies on the lowest inked line. qGray
    // goes from 0 for black to 255 for white, and values from 110 up, such as pale lines or
    // background, do not count.
    for (int y = part.bottom(); y >= part.top(); --y)
        for (int x = part.left(); x <= part.right(); ++x)
            if (qGray(image.pixel(x, y)) < 110) return y;
    return -1;
}

// A row's label stands on the same line as its value.
TEST(frmList, LabelsStandOnTheLineOfTheirValues) {
    Harness t;
    t.choose(kCurrentIndividualChoice, "1");
    QTableView* g = t.w->grid1();
    // One picture of the whole grid holds both the labels and the values, so their lines can be
    // compared in the same coordinates.
    const QImage picture = g->grab().toImage();
    // Neither "Sex" nor "M" has a descender, so the last inked line of each is its baseline.
    const int row = t.rowOf("Sex");
    ASSERT_EQ(t.cell(row, 1), "M");
    QHeaderView* left = g->verticalHeader();
    const QPoint origin = g->viewport()->mapTo(g, QPoint(0, 0));
    // One pixel is left out on each side, so that the border of a cell is not taken for ink. The
    // viewport's origin turns section positions into positions in the picture.
    const int top = origin.y() + left->sectionViewportPosition(row) + 1, height = left->sectionSize(row) - 2;
    const int label = lastInkRow(picture, QRect(left->x() + 1, top, left->width() - 2, height));
    const int value = lastInkRow(picture, QRect(origin.x() + 1, top, g->columnWidth(1) - 2, height));
    ASSERT_GE(label, 0);
    ASSERT_GE(value, 0);
    // One pixel of difference is allowed for rounding.
    EXPECT_LE(std::abs(label - value), 1) << "label " << label << ", value " << value;
}

TEST(frmList, NotesOpenInTheRealTextViewer) {
    Harness t;
    TextWindowHost viewer(t.state);
    t.choose(kCurrentIndividualChoice, "1");
    // From here the router passes the request on to a real viewer and does not merely count it.
    t.router.viewer = &viewer;
    t.state.TextWindowTitle = "Notes";
    t.clickRow(t.rowOf("Note "));
    ASSERT_NE(viewer.window(), nullptr);
    // Lets the viewer handle what showing it has queued before its contents are read.
    QApplication::processEvents();
    EXPECT_EQ(viewer.window()->findChild<QPlainTextEdit*>("Text1")->toPlainText(), "Born at sea");
    EXPECT_EQ(viewer.window()->windowTitle(), "Notes");
    viewer.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(frmList, TextsOfTheFileShowDecodedByItsCharacterSet) {
    Harness t;
    loadInto(t.state.store, TOVEL_FIXTURES "/ansel.ged");
    TextWindowHost viewer(t.state);
    t.router.viewer = &viewer;
    t.choose(kCurrentIndividualChoice, "1");
    EXPECT_EQ(t.w->windowTitle(), QString::fromUtf8("M\xC3\x9CLLER, J. (1)"));
    EXPECT_EQ(t.cell(t.rowOf("Name"), 1), QString::fromUtf8("M\xC3\x9CLLER, Jos\xC3\xA9"));
    EXPECT_EQ(t.cell(t.rowOf("Birth place"), 1), QString::fromUtf8("Z\xC3\xBCrich"));
    viewer.show(std::optional<std::string>("\xE2"
                                           "Etude"),
                std::string("Z\xE8urich"));
    QApplication::processEvents();
    EXPECT_EQ(viewer.window()->findChild<QPlainTextEdit*>("Text1")->toPlainText(), QString::fromUtf8("Z\xC3\xBCrich"));
    EXPECT_EQ(viewer.window()->windowTitle(), QString::fromUtf8("\xC3\x89tude"));
    viewer.close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST(frmList, LargeListIsAModelOverTheRows) {
    Harness t;
    t.state.store.resetStore();
    t.state.store.IndividualCount = 0;
    // Fills the store to its limit with names that are alike, so the test can check the last row
    // by its number.
    for (int32_t i = 1; i <= kMaxIndividuals; ++i) t.state.store.addIndividual(i).name = "Ann /Lee/";
    // A list of this length asks a question first, and the sink is set to answer it with yes.
    t.sink.answer = true;
    frmList& w = t.choose(0, "1");
    EXPECT_EQ(t.sink.questions.size(), 1u);
    // The row count includes the header row 0, so the last individual stands at index
    // kMaxIndividuals.
    EXPECT_EQ(t.rows(), kMaxIndividuals + 1);
    EXPECT_EQ(t.cell(kMaxIndividuals, 0), "40000");
    // The surname is the part between the slashes in "Ann /Lee/", shown in capitals and in front.
    EXPECT_EQ(t.cell(kMaxIndividuals, 1), "LEE, Ann");
    // Long lists stop at the grid's height.
    EXPECT_GE(w.frameGeometry().height(), w.grid1()->geometry().bottom());
}

// A long list is made as it is shown: scrolled to its end through the real
// grid, its last rows are there to read and to click, and a click on a row
// far down, on its value or on its label, opens that row's record.
TEST(frmList, ScrolledToTheEndARowFarDownOpensItsRecord) {
    Harness t;
    RecordStore& s = t.state.store;
    s.resetStore();
    s.IndividualCount = s.FamilyCount = 0;
    constexpr int32_t kPeople = 6000, kFamilies = 3000;
    for (int32_t i = 1; i <= kPeople; ++i) s.addIndividual(i).name = "P" + std::to_string(i) + " /Lee/";
    for (int32_t f = 1; f <= kFamilies; ++f) {
        FamilyRecord& fam = s.addFamily(f);
        fam.husbandNumber = 2 * f - 1;
        fam.wifeNumber = 2 * f;
    }
    s.resolvePointers();

    frmList& w = t.choose(0, "1");
    QTableView* g = w.grid1();
    ASSERT_EQ(t.rows(), kPeople + 1);
    QApplication::processEvents();  // the user acts once the grid is laid out
    // Every row keeps the header's one fixed height: the view measures none
    // of them, which for a million rows would cost seconds at every load.
    QHeaderView* left = g->verticalHeader();
    EXPECT_EQ(left->sectionResizeMode(kPeople), QHeaderView::Fixed);
    EXPECT_EQ(left->sectionSize(kPeople), left->defaultSectionSize());
    // The whole height of the row is in view.
    auto inView = [g](int row) {
        const QRect r = g->visualRect(g->model()->index(row, 1));
        return r.top() >= 0 && r.bottom() < g->viewport()->height();
    };
    // Ctrl+End takes the grid to its last row, the scroll bar to its end.
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->currentIndex().row(), kPeople);
    EXPECT_EQ(g->verticalScrollBar()->value(), g->verticalScrollBar()->maximum());
    EXPECT_GT(g->verticalScrollBar()->maximum(), 0);
    EXPECT_TRUE(inView(kPeople));
    EXPECT_EQ(t.cell(kPeople, 1), "LEE, P6000");
    EXPECT_EQ(g->model()->headerData(kPeople, Qt::Vertical).toString(), "6000");
    // The rows in view are painted from the store, the last one with them.
    g->viewport()->grab();
    t.clickRow(kPeople);
    EXPECT_EQ(w.windowTitle(), "LEE, P. (6000)");
    EXPECT_EQ(t.cell(t.rowOf("Name"), 1), "LEE, P6000");

    t.press("Back");
    EXPECT_EQ(w.windowTitle(), "All individuals");
    ASSERT_EQ(t.rows(), kPeople + 1);
    QApplication::processEvents();
    // Far down, but not at the end: the row scrolled to, then clicked.
    g->scrollTo(g->model()->index(4321, 1), QAbstractItemView::PositionAtCenter);
    ASSERT_TRUE(inView(4321));
    t.clickRow(4321);
    EXPECT_EQ(w.windowTitle(), "LEE, P. (4321)");
    t.press("Back");
    QApplication::processEvents();
    g->scrollToBottom();
    t.clickLabel(kPeople - 1);
    EXPECT_EQ(w.windowTitle(), "LEE, P. (5999)");
    t.press("Back");
    // Enter on the last row, reached from the keyboard, opens it as well. A
    // list loaded anew has no current row: the first key finds the first row.
    QApplication::processEvents();
    QTest::keyClick(g, Qt::Key_Down);
    EXPECT_EQ(g->currentIndex().row(), 1);
    QTest::keyClick(g, Qt::Key_End, Qt::ControlModifier);
    EXPECT_EQ(g->currentIndex().row(), kPeople);
    QTest::keyClick(g, Qt::Key_Return);
    EXPECT_EQ(w.windowTitle(), "LEE, P. (6000)");

    // The families' list: each row names both partners, made when shown.
    t.press("Back");
    t.press("ListAll");
    EXPECT_EQ(w.windowTitle(), "All families");
    ASSERT_EQ(t.rows(), kFamilies + 1);
    QApplication::processEvents();
    g->scrollToBottom();
    EXPECT_EQ(g->verticalScrollBar()->value(), g->verticalScrollBar()->maximum());
    EXPECT_EQ(t.cell(kFamilies, 1), "LEE, P5999 & LEE, P6000");
    t.clickRow(kFamilies);
    EXPECT_EQ(w.windowTitle(), "Family (3000)");
    EXPECT_EQ(t.cell(t.rowOf("Wife"), 1), "LEE, P6000");
    // Long lists stop at the grid's height.
    t.press("Back");
    EXPECT_GE(w.frameGeometry().height(), g->geometry().bottom());
    EXPECT_TRUE(t.sink.questions.empty());
}

// The whole road from the main window: Enter in Text1, a family link, Back,
// Forward, Escape, then the list choice and its "Go" button.
TEST(frmList, OpenedFromTheMainWindow) {
    // The settings home is declared outside the block, so it outlives the main window and is still
    // there while that window closes.
    const SettingsHome home;
    {
        Tovel1 state;
        RecordingSink sink;
        frmTovel main(state, sink, TOVEL_FIXTURES "/family.ged");
        main.Form_Load();
        main.show();
        auto* text1 = main.findChild<QLineEdit*>("Text1");
        auto* combo2 = main.findChild<QComboBox*>("Combo2");
        ASSERT_NE(text1, nullptr);
        ASSERT_NE(combo2, nullptr);
        EXPECT_EQ(main.windows().list().window(), nullptr);  // filling the list opened nothing

        text1->setText("1");
        QTest::keyClick(text1, Qt::Key_Return);
        frmList* w = main.windows().list().window();
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(w->isVisible());
        // Enter in the number box also moves the list to the entry for the current individual.
        EXPECT_EQ(combo2->currentIndex(), kCurrentIndividualChoice);
        EXPECT_EQ(w->windowTitle(), "SMITH, J. W. (1)");

        QTableView* g = w->grid1();
        // The grid pointer is captured once, which holds because the browser is hidden and shown
        // again below but not replaced.
        auto rowOf = [g](const QString& label) {
            for (int r = 0; r < g->model()->rowCount(); ++r)
                if (g->model()->index(r, 0).data().toString() == label) return r;
            return -1;
        };
        auto clickRow = [g](int row) {
            QTest::mouseClick(g->viewport(), Qt::LeftButton, {}, g->visualRect(g->model()->index(row, 1)).center());
        };
        auto press = [w](const char* key) {
            QTest::mouseClick(w->Toolbar1()->widgetForAction(w->button(key)), Qt::LeftButton);
        };
        clickRow(rowOf("Fams 1"));
        EXPECT_EQ(w->windowTitle(), "Family (1)");
        press("Back");
        EXPECT_EQ(w->windowTitle(), "SMITH, J. W. (1)");
        press("Forward");
        EXPECT_EQ(w->windowTitle(), "Family (1)");

        QTest::keyClick(g, Qt::Key_Escape);
        EXPECT_FALSE(w->isVisible());

        // Enter again on the same entry reopens the browser on the number typed.
        text1->setText("3");
        QTest::keyClick(text1, Qt::Key_Return);
        EXPECT_EQ(main.windows().list().window(), w);
        EXPECT_TRUE(w->isVisible());
        EXPECT_EQ(w->windowTitle(), "SMITH, A. E. (3)");

        // A change of index opens the chosen list at once, with no button pressed.
        combo2->setCurrentIndex(1);
        EXPECT_EQ(w->windowTitle(), "All families");
        clickRow(2);
        EXPECT_EQ(w->windowTitle(), "Family (2)");
        // The browser has moved on to a family page while the list still stands on the same entry;
        // the button opens that entry again.
        QTest::mouseClick(main.findChild<QPushButton*>("Command11"), Qt::LeftButton);
        EXPECT_EQ(w->windowTitle(), "All families");
        // Picking the entry already shown from the drop-down opens it again,
        // once; picking another entry opens that one once.
        clickRow(2);
        QCoreApplication::processEvents();  // the user picks after the loop has run
        emit combo2->activated(1);
        EXPECT_EQ(w->windowTitle(), "All families");
        int loads = 0;
        QObject::connect(w, &QWidget::windowTitleChanged, [&loads] { ++loads; });
        // A real pick of another entry sends two signals, the change of index and then activated.
        // Both are sent here, and the browser must answer with a single load.
        combo2->setCurrentIndex(0);
        emit combo2->activated(0);
        EXPECT_EQ(w->windowTitle(), "All individuals");
        EXPECT_EQ(loads, 1);
        EXPECT_TRUE(sink.messages.empty());
    }
}

}  // namespace

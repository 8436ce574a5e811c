// SPDX-License-Identifier: GPL-3.0-or-later
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "session/Tovel1.h"
#include "viewer/ui/frmText.h"

using namespace tovel;

namespace {

class FrmTextTest : public ::testing::Test {
protected:
    void TearDown() override {
        host.close();
        flushDeletes();
    }

    static void flushDeletes() { QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete); }

    frmText* showText(const std::string& text, const std::string& title) {
        frmText* w = host.show(std::optional<std::string>(title), text);
        EXPECT_TRUE(QTest::qWaitForWindowActive(w));
        return w;
    }

    static QPlainTextEdit* box(frmText* w) { return w->findChild<QPlainTextEdit*>("Text1"); }
    static QAction* top(frmText* w) { return w->findChild<QAction*>("Top"); }
    static bool onTop(frmText* w) { return w->windowFlags().testFlag(Qt::WindowStaysOnTopHint); }
    static void clickToolbar(frmText* w, const char* key) {
        QToolBar* bar = w->findChild<QToolBar*>("Toolbar1");
        QTest::mouseClick(bar->widgetForAction(w->findChild<QAction*>(key)), Qt::LeftButton);
    }

    Tovel1 state;
    TextWindowHost host{state};
};

TEST_F(FrmTextTest, ShowsTheSharedTextAndTitleAndCopiesTheSelectionAsPlainText) {
    frmText* w = showText("Line one\r\nLine two\r\n\r\nM\xC3\xBCller", "Basic statistics");
    EXPECT_EQ(w->windowTitle(), "Basic statistics");
    EXPECT_EQ(box(w)->toPlainText(), QString::fromUtf8("Line one\nLine two\n\nMüller"));
    QGuiApplication::clipboard()->setText("stale");

    clickToolbar(w, "Select");
    clickToolbar(w, "Copy");
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("Line one\nLine two\n\nMüller"));

    // Part of the text, through the keys the Edit menu names.
    QTextCursor c = box(w)->textCursor();
    c.setPosition(5);
    c.setPosition(13, QTextCursor::KeepAnchor);
    box(w)->setTextCursor(c);
    box(w)->setFocus();
    QTest::keyClick(box(w), Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "one\nLine");
    EXPECT_TRUE(QGuiApplication::clipboard()->mimeData()->formats() == QStringList{"text/plain"})
        << QGuiApplication::clipboard()->mimeData()->formats().join(",").toStdString();

    QTest::keyClick(box(w), Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(box(w)->textCursor().selectionStart(), 0);
    EXPECT_EQ(box(w)->textCursor().selectionEnd(), box(w)->toPlainText().size());

    // Nothing selected puts the empty text on the clipboard.
    c.clearSelection();
    box(w)->setTextCursor(c);
    w->findChild<QAction*>("mnuEditCopy")->trigger();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
}

TEST_F(FrmTextTest, EveryShowingReloadsTextAndTitleAndUndoesTyping) {
    frmText* w = showText("first report", "First");
    frmText* again = showText("second report", "Second");
    EXPECT_EQ(again, w);  // one instance
    EXPECT_EQ(box(w)->toPlainText(), "second report");
    EXPECT_EQ(w->windowTitle(), "Second");

    // A caller that gives only the text keeps the last title.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    host.show(std::optional<std::string>(), std::string("third"));
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(box(w)->toPlainText(), "third");
    EXPECT_EQ(w->windowTitle(), "Second");

    // Typing is replaced when the window is activated again, even though the
    // shared text has not changed.
    QTest::keyClicks(box(w), "typed");
    ASSERT_NE(box(w)->toPlainText(), "third");
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    EXPECT_EQ(box(w)->toPlainText(), "third");
}

TEST_F(FrmTextTest, EscapeInTheTextBoxAndTheCloseButtonCloseTheWindow) {
    QPointer<frmText> w = showText("text", "Title");
    box(w)->setFocus();
    QTest::keyClick(box(w), Qt::Key_Escape);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
    EXPECT_EQ(host.window(), nullptr);
    EXPECT_EQ(state.TextWindowText, "text");  // the shared values outlive it

    w = showText("text", "Title");
    QTest::mouseClick(w->findChild<QPushButton*>("Command3"), Qt::LeftButton);
    flushDeletes();
    EXPECT_TRUE(w.isNull());
}

TEST_F(FrmTextTest, TopTogglesAndItsSwitchOutlivesTheWindow) {
    frmText* w = showText("text", "Title");
    EXPECT_FALSE(onTop(w));
    EXPECT_FALSE(top(w)->isChecked());

    clickToolbar(w, "Top");
    EXPECT_TRUE(onTop(w));
    EXPECT_TRUE(top(w)->isChecked());
    EXPECT_TRUE(w->isVisible());  // re-shown after the flag change
    clickToolbar(w, "Top");
    EXPECT_FALSE(onTop(w));
    EXPECT_FALSE(top(w)->isChecked());

    // Closed while on top, opened again: an ordinary window whose first press
    // leaves it ordinary and the button released, and whose second press
    // makes it topmost.
    clickToolbar(w, "Top");
    ASSERT_TRUE(onTop(w));
    host.close();
    flushDeletes();
    EXPECT_TRUE(state.TextWindowTop);

    w = showText("text", "Title");
    EXPECT_FALSE(onTop(w));
    EXPECT_FALSE(top(w)->isChecked());
    clickToolbar(w, "Top");
    EXPECT_FALSE(onTop(w));
    EXPECT_FALSE(top(w)->isChecked());
    clickToolbar(w, "Top");
    EXPECT_TRUE(onTop(w));
    EXPECT_TRUE(top(w)->isChecked());
}

// The window opens at its text's size, within the screen's free area, its
// title bar on the screen, against the right edge.
TEST_F(FrmTextTest, OpensAtTheSizeOfItsTextWithinTheScreen) {
    std::string longReport;
    for (int i = 0; i < 500; ++i) longReport += "Smith, John  1850  1910\r\n";
    const std::string wideRow = "Name" + std::string(90, '.') + "Born";
    // A report of short lines with every surname on one of them.
    std::string surnames = "------Names------\r\n";
    for (int i = 0; i < 30; ++i) surnames += "Harrowgate (" + std::to_string(i) + ")\r\n";
    for (int i = 0; i < 60; ++i) surnames += "Thistlewood, ";
    const struct {
        const char* name;
        std::string text;
        bool higherThanTheScreen;
        bool scrollsSideways;
    } cases[] = {
        {"a three-line answer", "John Smith is the\r\ngrandfather of\r\nMary Smith", false, false},
        {"a wide report", "Heading\r\n" + wideRow + "\r\nshort", false, false},
        {"a long report", longReport, true, false},
        {"one line far longer than the others", surnames, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        frmText* w = showText(c.text, "Report");
        QCoreApplication::processEvents();
        const QRect area = w->screen()->availableGeometry();
        const QRect frame = w->frameGeometry();
        EXPECT_TRUE(area.contains(frame))
            << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height();
        EXPECT_EQ(frame.top(), area.top());
        EXPECT_EQ(frame.right(), area.right());
        QPlainTextEdit* b = box(w);
        EXPECT_EQ(b->horizontalScrollBar()->maximum() > 0, c.scrollsSideways);
        EXPECT_EQ(b->verticalScrollBar()->maximum() > 0, c.higherThanTheScreen);
        if (c.scrollsSideways) {  // no wider than the other lines need
            EXPECT_LT(b->viewport()->width(), b->fontMetrics().horizontalAdvance(QString(60, 'M')));
        }
        if (c.higherThanTheScreen)
            EXPECT_EQ(frame.height(), area.height());
        else  // no more than a few lines' room below the text
            EXPECT_LT(b->viewport()->height() - b->document()->lineCount() * b->fontMetrics().lineSpacing(),
                      4 * b->fontMetrics().lineSpacing());
        host.close();
        flushDeletes();
    }

    // Lower than the margin the box keeps: the box is not given a negative height.
    frmText* w = showText("text", "Title");
    w->resize(w->width(), 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(box(w)->height(), 0);
    EXPECT_EQ(w->findChild<QToolBar*>("Toolbar1")->geometry().bottom() + 1, box(w)->y());
}

// Help is prose: wrapped at the window's width, never scrolled sideways, at
// a reading width; a report shown after it keeps its lines whole again.
TEST_F(FrmTextTest, WrapsHelpAtTheWindowsWidth) {
    std::string paragraph;
    for (int i = 0; i < 60; ++i) paragraph += "the family tree window ";
    const std::string topic = "HEADING\r\n" + paragraph + "\r\n\r\n" + paragraph;
    frmText* w = host.show(std::optional<std::string>("Quick Start"), topic, TextLayout::Wrapped);
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QCoreApplication::processEvents();
    QPlainTextEdit* b = box(w);
    EXPECT_EQ(b->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(b->horizontalScrollBar()->maximum(), 0);
    EXPECT_GT(b->document()->lineCount(), 6);  // the paragraphs wrap
    EXPECT_LT(b->viewport()->width(), b->fontMetrics().horizontalAdvance(QString(100, 'n')));
    EXPECT_EQ(b->verticalScrollBar()->maximum(), 0);  // and all of it shows
    EXPECT_TRUE(w->screen()->availableGeometry().contains(w->frameGeometry()));
    // Narrowed by the user, it wraps again at the new width.
    const int lines = b->document()->lineCount();
    w->resize(w->width() - 100, w->height());
    QCoreApplication::processEvents();
    EXPECT_GT(b->document()->lineCount(), lines);

    host.show(std::optional<std::string>("Report"), "Name" + std::string(200, '.') + "Born");
    QCoreApplication::processEvents();
    EXPECT_EQ(b->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_EQ(b->document()->lineCount(), 1);
}

// Chart rows and headings stay whole: the window opens as wide as the longest
// line needs, within the screen; a line wider than the screen scrolls.
TEST_F(FrmTextTest, KeepsEveryLineWholeAndOpensWideEnoughForTheLongest) {
    const std::string row = "Name" + std::string(60, '.') + "Born  Died  Place";
    frmText* w = showText("Heading\r\n" + row + "\r\nshort\r\n", "Report");
    QCoreApplication::processEvents();
    QPlainTextEdit* b = box(w);
    EXPECT_EQ(b->lineWrapMode(), QPlainTextEdit::NoWrap);
    EXPECT_GE(b->viewport()->width(), b->fontMetrics().horizontalAdvance(QString::fromStdString(row)));
    EXPECT_EQ(b->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(w->frameGeometry().right(), w->screen()->geometry().right());

    const std::string wide(2000, 'x');
    host.show(std::optional<std::string>(), wide);
    QCoreApplication::processEvents();
    EXPECT_LE(w->frameGeometry().width(), w->screen()->geometry().width());
    EXPECT_GE(w->frameGeometry().left(), w->screen()->geometry().left());
    EXPECT_GT(b->horizontalScrollBar()->maximum(), 0);
    EXPECT_EQ(b->document()->lineCount(), 1);
}

TEST_F(FrmTextTest, ShowsATwoMegabyteReport) {
    std::string report;
    std::string row = "Smith                John William          1850  1910  Edinburgh\r\n";
    while (report.size() < 2 * 1024 * 1024) report += row;
    frmText* w = showText(report, "Report");
    EXPECT_EQ(box(w)->document()->blockCount(), static_cast<int>(report.size() / row.size()) + 1);
    // Activating it again with the same text keeps the loaded document.
    const QTextDocument* doc = box(w)->document();
    int revision = doc->revision();
    host.show(std::optional<std::string>("Report"), report);
    QCoreApplication::processEvents();
    EXPECT_EQ(box(w)->document()->revision(), revision);
}

}  // namespace

namespace {

// Callers go on at once after showing the viewer; what it shows must not wait
// for the window system to report the activation.
TEST_F(FrmTextTest, ShowingFillsTheWindowAtOnce) {
    frmText* w = host.show(std::optional<std::string>("Report"), std::string("a report"));
    EXPECT_EQ(box(w)->toPlainText(), "a report");
    EXPECT_EQ(w->windowTitle(), "Report");

    // Another window holds the activation while the second text is handed over.
    QWidget other;
    other.show();
    other.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
    EXPECT_EQ(host.show(std::optional<std::string>("Next"), std::string("the next report")), w);
    EXPECT_EQ(box(w)->toPlainText(), "the next report");
    EXPECT_EQ(w->windowTitle(), "Next");
}

}  // namespace

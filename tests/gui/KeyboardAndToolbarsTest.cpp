// SPDX-License-Identifier: GPL-3.0-or-later
// Every window without a mouse: Tab walks all its controls in the order of
// the layout and comes back to the start, and every toolbar button shows a
// picture and its tooltip.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QSet>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>
#include <map>
#include <memory>

#include "../browser/BrowserTestSupport.h"
#include "TempGedcom.h"
#include "WindowTestFixture.h"
#include "browser/ListChoice.h"
#include "browser/ui/frmList.h"
#include "find/ui/frmFind.h"
#include "platform/ui/CanvasWidget.h"
#include "shell/ui/WindowHub.h"
#include "shell/ui/frmOptions.h"
#include "shell/ui/frmTovel.h"
#include "tree/ui/frmTree.h"
#include "viewer/ui/frmText.h"

QT_BEGIN_NAMESPACE
void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

using namespace tovel;
using namespace tovel::test;

namespace {

// A toolbar button is known by its key, the name of its action; the tree's
// picture by the person the keyboard is on.
QString focusName(QWidget* w) {
    if (!w) return QStringLiteral("(none)");
    if (auto* tree = qobject_cast<frmTree*>(w->window()); tree && w == tree->Picture() && tree->keyPerson())
        return QStringLiteral("Picture:%1").arg(tree->keyPerson());
    if (auto* b = qobject_cast<QToolButton*>(w); b && b->defaultAction()) return b->defaultAction()->objectName();
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// The names the focus visits, from the widget that has it when the window
// is active, pressing Tab (or Shift+Tab) until it comes back there.
QStringList walk(QWidget* window, bool backwards = false) {
    window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window));
    QWidget* start = QApplication::focusWidget();
    QStringList names{focusName(start)};
    if (!start) return names;
    for (int i = 0; i < 40; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, backwards ? Qt::ShiftModifier : Qt::NoModifier);
        QWidget* now = QApplication::focusWidget();
        names << focusName(now);
        if (now == start || !now) break;
    }
    return names;
}

// The tooltips of every window's buttons, by window and key.
const std::map<std::pair<QString, QString>, QString> kTooltips = {
    {{"frmTovel", "Open"}, "Open a gedcom file"},
    {{"frmTovel", "Find"}, "Find an individual or family"},
    {{"frmList", "Back"}, "Move back one view"},
    {{"frmList", "Charts"}, "Draw charts of the individual"},
    {{"frmList", "Repositories"}, "List all repositories"},
    {{"frmList", "Media"}, "List all media records"},
    {{"frmTree", "Charts"}, "Draw charts of the top person"},
    {{"frmList", "Forward"}, "Move forward one view"},
    {{"frmList", "Find"}, "Find an individual or family"},
    {{"frmList", "ListAll"}, "Cycle between all individuals and all families"},
    {{"frmList", "FamTree"}, "Display the family tree for individual"},
    {{"frmList", "Previous"}, "Move back through list"},
    {{"frmList", "Next"}, "Move forward through list"},
    {{"frmList", "Top"}, "Keep this screen on the top all the time"},
    {{"frmText", "Top"}, "Keep this screen on top all the time"},
    {{"frmText", "Select"}, "Select all"},
    {{"frmText", "Copy"}, "Copy the selected text to the clipboard"},
    {{"frmFind", "Top"}, "Keeps this screen on top all the time"},
    {{"frmTree", "Open"}, "Open the saved view"},
    {{"frmTree", "Save"}, "Save this view"},
    {{"frmTree", "Fonts"}, "Next font size"},
    {{"frmTree", "Find"}, "Find an individual or family"},
    {{"frmTree", "GoBack"}, "Go back to the previous view"},
    {{"frmTree", "UpArrow"}, "Show the parents of the top person"},
    {{"frmTree", "DownArrow"}, "Move one generation down"},
};

bool drawn(const QIcon& icon, QIcon::Mode mode) {
    const QImage image = icon.pixmap(QSize(24, 24), 2.0, mode).toImage();
    if (image.isNull()) return false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (qAlpha(image.pixel(x, y)) > 0) return true;
    return false;
}

// Each button of the window's toolbars: its key, and what is wrong with it.
void expectToolbarsDone(QWidget* window, const QStringList& keys) {
    QStringList seen;
    for (QToolBar* bar : window->findChildren<QToolBar*>()) {
        for (QAction* a : bar->actions()) {
            if (a->isSeparator()) continue;
            const QString key = a->objectName();
            seen << key;
            SCOPED_TRACE(key.toStdString());
            EXPECT_TRUE(drawn(a->icon(), QIcon::Normal));
            EXPECT_TRUE(drawn(a->icon(), QIcon::Disabled));
            const auto tip = kTooltips.find({window->objectName(), key});
            ASSERT_NE(tip, kTooltips.end());
            EXPECT_EQ(a->toolTip(), tip->second);
            QToolButton* button = qobject_cast<QToolButton*>(bar->widgetForAction(a));
            ASSERT_NE(button, nullptr);
            EXPECT_EQ(button->toolButtonStyle(), Qt::ToolButtonIconOnly);
        }
    }
    EXPECT_EQ(seen, keys);
}

QStringList reversed(QStringList l) {
    std::reverse(l.begin(), l.end());
    return l;
}

class KeyboardTest : public tovel::test::WindowTest {
protected:
    // Forwards and backwards the same round.
    static void expectRound(QWidget* window, const QStringList& round) {
        EXPECT_EQ(walk(window), round);
        EXPECT_EQ(walk(window, true), reversed(round));
    }
};

TEST_F(KeyboardTest, MainWindow) {
    Tovel1 state;
    RecordingSink sink;
    const TempGedcom file(TempGedcom::lines({"0 HEAD", "0 @I1@ INDI", "1 NAME Ann /Rook/", "0 TRLR"}));
    frmTovel w(state, sink, file.path());
    w.show();
    w.Form_Load();
    expectRound(&w, {"Combo3", "Command10", "Combo2", "Command11", "Text1", "Open", "Find", "Combo3"});
    expectToolbarsDone(&w, {"Open", "Find"});
    w.windows().closeAll();
}

TEST_F(KeyboardTest, Browser) {
    Tovel1 state;
    RecordingSink sink;
    loadFamily(state);
    ListWindowHost host{state, sink};
    frmList* w = host.show(BrowserRequest::page(RecordKind::Individual, 1));
    // Back and Forward are disabled on the first page, so Tab passes them by.
    expectRound(w, {"grid1", "Find", "ListAll", "FamTree", "Previous", "Next", "Top", "Charts", "Repositories", "Media",
                    "grid1"});
    expectToolbarsDone(w, {"Back", "Forward", "Find", "ListAll", "FamTree", "Previous", "Next", "Top", "Charts",
                           "Repositories", "Media"});

    // Enter on a row follows its link, as a click does.
    const Browser& b = w->browser();
    int fams = -1;
    for (int32_t r = 0; r < b.rowCount() && fams < 0; ++r)
        if (b.cell(r, 0).rfind("Fams", 0) == 0) fams = static_cast<int>(r);
    ASSERT_GE(fams, 0);
    w->grid1()->setCurrentIndex(w->grid1()->model()->index(fams, 1));
    QTest::keyClick(w->grid1(), Qt::Key_Return);
    EXPECT_EQ(state.BrowserRequest, BrowserView::Family);
    // Back is enabled now; Space on it goes back.
    EXPECT_EQ(walk(w).mid(0, 3), (QStringList{"grid1", "Back", "Find"}));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusName(QApplication::focusWidget()), "Back");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    EXPECT_EQ(state.BrowserRequest, BrowserView::Individual);
    // The window sees keys first, a button's too: Escape hides it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    EXPECT_FALSE(w->isVisible());
    host.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KeyboardTest, TextViewer) {
    Tovel1 state;
    TextWindowHost host{state};
    frmText* w = host.show(std::string("Report"), std::string("Line one\r\nLine two"));
    expectRound(w, {"Text1", "Top", "Select", "Copy", "Command3", "Text1"});
    expectToolbarsDone(w, {"Top", "Select", "Copy"});
    host.close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KeyboardTest, OptionsDialog) {
    Tovel1 state;
    RecordingSink sink;
    frmOptions w(state, sink);
    w.show();
    expectRound(&w, {"TabStrip1", "Text1", "Command3", "Combo2", "Option1", "Option3", "Combo3", "Check8", "Command1",
                     "Command2", "TabStrip1"});
    // The tree page, chosen from the keyboard.
    QTest::keyClick(w.findChild<QWidget*>("TabStrip1"), Qt::Key_Right);
    expectRound(&w, {"TabStrip1", "Check1", "Check2", "Check3", "Check4", "Check5", "Combo1", "Check6", "Check7",
                     "Command1", "Command2", "TabStrip1"});
    // The file check's thresholds, down their column.
    QTest::keyClick(w.findChild<QWidget*>("TabStrip1"), Qt::Key_Right);
    QStringList spins = {"TabStrip1"};
    for (int k = 1; k <= 15; ++k) spins << QString("Spin%1").arg(k);
    spins << "Command1"
          << "Command2"
          << "TabStrip1";
    expectRound(&w, spins);
}

TEST_F(KeyboardTest, FindWindow) {
    Tovel1 state;
    RecordingSink sink;
    loadFamily(state);
    WindowHub hub{state, sink};
    frmFind* w = hub.find().show();
    // Down the left, then the buttons on the right.
    expectRound(w, {"Text1", "Command1", "Command2", "Check2", "Check3", "Check4", "Check5", "Check1", "Check6",
                    "Combo3", "Combo1", "Command4", "Top", "Text1"});
    expectToolbarsDone(w, {"Top"});
    // The questions, shown by "&More >>>".
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_M, Qt::AltModifier);
    QTest::qWait(300);  // a mnemonic's click comes after the button is seen pressed
    expectRound(w, {"Text1", "Command1", "Command2", "Check2", "Check3", "Check4", "Check5", "Check1", "Check6",
                    "Combo3", "Combo1", "Command4", "Combo2", "Command5", "Top", "Text1"});
    hub.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KeyboardTest, FindWindowMnemonics) {
    Tovel1 state;
    RecordingSink sink;
    loadFamily(state);
    WindowHub hub{state, sink};
    frmFind* w = hub.find().show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    auto checked = [w](const char* name) { return w->findChild<QCheckBox*>(name)->isChecked(); };
    // A mnemonic's click follows the button's pressed look.
    auto alt = [](Qt::Key key) {
        QTest::keyClick(QApplication::focusWidget(), key, Qt::AltModifier);
        QTest::qWait(300);
    };
    alt(Qt::Key_I);
    EXPECT_FALSE(checked("Check2"));
    alt(Qt::Key_Y);
    EXPECT_FALSE(checked("Check3"));
    alt(Qt::Key_I);
    EXPECT_TRUE(checked("Check2"));
    QTest::keyClicks(w->findChild<QLineEdit*>("Text1"), "Smith");
    alt(Qt::Key_F);
    EXPECT_NE(w->findChild<QLabel*>("Label2")->text(), "Results");
    // "&Cancel" and "Match &case" share their letter; Alt+C is Match case's
    // (Cancel has Esc), every time.
    for (bool on : {true, false}) {
        alt(Qt::Key_C);
        EXPECT_EQ(checked("Check1"), on);
        EXPECT_EQ(focusName(QApplication::focusWidget()), "Check1");
        EXPECT_TRUE(w->isVisible());
    }
    hub.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

TEST_F(KeyboardTest, TreeWindow) {
    Tovel1 state;
    RecordingSink sink;
    loadFamily(state);
    WindowHub hub{state, sink};
    frmTree* w = hub.tree().show(1);
    expectToolbarsDone(w, {"Open", "Save", "Fonts", "Find", "GoBack", "UpArrow", "DownArrow", "Charts"});
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    // Tab goes through the people of the picture, then the buttons.
    const int32_t people = w->commands().tree().treePersonCount;
    ASSERT_GE(people, 3);
    QStringList round{"Picture"};
    for (int p = 1; p <= people; ++p) round << QStringLiteral("Picture:%1").arg(p);
    round << QStringList{"Open", "Save", "Fonts", "Find", "UpArrow", "DownArrow", "Charts", "Picture:1"};
    QStringList seen{focusName(QApplication::focusWidget())};
    for (int i = 1; i < round.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        seen << focusName(QApplication::focusWidget());
    }
    EXPECT_EQ(seen, round);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(QApplication::focusWidget()), "Charts");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_EQ(focusName(QApplication::focusWidget()), "Picture:2");

    // The menu key is a right click on the person, Enter a click.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Menu);
    EXPECT_TRUE(w->mnuPopup()->isVisible());
    w->mnuPopup()->hide();
    QTest::keyClick(w->Picture(), Qt::Key_Return);
    EXPECT_EQ(state.BrowserRequest, BrowserView::Individual);
    EXPECT_EQ(state.store.CurrentIndividual, w->commands().tree().person(2).individual);
    EXPECT_NE(hub.list().window(), nullptr);

    // F10 opens the menu bar, whose captions have no mnemonics.
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w));
    QTest::keyClick(w->Picture(), Qt::Key_F10);
    EXPECT_TRUE(w->findChild<QMenu*>("mnuFile")->isVisible());
    w->findChild<QMenu*>("mnuFile")->hide();
    hub.closeAll();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace
